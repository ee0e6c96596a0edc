// xinjing-cli: the program's scoring and wording without windows.
//
//   xinjing-cli [--db FILE] [--key KEY] interpret TESTID TOTAL S1 … S12
//   xinjing-cli [--db FILE] [--key KEY] score [--text] TESTID ANSWERS [--name N] [--sex S] [--age A]
//   xinjing-cli [--db FILE] [--key KEY] iq TESTID --raw R --age A [--name N] [--sex S] [--saved]
//
// Output is exactly the program's text, nothing added (score without --text adds one "\n").
// Bad input: one line on stderr, exit 1; usage errors exit 2. Nothing partial is ever printed.

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Calendar.h"
#include "catalogue/Catalogue.h"
#include "interpret/InterpretScores.h"
#include "iqtests/IqNorms.h"
#include "questionnaire/Scoring.h"
#include "questionnaire/ScoringData.h"
#include "settings/AppConfig.h"
#include "store/Store.h"

namespace {

namespace fs = std::filesystem;

// Printed after the message of every usage error.
constexpr const char* kUsage =
    "usage: xinjing-cli [--db FILE] [--key KEY] interpret TESTID TOTAL S1 ... S12\n"
    "       xinjing-cli [--db FILE] [--key KEY] score [--text] TESTID ANSWERS [--name N] "
    "[--sex S] [--age A]\n"
    "       xinjing-cli [--db FILE] [--key KEY] iq TESTID --raw R --age A [--name N] [--sex S] "
    "[--saved]\n";

// Usage errors end with exit code 2 and the usage text.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Input errors, like any other std::exception, end with exit code 1 and one line on stderr.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text must be a number within [low, high]. "12x" fails the end check, and "200" fails
// for --age because its limit is 150.
int parseInt(const std::string& text, const char* what, int low, int high) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw UsageError(std::string(what) + " must be a whole number from " +
                         std::to_string(low) + " to " + std::to_string(high) + ": " + text);
    return value;
}

fs::path programDir() {
    std::error_code ignored;
    // The executable's link gives the program folder. When it cannot be read, the path comes back
    // empty and the working directory is used.
    fs::path self = fs::read_symlink("/proc/self/exe", ignored);
    return self.empty() ? fs::current_path() : self.parent_path();
}

