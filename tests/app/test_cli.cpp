// Runs xinjing-cli as a process against a temporary copy of the database.

#include <gtest/gtest.h>

#include <QProcess>

#include "TempProgram.h"
#include "interpret/InterpretScores.h"
#include "iqtests/IqNorms.h"
#include "questionnaire/Scoring.h"

namespace xj {
namespace {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

class Cli : public ::testing::Test {
protected:
    // Puts --db and the temporary database path in front of the given arguments (prepended in
    // reverse, so --db ends up first), runs the built CLI and waits up to 20 seconds; a timeout
    // fails the test, but the run still returns the exit code and both captured streams.
    CliRun run(QStringList arguments) {
        QProcess process;
        arguments.prepend(QString::fromStdString(program.database().string()));
        arguments.prepend("--db");
        process.start(XINJING_PROGRAM_DIR "/xinjing-cli", arguments);
        EXPECT_TRUE(process.waitForFinished(20000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    testing::TempProgram program;
};

TEST_F(Cli, InterpretPrintsExactlyTheText) {
    CliRun result = run({"interpret", "test411", "-3", "-1", "-1", "-1", "0", "0", "0", "0", "0", "0",
                      "0", "0", "0"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Builds the same sub-scores the command line carried: the first three are -1 and the rest
    // zero.
    SubScores s{};
    s[0] = s[1] = s[2] = -1;
    EXPECT_EQ(result.out, InterpretScores("test411", -3, s));
    // The printed text keeps its CRLF line breaks.
    EXPECT_NE(result.out.find("\r\n"), std::string::npos);
}

TEST_F(Cli, ScorePrintsTheScoreTextOrTheResultText) {
    CliRun plain = run({"score", "test412", "1112111211121111222222222222"});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    Answers answers;
    // Turns each answer digit into its number, e.g. '2' minus '0' gives 2.
    for (char c : std::string("1112111211121111222222222222")) answers.push_back(c - '0');
    ScoringResult expected = JieGuoZDF("test412", answers, {});
    // Without --text the command prints only the score string and a newline; with --text it prints
    // the result text with nothing added.
    EXPECT_EQ(plain.out, *expected.scoreString + "\n");

    CliRun text = run({"score", "--text", "test412", "1112111211121111222222222222"});
    EXPECT_EQ(text.out, expected.text);
}

TEST_F(Cli, BadInputGivesOneLineAndNoOutput) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // Exit code 1 marks a command line that was understood but could not be scored; 2 marks a
    // malformed one, such as too few arguments or an unknown command.
    const Case cases[] = {
        {{"score", "test209", "11111"}, 1},                       // too few items
        {{"score", "test209", "111111111111114"}, 1},             // no option 4
        {{"score", "test999", "1"}, 1},                           // unknown test
        {{"score", "test301", QString(187, '1'), "--sex", "男"}, 1},  // no key texts yet
        {{"iq", "test102", "--raw", "30", "--age", "12"}, 1},     // no norm row
        {{"interpret", "test209", "1"}, 2},
        {{"frobnicate"}, 2},
        {{"score", "test209"}, 2},
    };
    // Every failing case, whatever its code, must leave stdout empty and write its message to
    // stderr.
    for (const auto& c : cases) {
        CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, "") << c.arguments.join(' ').toStdString();
        EXPECT_FALSE(result.err.empty());
    }
}

TEST_F(Cli, IqLooksUpTheNormAndUsesTheStoredProfile) {
    {
        Store store = program.openStore();
        // Adds a norm row in which a raw score of 41 at age 12 maps to IQ 103, which the report
        // must show.
        store.database().exec("INSERT INTO T16 (IQ, age12) VALUES (103, 41)");
        store.saveProfile({"小明", "男", "城市", "2010-05-01"});
    }
    CliRun report = run({"iq", "test102", "--raw", "41", "--age", "12"});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(report.out, matrixReport({"小明", "男", 12}, 103));

    // --saved prints a single '#'-joined record instead: 0, the name given by --name, the stored
    // sex, the age and the IQ.
    CliRun saved = run({"iq", "test102", "--raw", "41", "--age", "12", "--name", "小红", "--saved"});
    EXPECT_EQ(saved.out, "0#小红#男#12#103");

    // For test103 the report is built with no IQ (nullopt), and the command still succeeds.
    CliRun noNorm = run({"iq", "test103", "--raw", "10", "--age", "8"});
    EXPECT_EQ(noNorm.exitCode, 0) << noNorm.err;
    EXPECT_EQ(noNorm.out, selfTestReport({"小明", "男", 8}, std::nullopt));
}

}  // namespace
}  // namespace xj
