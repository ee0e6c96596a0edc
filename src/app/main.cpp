/*
 * Starts the program. It quits silently when another copy holds the lock, and otherwise fills the
 * shared context with paths, dialogs, sounds and a random source. It then shows the splash, which
 * builds the main window and reports failure or readiness through signals. The event loop's status
 * becomes the exit code.
 */
#include <QApplication>
#include <QDateTime>
#include <QTextStream>
#include <random>

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/ProcessClock.h"
#include "app/SingleInstance.h"
#include "app/SoundPlayer.h"
#include "app/StartCover.h"
#include "widgets/Dialogs.h"


int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("xinjing");
    QApplication::setApplicationDisplayName("心镜");
    // With this flag no error dialog is shown, and the run ends at the main window's first paint
    // after printing the milliseconds since process start.
    const bool exitAfterStartup = app.arguments().contains("--exit-after-startup");

    xj::SingleInstance instance(xj::defaultLockDir());
    if (!instance.acquire()) return 0;  // a copy is already running: leave it be, silently

    xj::QtDialogs dialogs;
    xj::AppContext context;
    context.paths.dir = QApplication::applicationDirPath().toStdString();
    xj::QtSoundPlayer sounds(context.paths.dataDir());
    context.dialogs = &dialogs;
    context.sounds = &sounds;
    std::mt19937 generator(static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch()));
    // generate_canonical yields a value in [0, 1); the generator lives in main's frame, which
    // outlasts the event loop, so the by-reference capture stays valid.
    context.random = [&generator] { return std::generate_canonical<double, 32>(generator); };

    std::unique_ptr<xj::MainWindow> mainWindow;
    auto* splash = new xj::StartCover(context);
    QObject::connect(splash, &xj::StartCover::startupFailed, [&](const QString& description) {
        QTextStream(stderr) << "xinjing: " << description << "\n";
        if (!exitAfterStartup)
            dialogs.inform(nullptr, description, xj::Dialogs::Icon::Critical);
        QApplication::exit(1);
    });
    QObject::connect(splash, &xj::StartCover::mainWindowLoading, [&](xj::MainWindow* window) {
        mainWindow.reset(window);
        QObject::connect(window, &xj::MainWindow::quitRequested, [] { QApplication::exit(0); });
        if (!exitAfterStartup) return;
        QObject::connect(window, &xj::MainWindow::firstPainted, [] {
            QTextStream(stderr) << xj::msSinceProcessStart() << "\n";
            QApplication::exit(0);
        });
    });
    splash->show();
    int status = app.exec();
    // Windows go before the database and the services they use.
    mainWindow.reset();
    return status;
}
