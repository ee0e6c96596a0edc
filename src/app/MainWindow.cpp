/*
 * Builds and drives the frameless main window. The constructor creates every control unplaced and
 * mostly hidden. load() lays them out for the screen, starts the clock, reads the profile, fills
 * the results list and starts the music. ArrangeLayout places everything from a MainLayout given
 * in twips and reloads skins only when the layout changes. The menu buttons switch panels; a
 * category button shows its tests as labels. The event filter turns hovering over a label into a
 * description on the pad and a click into opening the test, and both the category buttons and the
 * label clicks need a profile. The first paint captures the pad background and emits firstPainted,
 * which lets the music start.
 */
#include "app/MainWindow.h"

#include <QFrame>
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
#include "app/DateConversion.h"
#include "app/MainLayout.h"
#include "app/SoundPlayer.h"
#include "app/TextPad.h"
#include "catalogue/Catalogue.h"
#include "catalogue/TestLauncher.h"
#include "widgets/ButtonEx.h"
#include "widgets/Dialogs.h"
#include "widgets/Look.h"

namespace xj {

namespace {

QLabel* statusLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
    // The label is parented to the window, which therefore deletes it.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(look::sansFont(10));
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour.name()));
    // The size fits the text as it is now, so callers must call adjustSize again after changing
    // the text, as updateClock and load do.
    label->adjustSize();
    return label;
}

// Rounds each coordinate on its own through twipsToPixels.
QPoint pixels(TwipPoint point) { return {twipsToPixels(point.left), twipsToPixels(point.top)}; }

QGroupBox* panel(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    // 12015×6465 twips: (12015·2+15)/30 gives 801 pixels wide, and 6465 gives 431 pixels high.
    box->resize(twipsToPixels(12015), twipsToPixels(6465));
    box->setFont(look::brushFont(13));
    box->setStyleSheet(QString("QGroupBox#%1 { background: %2; border: 1px solid %3; "
                               "border-radius: 10px; margin-top: 14px; color: %3; }"
                               "QGroupBox#%1::title { subcontrol-origin: margin; left: 16px; "
                               "padding: 0 6px; }")
                           .arg(name, look::kMistTop.name(), look::kTeal.name()));
    box->hide();
    return box;
}

