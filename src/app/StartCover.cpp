#include "app/StartCover.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "settings/AppConfig.h"
#include "widgets/Look.h"

namespace xj {

StartCover::StartCover(AppContext& context, QWidget* parent)
    // Topmost from the start: raising the flag later would rebuild the window on screen just
    // when the main window is due.
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_context(context) {
    setObjectName("startcover");
    // The timers count from the moment the splash exists; the slow work of start-up (deriving the
    // database key, decoding the main window's background) runs on worker threads meanwhile, so
    // the main window can follow as soon as the first timer fires.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName("Timer1");
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(300);
    // A coarse timer may fire 5 % late; the main window should follow its splash on time.
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, &StartCover::openDatabaseAndLoadMain);
    m_timer1->start();
    m_timer2 = new QTimer(this);
    m_timer2->setObjectName("Timer2");
    m_timer2->setSingleShot(true);
    m_timer2->setInterval(500);
    connect(m_timer2, &QTimer::timeout, this, &StartCover::readQueryPassword);

    m_opening = std::async(std::launch::async, [dir = m_context.paths.dir.string(),
                                                file = m_context.paths.database().string()] {
        return Store::open(file, loadAppConfig(dir).databaseKey);
    });
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenPixels = MainWindow::screenSize();
    m_backgroundLoading = std::async(
        std::launch::async, [file = MainWindow::backgroundFile(m_context.paths, screenPixels),
                             size = MainWindow::designSize(screenPixels),
                             ratio = screen ? screen->devicePixelRatio() : 1.0] {
            return loadImageForScreen(file, size, ratio);
        });

    setFixedSize(400, 300);
    setCursor(Qt::WaitCursor);
    m_picture = QPixmap::fromImage(loadImageForScreen(m_context.paths.dataFile("splash.png"),
                                                      size(), screen ? screen->devicePixelRatio() : 1.0));

    auto* version = new QLabel("V2.0", this);
    version->setObjectName("Label1");
    version->setGeometry(20, 268, 80, 20);
    version->setStyleSheet(QString("color: %1; font-weight: bold;").arg(look::kClockYellow.name()));
    auto* status = new QLabel(look::kMakerLine, this);
    status->setObjectName("lblStatus");
    status->setGeometry(120, 270, 270, 20);
    status->setStyleSheet("color: white;");
    status->setFont(look::sansFont(9));

    if (screen) move(screen->geometry().center() - rect().center());

    // The main window's widgets and pictures are built while the splash waits, once the splash
    // is on screen; its load still runs when the first timer fires.
    QTimer::singleShot(0, this, &StartCover::prepareMainWindow);
}

void StartCover::prepareMainWindow() {
    if (m_main) return;
    m_main = new MainWindow(m_context);
    connect(m_main, &MainWindow::firstPainted, this, &QWidget::hide);
    emit mainWindowLoading(m_main);
    m_main->prepare(MainWindow::screenSize());
}

StartCover::~StartCover() {
    if (m_opening.valid()) m_opening.wait();
    if (m_backgroundLoading.valid()) m_backgroundLoading.wait();
}

void StartCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture.isNull()) {
        painter.drawPixmap(0, 0, m_picture);
        return;
    }
    // Without its picture the splash still looks intended: the program's mist gradient.
    QLinearGradient mist(0, 0, 0, height());
    mist.setColorAt(0, look::kMistTop);
    mist.setColorAt(1, look::kMistBottom);
    painter.fillRect(rect(), mist);
    painter.setPen(look::kTeal);
    painter.setFont(look::brushFont(40));
    painter.drawText(rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, "心镜");
}

void StartCover::openDatabaseAndLoadMain() {
    try {
        m_context.store = std::make_unique<Store>(m_opening.get());
    } catch (const std::exception& e) {
        emit startupFailed(QString::fromStdString(e.what()));
        return;
    }
    prepareMainWindow();
    m_main->setBackground(m_backgroundLoading.get());
    m_main->load();
    m_timer2->start();
}

void StartCover::readQueryPassword() {
    try {
        m_context.state.currentUser.queryPassword = m_context.store->queryPasswordHash();
    } catch (const std::exception& e) {
        emit startupFailed(QString::fromStdString(e.what()));
        return;
    }
    emit passwordRead();
    close();
    deleteLater();
}

}  // namespace xj
