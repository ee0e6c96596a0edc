#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <future>

#include "store/Store.h"

class QLabel;
class QTimer;

namespace xj {

struct AppContext;
class MainWindow;

// The splash window: shown at launch, it opens the database 300 ms later, loads the main window,
// and 500 ms after that reads the query password and goes away.
class StartCover : public QWidget {
    Q_OBJECT
public:
    explicit StartCover(AppContext& context, QWidget* parent = nullptr);
    ~StartCover() override;

signals:
    // Start-up cannot go on (database missing, damaged or keyed differently); the text names
    // the file. The program shows it and ends.
    void startupFailed(const QString& description);
    void passwordRead();
    // The main window was created (it loads when the first timer fires); its owner takes it
    // from here.
    void mainWindowLoading(MainWindow* window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void prepareMainWindow();
    void openDatabaseAndLoadMain();
    void readQueryPassword();

    AppContext& m_context;
    QPixmap m_picture;
    QTimer* m_timer1;
    QTimer* m_timer2;
    MainWindow* m_main = nullptr;
    std::future<Store> m_opening;
    std::future<QImage> m_backgroundLoading;
};

}  // namespace xj