// 2295×315 twips is 153×21 pixels through twipsToPixels.
constexpr int kLabelWidth = 2295, kLabelHeight = 315;

}  // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_context(context) {
    setObjectName("frmMain");
    setWindowTitle("心镜 — 青少年心理自评与辅导");
    // This size holds only until ArrangeLayout sets the layout's own design size.
    setFixedSize(1024, 768);

    // The music draws from the context's random source, so tests can fix the order of tracks.
    m_music = new BackgroundMusic(m_context.paths.soundDir(), m_context.random, this);

    auto* title = new QLabel(this);  // the top edge: no dragging, the window stays put
    title->setObjectName("lblTitle");
    title->setGeometry(0, 0, 1024, 8);

    m_pad = new TextPad(this);
    m_pad->setTextColour(look::kSlate);

    m_categoryFrame = new QFrame(this);
    m_categoryFrame->setObjectName("Shape2");
    m_categoryFrame->setStyleSheet(
        "QFrame#Shape2 { border: 2px solid rgb(0, 255, 0); border-radius: 8px; background: transparent; }");
    // Mouse events pass through the frame, so it never blocks the category button it surrounds.
    m_categoryFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_categoryFrame->hide();

    for (int k = 0; k < 6; ++k) {
        auto* button = new ButtonEx(this);
        button->setObjectName(QString("cmdMenu_%1").arg(k));
        button->setCaption({});
        button->setCursor(Qt::PointingHandCursor);
        // k is captured by value, so each button reports its own index.
        connect(button, &ButtonEx::Click, this, [this, k] { menuClicked(k); });
        connect(button, &ButtonEx::MouseEnter, this,
                [this] { m_context.sounds->playClick("close.wav"); });
        m_menu[k] = button;
    }
    for (int k = 0; k < kCategoryCount; ++k) {
        auto* button = new ButtonEx(this);
        button->setObjectName(QString("ButtonEx1_%1").arg(k));
        button->setCaption({});
        button->setCursor(Qt::PointingHandCursor);
        button->hide();
        connect(button, &ButtonEx::Click, this, [this, k] { categoryClicked(k); });
        connect(button, &ButtonEx::MouseEnter, this,
                [this] { m_context.sounds->playClick("menu1.wav"); });
        m_categories[k] = button;
    }

    const QPixmap pointer = loadPicture(m_context.paths.dataFile("skins/label_cursor.png"));
    for (int i = 0; i < kMaxLabels; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString("lblTest_%1").arg(i));
        label->resize(twipsToPixels(kLabelWidth), twipsToPixels(kLabelHeight));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(look::serifFont(11.25));
        label->setStyleSheet(
            "QLabel { color: white; background: transparent; "
            "border: 1px solid rgba(255, 255, 255, 110); }");
        if (!pointer.isNull()) label->setCursor(QCursor(pointer, 4, 3));
        // Mouse tracking lets MouseMove reach the filter without a button held down, which the
        // hover handling depends on.
        label->setMouseTracking(true);
        label->installEventFilter(this);
        label->hide();
        // Disabled labels are skipped by eventFilter until categoryClicked fills and enables them.
        label->setEnabled(false);
        m_labels[i] = label;
    }
    m_hoverFrame = new QFrame(this);
    m_hoverFrame->setObjectName("Shape1");
    // The hover frame borrows the label size, so it must be made after the labels.
    m_hoverFrame->resize(m_labels[0]->size());
    m_hoverFrame->setStyleSheet(
        "QFrame#Shape1 { border: 3px solid rgb(192, 255, 192); background: transparent; }");
    m_hoverFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hoverFrame->hide();

    m_close = new ButtonEx(this);
    m_close->setObjectName("cmdClose");
    m_close->setToolTip("退出系统");
    m_minimise = new ButtonEx(this);
    m_minimise->setObjectName("cmdMin");
    m_minimise->setToolTip("最小化");
    // Both buttons share the skinning, the sound on entry and the focus rule; only their click
    // targets differ.
    for (auto [button, skin] : {std::pair{m_close, "close"}, std::pair{m_minimise, "min"}}) {
        button->setCaption({});
        button->setSkinUp(loadPicture(m_context.paths.dataFile(std::string("skins/") + skin + "_up.png")));
        button->setSkinOver(loadPicture(m_context.paths.dataFile(std::string("skins/") + skin + "_over.png")));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &ButtonEx::MouseEnter, this,
                [this] { m_context.sounds->playClick("close.wav"); });
    }
    connect(m_close, &ButtonEx::Click, this, &MainWindow::confirmExit);
    connect(m_minimise, &ButtonEx::Click, this, &MainWindow::minimise);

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

    m_queryPanel = panel(this, "picPAD_ChaXun", "=结=果=查=询=");
    m_testList = new QTreeWidget(m_queryPanel);
    m_testList->setObjectName("ListView2");
    m_testList->setHeaderHidden(true);
    m_testList->setRootIsDecorated(false);
    m_testList->setGeometry(12, 28, 220, 390);
    m_counselPanel = panel(this, "picPAD_ZiXun", "*心*理*咨*询*");

    m_clock = new QTimer(this);
    m_clock->setObjectName("Timer1");
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
}

void MainWindow::load() {
    // Any exception from these steps ends up in one dialog, and the steps after it are skipped. If
    // fillTestList throws, for example, the music never starts.
    try {
        // The layout comes before show(), so the window appears at its final size and position.
        ArrangeLayout(true, screenSize());
        const QDateTime now = m_context.now();
        m_date->setText(QString::fromStdString(dateLabel(toYmd(now.date()))));
        m_date->adjustSize();
        updateClock();
        m_clock->start();
        show();
        // -1 matches no label, so the first hover always counts.
        m_hoverIndex = -1;
        readProfile();
        fillTestList();
        m_musicOn = true;
        m_music->playNextTrack();
    } catch (const std::exception& e) {
        m_context.dialogs->inform(this, QString::fromStdString(e.what()), Dialogs::Icon::None);
    }
}

QSize MainWindow::screenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is taken as 1024×768, which selects the wide layout.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

std::filesystem::path MainWindow::backgroundFile(const ProgramPaths& paths, QSize screen) {
    return paths.dataFile(mainLayoutFor(screen.width(), screen.height()).backgroundFile);
}

