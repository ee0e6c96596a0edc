// Starts the real program as a separate process, offscreen, from a throw-away program folder.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <fstream>

#include "TempProgram.h"

namespace xj {
namespace {

namespace fs = std::filesystem;

class Startup : public ::testing::Test {
protected:
    // Copies the built program into the temporary program folder so it starts from there;
    // runtimeDir must exist because it becomes XDG_RUNTIME_DIR.
    void SetUp() override {
        fs::copy_file(fs::path(XINJING_PROGRAM_DIR) / "xinjing", program.dir() / "xinjing");
        ASSERT_TRUE(runtimeDir.isValid());
    }

    // Each copy runs offscreen with the fixture's runtime directory, where the lock file appears,
    // and by default is asked to exit once startup is done. The fixture owns every process, and
    // TearDown kills any left.
    QProcess* start(QStringList arguments = {"--exit-after-startup"}) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
        process->setProcessEnvironment(env);
        process->start(QString::fromStdString((program.dir() / "xinjing").string()), arguments);
        processes.emplace_back(process);
        return process;
    }

    struct Outcome {
        int exitCode;
        QString errors;
    };
    Outcome finish(QProcess* process) {
        // A program that hangs fails the test after 20 seconds instead of blocking it.
        EXPECT_TRUE(process->waitForFinished(20000)) << "the program did not end";
        return {process->exitCode(), QString::fromUtf8(process->readAllStandardError())};
    }

    void TearDown() override {
        // Kills any copy still running, e.g. the first copy of the single-instance test after a
        // failed assertion.
        for (auto& process : processes) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    testing::TempProgram program;
    QTemporaryDir runtimeDir;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(Startup, ReachesTheMainWindowAndReportsTheTime) {
    auto [code, errors] = finish(start());
    EXPECT_EQ(code, 0) << errors.toStdString();
    bool isNumber = false;
    // Only the last stderr line is read as the startup time in milliseconds; earlier lines are
    // ignored.
    const QString lastLine = errors.trimmed().split('\n').last();
    int ms = lastLine.toInt(&isNumber);
    EXPECT_TRUE(isNumber) << errors.toStdString();
    EXPECT_GE(ms, 300) << "the splash waits 300 ms before it loads the main window";
}

TEST_F(Startup, WrongKeyIsReportedWithTheFileName) {
    // With an ini key that does not open the database, the program must fail with a message naming
    // the database file.
    std::ofstream(program.dir() / "xinjing.ini") << "[database]\nkey=abcdefghijkl\n";
    auto [code, errors] = finish(start());
    EXPECT_NE(code, 0);
    EXPECT_TRUE(errors.contains(QString::fromStdString(program.database().string())))
        << errors.toStdString();
}

TEST_F(Startup, MissingDatabaseIsReportedAndNotCreated) {
    fs::remove(program.database());
    auto [code, errors] = finish(start());
    EXPECT_NE(code, 0);
    EXPECT_TRUE(errors.contains("xlxcs.dbs")) << errors.toStdString();
    // The program must not create a database in place of the missing one.
    EXPECT_FALSE(fs::exists(program.database()));
}

TEST_F(Startup, SecondCopyLeavesTheFirstAloneAndAKilledCopyBlocksNothing) {
    QProcess* first = start({});
    ASSERT_TRUE(first->waitForStarted());
    // The first copy holds the lock from its first moments; wait until its window is up.
    const QString lock = QDir(runtimeDir.path()).filePath("xinjing.lock");
    // Polls for the lock file for up to 5 seconds (100 × 50 ms).
    for (int i = 0; i < 100 && !QFile::exists(lock); ++i) QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(lock));

    // A second copy started while the first holds the lock exits with 0 and prints nothing, and
    // the first keeps running.
    auto [code, errors] = finish(start());
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(errors.trimmed().isEmpty()) << "a second copy ends silently: "
                                            << errors.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);

    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished(5000);
    // SIGKILL gives the first copy no chance to clean up its lock, so the third copy must start
    // despite what the killed one left; its non-empty stderr, the startup time, shows it really
    // ran.
    auto third = finish(start());
    EXPECT_EQ(third.exitCode, 0) << third.errors.toStdString();
    EXPECT_FALSE(third.errors.trimmed().isEmpty()) << "the third copy must really start";
}

}  // namespace
}  // namespace xj
