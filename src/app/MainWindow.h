#pragma once

#include <QPixmap>
#include <QWidget>

class QGroupBox;
class QLabel;
class QTimer;
class QTreeWidget;

namespace xj {

struct AppContext;
class BackgroundMusic;

// The program's home window, alive for the whole run.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);

    // The load sequence: layout, date and clock, profile, the result query's test list, music.
    // A failing step shows its description and skips the rest.
    void load();

    bool musicOn() const { return m_musicOn; }
    void toggleMusic();

signals:
    // The first time the window is drawn on screen.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrangeLayout();
    void updateClock();
    void readProfile();
    void fillTestList();

    AppContext& m_context;
    BackgroundMusic* m_music;
    QPixmap m_background;
    QPixmap m_musicOffIcon;  // Image2
    QPixmap m_musicOnIcon;   // Image3
    QLabel* m_date;
    QLabel* m_time;
    QLabel* m_version;
    QLabel* m_status;
    QLabel* m_musicSwitch;  // Image1
    QGroupBox* m_queryPanel;
    QTreeWidget* m_testList;  // ListView2
    QTimer* m_clock;
    bool m_musicOn = false;
    bool m_painted = false;
};

}  // namespace xj