QSize MainWindow::designSize(QSize screen) {
    const MainLayout& layout = mainLayoutFor(screen.width(), screen.height());
    return {twipsToPixels(layout.windowWidth), twipsToPixels(layout.windowHeight)};
}

void MainWindow::prepare(QSize screen) { applySkins(mainLayoutFor(screen.width(), screen.height())); }

void MainWindow::applySkins(const MainLayout& layout) {
    // The layouts are static constants, so comparing addresses is enough to tell whether the skins
    // already loaded match this layout.
    if (m_skinnedLayout == &layout) return;
    m_skinnedLayout = &layout;
    const QString suffix = QString::fromLatin1(layout.skinSuffix);
    auto skin = [this](const QString& name) {
        return loadPicture(m_context.paths.dataFile(("skins/" + name).toStdString()));
    };
    for (int k = 0; k < 6; ++k) {
        m_menu[k]->setSkinUp(skin(QString("menu_%1up_%2.png").arg(suffix).arg(k)));
        m_menu[k]->setSkinOver(skin(QString("menu_%1over_%2.png").arg(suffix).arg(k)));
    }
    for (int k = 0; k < kCategoryCount; ++k) {
        m_categories[k]->setSkinUp(skin(QString("cat_%1up_%2.png").arg(suffix).arg(k)));
        m_categories[k]->setSkinOver(skin(QString("cat_%1over_%2.png").arg(suffix).arg(k)));
    }
}

void MainWindow::ArrangeLayout(bool atLoad, QSize screenPixels) {
    const MainLayout& layout = mainLayoutFor(screenPixels.width(), screenPixels.height());
    const QSize size = designSize(screenPixels);
    QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;

    // A background prepared in advance is used once and only if its logical size equals the design
    // size; otherwise the file is loaded again.
    QImage picture = m_preparedBackground;
    m_preparedBackground = QImage();
    if (picture.isNull() || picture.deviceIndependentSize().toSize() != size)
        picture = loadImageForScreen(m_context.paths.dataFile(layout.backgroundFile), size, ratio);
    if (picture.isNull()) {
        // Without its picture the window still looks intended: the mist gradient and the strip.
        picture = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        QLinearGradient mist(0, 0, 0, size.height());
        mist.setColorAt(0, look::kMistTop);
        mist.setColorAt(1, look::kMistBottom);
        painter.fillRect(QRect(QPoint(), size), mist);
        painter.fillRect(QRect(0, size.height() - 30, size.width(), 30), look::kTeal);
    }
    m_background = QPixmap::fromImage(picture);
    update();

    setFixedSize(size);
    // On a screen just the design's size the window fills it; on a larger one it sits in the
    // middle. After minimising it is left alone, or restoring would undo the minimising at once.
    if (atLoad) {
        // Only a screen wider than the design gets a normal, centred window; a screen exactly the
        // design's width gets a maximised one.
        if (screen && screenPixels.width() > size.width()) {
            setWindowState(Qt::WindowNoState);
            // Centred, but never above or left of the screen: the menu must stay reachable.
            const QRect available = screen->availableGeometry();
            const QPoint centred = available.center() - rect().center();
            // On an available area of 0,0–1280×1024 with a 1024×768 window, the centres are
            // (639,511) and (511,383), so the window moves to (128,128).
            move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
        } else {
            setWindowState(Qt::WindowMaximized);
        }
    }

    m_pad->setGeometry(twipsToPixels(layout.pad.left), twipsToPixels(layout.pad.top),
                       twipsToPixels(layout.pad.width), twipsToPixels(layout.pad.height));
    m_pad->setFont(look::brushFont(layout.padFontSize));
    const QPoint panelAt = pixels(layout.panels);
    m_queryPanel->move(panelAt);
    m_counselPanel->move(panelAt);

    applySkins(layout);
    // Starts at the first left. A zero in menuLefts keeps the running left, so each such button
    // sits right after the previous one.
    int left = twipsToPixels(layout.menuLefts[0]);
    for (int k = 0; k < 6; ++k) {
        // In the narrow layout the first button sits at 2310 twips (154 pixels), and each later
        // button follows at the previous left plus that button's width.
        if (layout.menuLefts[k] != 0) left = twipsToPixels(layout.menuLefts[k]);
        m_menu[k]->move(left, twipsToPixels(layout.menuTop));
        left += m_menu[k]->width();
    }
    for (int k = 0; k < kCategoryCount; ++k) m_categories[k]->move(pixels(layout.categories[k]));
    m_categoryFrame->resize(twipsToPixels(layout.categoryFrameWidth),
                            twipsToPixels(layout.categoryFrameHeight));
    for (int i = 0; i < kMaxLabels; ++i)
        m_labels[i]->move(twipsToPixels(layout.labelLeft),
                          twipsToPixels(layout.labelBottomTop - layout.labelStep * i));

    m_minimise->move(pixels(layout.minimise));
    m_close->move(pixels(layout.close));
    m_version->move(pixels(layout.version));
    m_musicSwitch->move(pixels(layout.musicSwitch));
    m_status->move(pixels(layout.status));
    m_date->move(pixels(layout.date));
    m_time->move(pixels(layout.time));
}

