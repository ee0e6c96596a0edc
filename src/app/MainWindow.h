#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <filesystem>

class QFrame;
class QGroupBox;
class QLabel;
class QTimer;
class QTreeWidget;

namespace xj {

struct AppContext;
struct MainLayout;
struct ProgramPaths;
class BackgroundMusic;
class ButtonEx;
class TextPad;

// The program's home window, alive for the whole run: the menu, the test categories and their
// labels, the description pad, the two panels, date, clock and the music switch.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);

    // The load sequence: layout, date and clock, profile, the result query's test list, music.
    // A failing step shows its description and skips the rest.
    void load();

    bool musicOn() const { return m_musicOn; }
    void toggleMusic();
    int hoverIndex() const { return m_hoverIndex; }
    TextPad* pad() const { return m_pad; }

    // The background picture file for a screen of that size, and the window's size there.
    static std::filesystem::path backgroundFile(const ProgramPaths& paths, QSize screen);
    static QSize designSize(QSize screen);
    // A background already read for this screen (it takes a while to decode, so start-up reads
    // it while the splash waits). Without one, the layout reads it itself.
    void setBackground(const QImage& picture) { m_preparedBackground = picture; }
    // Reads the pictures of the layout for a screen of that size ahead of the load, while the
    // splash still waits; the load then only places them.
    void prepare(QSize screen);
    // Lays the window out for a screen of that size (the primary screen's at load).
    // The primary screen's size, or the design's when there is none.
    static QSize screenSize();
    void ArrangeLayout(bool atLoad, QSize screen);

signals:
    // The first time the window is drawn on screen.
    void firstPainted();
    // The tester confirmed the exit.
    void quitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySkins(const MainLayout& layout);
    void updateClock();
    void readProfile();
    void fillTestList();
    void menuClicked(int index);
    void confirmExit();
    void minimise();
    // True when a profile exists, if need be after the settings window asked for one.
    bool profileGate();
    void runSettings(bool firstRun);
    void categoryClicked(int category);
    void labelHovered(int index);
    void labelClicked(int index);
    void writeOnPad(const std::optional<std::string>& text);

    AppContext& m_context;
    const MainLayout* m_skinnedLayout = nullptr;  // whose pictures the buttons wear
    BackgroundMusic* m_music;
    QPixmap m_background;
    QImage m_preparedBackground;
    QPixmap m_musicOffIcon;  // Image2
    QPixmap m_musicOnIcon;   // Image3
    std::array<ButtonEx*, 6> m_menu{};
    std::array<ButtonEx*, 7> m_categories{};
    std::array<QLabel*, 12> m_labels{};
    QFrame* m_hoverFrame;     // Shape1
    QFrame* m_categoryFrame;  // Shape2
    TextPad* m_pad;
    ButtonEx* m_close;
    ButtonEx* m_minimise;
    QLabel* m_date;
    QLabel* m_time;
    QLabel* m_version;
    QLabel* m_status;
    QLabel* m_musicSwitch;  // Image1
    QGroupBox* m_queryPanel;
    QGroupBox* m_counselPanel;
    QTreeWidget* m_testList;  // ListView2
    QTimer* m_clock;
    int m_hoverIndex = -1;
    bool m_musicOn = false;
    bool m_painted = false;
};

}  // namespace xj
