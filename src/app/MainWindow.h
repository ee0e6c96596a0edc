#pragma once

#include <QPixmap>
#include <QWidget>
#include <filesystem>

class QGroupBox;
class QLabel;
class QTimer;
class QTreeWidget;

namespace xj {

struct AppContext;
struct ProgramPaths;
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

    // The background picture file for a screen of that width, and the window's size there.
    static std::filesystem::path backgroundFile(const ProgramPaths& paths, int screenWidth);
    static QSize designSize(int screenWidth);
    // A background already read for this screen (it takes a while to decode, so start-up reads
    // it while the splash waits). Without one, the layout reads it itself.
    void setBackground(const QImage& picture) { m_preparedBackground = picture; }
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
    QImage m_preparedBackground;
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