void MainWindow::updateClock() {
    // The time comes from the context's clock, so tests can set it.
    m_time->setText(m_context.now().time().toString("hh:mm:ss"));
    m_time->adjustSize();
}

void MainWindow::readProfile() {
    auto profile = m_context.store->loadProfile();
    CurrentUser& user = m_context.state.currentUser;
    if (!profile) {
        // An empty name is how profileGate recognises that no profile exists.
        user.userName.clear();
        return;
    }
    user.userName = profile->name;
    user.sex = profile->sex;
    user.household = profile->household;
    user.birthDate = profile->birthDate;
    // The age changes only when the stored birth date parses; otherwise the previous age stays.
    if (auto birth = parseIsoDate(profile->birthDate))
        user.age = ageInYears(*birth, toYmd(m_context.now().date()));
}

void MainWindow::fillTestList() {
    m_testList->clear();
    auto rows = m_context.store->testNames();
    // An empty catalogue is an error, raised to load's handler and shown there.
    if (rows.empty()) throw StoreError("数据库中没有测验目录（表 testname 为空）");
    auto add = [this](const QString& key, const QString& text) {
        auto* item = new QTreeWidgetItem(m_testList, {text});
        item->setData(0, Qt::UserRole, key);
    };
    // The first row stands for all tests, under the key "AA*"; each later row carries its test id
    // as data.
    add("AA*", "    <<所有测验项目>>");
    for (const auto& row : rows)
        add(QString::fromStdString(row.id), "    " + QString::fromStdString(row.name));
}

void MainWindow::menuClicked(int index) {
    // The click sounds for every menu button, including the one for index 4, which does nothing
    // else.
    m_context.sounds->playClick("click1.wav");
    try {
        switch (index) {
            case 0:
                m_queryPanel->hide();
                m_counselPanel->hide();
                for (ButtonEx* button : m_categories) button->show();
                break;
            case 1:
                // The query password prompt sets QueryPassOk; the panel opens only after it.
                if (m_context.state.queryPassOk) {
                    m_queryPanel->show();
                    m_queryPanel->raise();
                }
                break;
            case 2:
                m_counselPanel->show();
                m_counselPanel->raise();
                break;
            case 3:
                m_queryPanel->hide();
                m_counselPanel->hide();
                runSettings(false);
                break;
            case 4:
                break;
            case 5:
                confirmExit();
                break;
        }
    } catch (const std::exception& e) {
        m_context.dialogs->inform(this, QString::fromStdString(e.what()), Dialogs::Icon::None);
    }
}

void MainWindow::confirmExit() {
    const auto answer = m_context.dialogs->message(
        this, {"确定要退出系统吗？（y/n）", Dialogs::Icon::Question,
               int(Dialogs::Button::Yes) | int(Dialogs::Button::No), Dialogs::Button::No, {}});
    // Only the signal is emitted; the owner decides how to quit.
    if (answer == Dialogs::Button::Yes) emit quitRequested();
}

void MainWindow::minimise() {
    showMinimized();
    // Re-places the controls with atLoad false, which leaves the minimised state untouched.
    ArrangeLayout(false, screenSize());
}

bool MainWindow::profileGate() {
    // A profile exists when the user name is non-empty; otherwise settings opens in the mode that
    // asks for one, and the check runs again.
    if (!m_context.state.currentUser.userName.empty()) return true;
    runSettings(true);
    return !m_context.state.currentUser.userName.empty();
}

