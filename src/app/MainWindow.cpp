#include "app/MainWindow.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include "app/AppContext.h"
#include "app/BackgroundMusic.h"
#include "app/Calendar.h"
#include "app/SoundPlayer.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

namespace xj {

namespace {

QLabel* statusLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(look::sansFont(10));
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    label->adjustSize();
    return label;
}

std::chrono::year_month_day toYmd(const QDate& date) {
    return std::chrono::year_month_day{std::chrono::year(date.year()),
                                       std::chrono::month(unsigned(date.month())),
                                       std::chrono::day(unsigned(date.day()))};
}

}  // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_context(context) {
    setObjectName("frmMain");
    setWindowTitle("心镜 — 青少年心理自评与辅导");
    setFixedSize(1024, 768);

    m_music = new BackgroundMusic(m_context.paths.soundDir(), m_context.random, this);

    m_date = statusLabel(this, "lblDate", {}, look::kClockYellow);
    m_time = statusLabel(this, "lblTime", "00:00:00", look::kClockYellow);
    m_version = statusLabel(this, "lblVer", "V2.0", look::kClockYellow);
    m_status = statusLabel(this, "lblStatus", look::kMakerLine, Qt::white);

    m_musicOffIcon = loadPicture(m_context.paths.dataFile("skins/music_off.png"));
    m_musicOnIcon = loadPicture(m_context.paths.dataFile("skins/music_on.png"));
    m_musicSwitch = new QLabel(this);
    m_musicSwitch->setObjectName("Image1");
    m_musicSwitch->setFixedSize(24, 24);
    m_musicSwitch->setPixmap(m_musicOnIcon);
    m_musicSwitch->setToolTip("关闭音乐");
    m_musicSwitch->setCursor(Qt::PointingHandCursor);
    m_musicSwitch->installEventFilter(this);

    m_queryPanel = new QGroupBox("=结=果=查=询=", this);
    m_queryPanel->setObjectName("picPAD_ChaXun");
    m_queryPanel->setGeometry(100, 226, 801, 431);
    m_queryPanel->hide();
    m_testList = new QTreeWidget(m_queryPanel);
    m_testList->setObjectName("ListView2");
    m_testList->setHeaderHidden(true);
    m_testList->setRootIsDecorated(false);
    m_testList->setGeometry(10, 24, 220, 395);

    m_clock = new QTimer(this);
    m_clock->setObjectName("Timer1");
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
}

void MainWindow::load() {
    try {
        arrangeLayout();
        const QDateTime now = m_context.now();
        m_date->setText(QString::fromStdString(dateLabel(toYmd(now.date()))));
        m_date->adjustSize();
        updateClock();
        m_clock->start();
        show();
        readProfile();
        fillTestList();
        m_musicOn = true;
        m_music->playNextTrack();
    } catch (const std::exception& e) {
        m_context.dialogs->inform(this, QString::fromStdString(e.what()), Dialogs::Icon::None);
    }
}

std::filesystem::path MainWindow::backgroundFile(const ProgramPaths& paths, int screenWidth) {
    return paths.dataFile(screenWidth >= 1024 ? "xlxdata.mdb" : "xlxdata.ldb");
}

QSize MainWindow::designSize(int screenWidth) {
    return screenWidth >= 1024 ? QSize(1024, 768) : QSize(800, 600);
}

void MainWindow::arrangeLayout() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 1024;
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    QImage picture = m_preparedBackground;
    m_preparedBackground = QImage();
    if (picture.isNull() || picture.deviceIndependentSize().toSize() != designSize(screenWidth))
        picture = loadImageForScreen(backgroundFile(m_context.paths, screenWidth),
                                     designSize(screenWidth), ratio);
    m_background = QPixmap::fromImage(picture);
    if (screen) move(screen->availableGeometry().center() - rect().center());
    m_version->move(292, 108);
    m_musicSwitch->move(10, 741);
    m_status->move(348, 746);
    m_date->move(788, 746);
    m_time->move(942, 746);
}

void MainWindow::updateClock() {
    m_time->setText(m_context.now().time().toString("hh:mm:ss"));
    m_time->adjustSize();
}

void MainWindow::readProfile() {
    auto profile = m_context.store->loadProfile();
    CurrentUser& user = m_context.state.currentUser;
    if (!profile) {
        user.userName.clear();
        return;
    }
    user.userName = profile->name;
    user.sex = profile->sex;
    user.household = profile->household;
    user.birthDate = profile->birthDate;
    if (auto birth = parseIsoDate(profile->birthDate))
        user.age = ageInYears(*birth, toYmd(m_context.now().date()));
}

void MainWindow::fillTestList() {
    m_testList->clear();
    auto rows = m_context.store->testNames();
    if (rows.empty()) throw StoreError("数据库中没有测验目录（表 testname 为空）");
    auto add = [this](const QString& key, const QString& text) {
        auto* item = new QTreeWidgetItem(m_testList, {text});
        item->setData(0, Qt::UserRole, key);
    };
    add("AA*", "    <<所有测验项目>>");
    for (const auto& row : rows)
        add(QString::fromStdString(row.id), "    " + QString::fromStdString(row.name));
}

void MainWindow::toggleMusic() {
    m_musicOn = !m_musicOn;
    m_context.sounds->playClick("click1.wav");
    if (m_musicOn) {
        m_musicSwitch->setPixmap(m_musicOnIcon);
        m_musicSwitch->setToolTip("关闭音乐");
        try {
            m_music->playNextTrack();
        } catch (const std::exception& e) {
            m_context.dialogs->inform(this, QString::fromStdString(e.what()),
                                      Dialogs::Icon::None);
        }
    } else {
        m_music->stop();
        m_musicSwitch->setPixmap(m_musicOffIcon);
        m_musicSwitch->setToolTip("开启音乐");
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_musicSwitch && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        toggleMusic();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_background.isNull()) {
        painter.drawPixmap(0, 0, m_background);
    } else {
        QLinearGradient mist(0, 0, 0, height());
        mist.setColorAt(0, look::kMistTop);
        mist.setColorAt(1, look::kMistBottom);
        painter.fillRect(rect(), mist);
        painter.fillRect(QRect(0, 738, width(), 30), look::kTeal);
    }
    if (!m_painted) {
        m_painted = true;
        // Let the splash go and the music start once this frame is on screen.
        QTimer::singleShot(0, this, [this] {
            emit firstPainted();
            m_music->setReady();
        });
    }
}

}  // namespace xj