// The command line split into the global options, the command, its positional words and its
// options (with --flag options kept as "").
struct CommandLine {
    std::optional<std::string> db, key;
    std::string command;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

// --db and --key are read only before the command. Given after it, they fall to "unknown option".
// A value option that is repeated keeps its last value.
CommandLine parse(int argc, char** argv) {
    CommandLine line;
    int i = 1;
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        // The first word that is neither --db nor --key becomes the command.
        if (arg != "--db" && arg != "--key") break;
        if (i + 1 >= argc) throw UsageError(arg + " needs a value");
        (arg == "--db" ? line.db : line.key) = argv[++i];
    }
    if (i >= argc) throw UsageError("no command");
    line.command = argv[i++];
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        // Any word not starting with "--" is positional, in the order given.
        if (arg.rfind("--", 0) != 0) {
            line.words.push_back(arg);
        } else if (arg == "--text" || arg == "--saved") {
            line.options[arg] = "";
        } else if (arg == "--name" || arg == "--sex" || arg == "--age" || arg == "--raw") {
            if (i + 1 >= argc) throw UsageError(arg + " needs a value");
            line.options[arg] = argv[++i];
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    return line;
}

xj::Store openStore(const CommandLine& line) {
    const fs::path dir = programDir();
    // Without --db, the database is data/xlxcs.dbs under the program folder.
    const std::string file = line.db ? *line.db : (dir / "data" / "xlxcs.dbs").string();
    // Without --key, the key comes from the program folder's settings.
    const std::string key = line.key ? *line.key : xj::loadAppConfig(dir.string()).databaseKey;
    return xj::Store::open(file, key);
}

// The tester: the stored profile, overridden by --name, --sex and --age.
xj::Tester tester(const CommandLine& line, const xj::Store& store) {
    xj::Tester who;
    // Without a stored profile, only the overrides fill in the tester.
    if (auto profile = store.loadProfile()) {
        who.name = profile->name;
        who.sex = profile->sex;
        if (auto birth = xj::parseIsoDate(profile->birthDate)) {
            // Today is the UTC calendar day from the system clock. The age is only the difference
            // of years, as ageInYears counts it.
            const auto today = std::chrono::year_month_day(
                std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
            who.age = xj::ageInYears(*birth, today);
        }
    }
    if (line.options.count("--name")) who.name = line.options.at("--name");
    if (line.options.count("--sex")) who.sex = line.options.at("--sex");
    // --age applies after the profile, so it replaces the age derived from the birth date.
    if (line.options.count("--age")) who.age = parseInt(line.options.at("--age"), "--age", 0, 150);
    return who;
}

// Unknown ids are input errors, not usage errors, so they exit with 1.
const xj::CatalogueEntry& catalogueEntry(const std::string& id) {
    const xj::CatalogueEntry* entry = xj::findTestById(id);
    if (!entry) throw InputError("unknown test id: " + id);
    return *entry;
}

std::string interpret(const CommandLine& line) {
    // 14 words: the test id, the total, and twelve sub-scores.
    if (line.words.size() != 14 || !line.options.empty())
        throw UsageError("interpret takes TESTID TOTAL S1 ... S12");
    // Called only to check the id; the entry itself is not used.
    catalogueEntry(line.words[0]);
    // Bounding each value by Score's range keeps the narrowing cast from wrapping.
    const int low = std::numeric_limits<xj::Score>::min(), high = std::numeric_limits<xj::Score>::max();
    const auto total = static_cast<xj::Score>(parseInt(line.words[1], "TOTAL", low, high));
    xj::SubScores s{};
    for (size_t k = 0; k < 12; ++k)
        s[k] = static_cast<xj::Score>(parseInt(line.words[k + 2], "a sub-score", low, high));
    return xj::InterpretScores(line.words[0], total, s);
}

std::string score(const CommandLine& line) {
    if (line.words.size() != 2 || line.options.count("--raw") || line.options.count("--saved"))
        throw UsageError("score takes [--text] TESTID ANSWERS");
    const std::string& id = line.words[0];
    const xj::CatalogueEntry& entry = catalogueEntry(id);
    if (entry.runner != xj::TestRunner::Questionnaire)
        throw InputError(id + " is an intelligence test; use the iq command");

    xj::Answers answers;
    // Each character is one answer, so "3120" gives 3, 1, 2, 0. Any character other than a digit
    // is rejected.
    for (char c : line.words[1]) {
        if (c < '0' || c > '9') throw InputError(std::string("not an option number: ") + c);
        answers.push_back(c - '0');
    }

    // The store is opened only after the arguments are checked, so bad input never touches the
    // database.
    xj::Store store = openStore(line);
    xj::ScoringContext context;
    const xj::Tester who = tester(line, store);
    context.userName = who.name;
    context.sex = who.sex;
    context.age = static_cast<xj::Score>(who.age);
    // Only these two tests need the item key texts, and the table must hold at least one key per
    // item.
    if (id == "test606" || id == "test301") {
        auto keys = store.itemKeys(id);
        if (!keys || keys->size() < static_cast<size_t>(entry.itemCount))
            throw InputError("the item table " + id + " with its key texts is missing");
        context.itemKeys = *keys;
    }
    if (id == "test301") {
        xj::loadNorms16pf(store, context);
        // 女 picks the female norms; any other sex, unknown ones included, reads the male rows.
        const auto& rows = who.sex == "女" ? context.norms16pfFemale : context.norms16pfMale;
        // Empty norms are an error only for the two known sexes. Other values go on to scoring
        // without this check.
        if ((who.sex == "男" || who.sex == "女") && rows.empty())
            throw InputError("the norm table T16pf" + who.sex + "大 is empty");
    }

    xj::ScoringResult result = xj::JieGuoZDF(id, answers, context);
    // A scoring message stops the run before anything reaches stdout.
    if (result.message) throw InputError(*result.message);
    if (line.options.count("--text")) return result.text;
    return result.scoreString.value_or("") + "\n";
}

std::string iq(const CommandLine& line) {
    if (line.words.size() != 1 || line.options.count("--text") || !line.options.count("--raw") ||
        !line.options.count("--age"))
        throw UsageError("iq takes TESTID --raw R --age A");
    const std::string& id = line.words[0];
    const xj::CatalogueEntry& entry = catalogueEntry(id);
    if (entry.runner == xj::TestRunner::Questionnaire)
        throw InputError(id + " is a questionnaire; use the score command");
    // The raw score can range from 0 to the test's item count.
    const int raw = parseInt(line.options.at("--raw"), "--raw", 0, entry.itemCount);

    xj::Store store = openStore(line);
    const xj::Tester who = tester(line, store);
    const bool matrix = entry.runner == xj::TestRunner::PictureMatrix;
    // Picture-matrix tests and self-tests use different age-to-column rules. With no column for
    // the age, iqScore stays empty and the reports go without an IQ.
    const auto column = matrix ? xj::matrixNormColumn(who.age) : xj::selfTestNormColumn(who.age);
    std::optional<int> iqScore;
    if (column) {
        // The IQ is looked up by norm table, age column and raw score, and a missing row is an
        // input error.
        iqScore = store.normIq(column->table, column->ageColumn, raw);
        if (!iqScore)
            throw InputError("the norm table " + column->table + " has no row for raw score " +
                             std::to_string(raw) + " in column age" +
                             std::to_string(column->ageColumn));
    }
    // --saved prints the stored form of the result, with 0 standing for an IQ that could not be
    // found.
    if (line.options.count("--saved")) return xj::intelligenceResultText(who, iqScore.value_or(0));
    return matrix ? xj::matrixReport(who, iqScore) : xj::selfTestReport(who, iqScore);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The whole output is built before anything is written, so a failure at any step prints
        // nothing to stdout.
        const CommandLine line = parse(argc, argv);
        std::string output;
        if (line.command == "interpret")
            output = interpret(line);
        else if (line.command == "score")
            output = score(line);
        else if (line.command == "iq")
            output = iq(line);
        else
            throw UsageError("unknown command " + line.command);
        std::cout << output << std::flush;
        return 0;
    } catch (const UsageError& e) {
        std::cerr << "xinjing-cli: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "xinjing-cli: " << e.what() << "\n";
        return 1;
    }
}