void MainWindow::writeOnPad(const std::optional<std::string>& text) {
    // The pad is reset first, so a missing text also clears the previous description.
    m_pad->RestorePadBackground();
    // A missing description leaves the pad bare rather than raising an error.
    if (text) m_pad->DrawPadText(QString::fromStdString(*text));
}

void MainWindow::categoryClicked(int category) {
    // Without a profile, nothing changes on screen.
    if (!profileGate()) return;
    m_categoryFrame->hide();
    m_context.sounds->playClick("click1.wav");
    for (QLabel* label : m_labels) {
        label->hide();
        label->setEnabled(false);
    }
    m_hoverFrame->hide();
    // 30 twips is 2 pixels, so the frame sits 2 pixels up and left of the button.
    const int offset = twipsToPixels(30);
    m_categoryFrame->move(m_categories[category]->pos() - QPoint(offset, offset));
    const auto tests = testsInCategory(category);
    // Labels are filled from index 0, the bottom row, in the order testsInCategory returns, and
    // labels beyond the count stay hidden.
    for (size_t i = 0; i < tests.size(); ++i) {
        QLabel* label = m_labels[i];
        label->setText(QString::fromUtf8(tests[i]->name.data(), qsizetype(tests[i]->name.size())));
        label->setEnabled(true);
        label->show();
        label->raise();
    }
    // Raised after the labels, so the hover frame is drawn over them.
    m_hoverFrame->raise();
    m_categoryFrame->show();
    writeOnPad(m_context.store->categoryText(category));
}

void MainWindow::labelHovered(int index) {
    // Moving within the same label does nothing more, so the sound and the pad redraw happen once
    // each time a label is entered.
    if (index == m_hoverIndex) return;
    m_hoverIndex = index;
    m_hoverFrame->move(m_labels[index]->pos());
    m_hoverFrame->show();
    m_context.sounds->playClick("menu2.wav");
    // The description is looked up by the label's displayed name.
    writeOnPad(m_context.store->testDescription(m_labels[index]->text().toStdString()));
}

void MainWindow::labelClicked(int index) {
    m_context.sounds->playClick("click1.wav");
    if (!profileGate()) return;
    // The test is opened by the name the label shows.
    OpenTestByName(m_context, this, m_labels[index]->text());
}

void MainWindow::toggleMusic() {
    m_musicOn = !m_musicOn;
    m_context.sounds->playClick("click1.wav");
    if (m_musicOn) {
        // The icon shows the current state, and the tooltip names the action a click will take.
        m_musicSwitch->setPixmap(m_musicOnIcon);
        m_musicSwitch->setToolTip("关闭音乐");
        try {
            m_music->playNextTrack();
        } catch (const std::exception& e) {
            m_context.dialogs->inform(this, QString::fromStdString(e.what()),
                                      Dialogs::Icon::None);
        }
    } else {
        // Stopping also drops a track still waiting for setReady.
        m_music->stop();
        m_musicSwitch->setPixmap(m_musicOffIcon);
        m_musicSwitch->setToolTip("开启音乐");
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool leftPress = event->type() == QEvent::MouseButtonPress &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (watched == m_musicSwitch && leftPress) {
        toggleMusic();
        return true;
    }
    for (int i = 0; i < kMaxLabels; ++i) {
        // Only the label that was hit, and only while it is enabled, is handled; hidden labels
        // stay disabled.
        if (watched != m_labels[i] || !m_labels[i]->isEnabled()) continue;
        if (event->type() == QEvent::MouseMove) {
            labelHovered(i);
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                   m_labels[i]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            labelClicked(i);
            // Consuming the release keeps the label from handling it further.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
    // Runs once, on the first paint only.
    if (!m_painted) {
        m_painted = true;
        // The pad's clean background is taken once, with the pad in its final place; the
        // splash goes and the music starts once this frame is on screen.
        m_pad->CapturePadBackground(m_background);
        QTimer::singleShot(0, this, [this] {
            emit firstPainted();
            // setReady comes after firstPainted, so a track chosen in load() starts only once the
            // first frame has been painted.
            m_music->setReady();
        });
    }
}

}  // namespace xj
