/*
 * Builds a database from a private copy of the content folder and checks what it stores. It then
 * spoils that copy in one way per case and checks that the build stops with a message naming the
 * file and line, and leaves no database behind. Each case gets a fresh folder in SetUp, and
 * TearDown removes it. edit changes exactly one spot in a file. buildError turns a ContentError
 * into its message and returns an empty string when the build succeeds, so each case only has to
 * compare strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "ContentBuilder.h"
#include "settings/AppConfig.h"
#include "store/Store.h"

namespace xj::content {
namespace {

namespace fs = std::filesystem;

// Reads the whole file into one string through the stream buffer, so line endings and any
// non-ASCII bytes come back unchanged.
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the real content folder that a case may spoil, and a place for the database.
class ContentCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix keeps concurrent runs apart; the name is not checked for an existing
        // folder before use.
        dir = fs::temp_directory_path() / ("xinjing-content-" + std::to_string(std::random_device()()));
        fs::create_directories(dir);
        fs::copy(fs::path(XINJING_SOURCE_DIR) / "content", dir / "content",
                 fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replaces only the first occurrence of from. If the anchor text is gone, the ASSERT fails the
    // case but returns only from this helper, so the caller still goes on to build.
    void edit(const std::string& relative, const std::string& from, const std::string& to) {
        fs::path file = dir / "content" / relative;
        std::string text = readFile(file);
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // Truncates and rewrites the file in place, so the build sees exactly the edited text.
        std::ofstream(file, std::ios::trunc) << text;
    }

    // Only ContentError is caught. Any other exception escapes and fails the test, so a crash
    // cannot pass as an empty message.
    std::string buildError() {
        try {
            buildDatabase(dir / "content", database(), kDefaultDatabaseKey);
        } catch (const ContentError& e) {
            return e.what();
        }
        return {};
    }

    // The out folder does not exist before a build, so seeing the file there later means the build
    // created it.
    fs::path database() const { return dir / "out" / "xlxcs.dbs"; }
    fs::path dir;
};

TEST_F(ContentCopy, BuildsAnOpenableDatabase) {
    EXPECT_EQ(buildError(), "");
    Store store = Store::open(database().string(), kDefaultDatabaseKey);
    // The catalogue holds 36 tests; a missing or extra test changes this count.
    EXPECT_EQ(store.testNames().size(), 36u);
    auto texts = store.testTexts("test301");
    ASSERT_TRUE(texts);
    // rfind with position 0 only matches at the start, so this checks that the stored text begins
    // with a paragraph tag.
    EXPECT_EQ(texts->secondOrder.rfind("<p>", 0), 0u) << "caterXY is stored as HTML";
    EXPECT_EQ(texts->instructions.find('<'), std::string::npos) << "plain texts stay plain";
    auto bands = store.testTexts("test209");
    ASSERT_TRUE(bands);
    EXPECT_NE(bands->standard.find("<td>35～45</td>"), std::string::npos)
        << "pipe tables of a scoring standard become HTML tables";
    EXPECT_EQ(bands->standard.find("|---"), std::string::npos);
    // Both about files must be byte-for-byte copies of the sources.
    for (const char* about : {"xlxcs.dex", "web.dex"})
        EXPECT_EQ(readFile(database().parent_path() / about),
                  readFile(dir / "content/about" / about))
            << about << " is copied beside the database";
}

// One spoiling edit: a file relative to content, the text to replace and its replacement, and the
// pattern the message must match.
struct Fault {
    const char* file;
    const char* from;
    const char* to;
    const char* expected;  // regular expression the message must match

    // Lets gtest print a parameter as its expected pattern instead of raw bytes.
    friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.expected; }
};

class SpoiledContent : public ContentCopy, public ::testing::WithParamInterface<Fault> {};

TEST_P(SpoiledContent, StopsWithFileAndLineAndWritesNothing) {
    const Fault& fault = GetParam();
    edit(fault.file, fault.from, fault.to);
    std::string message = buildError();
    EXPECT_TRUE(std::regex_search(message, std::regex(fault.expected))) << message;
    // A failed build must leave nothing at the output path, not even a partial file.
    EXPECT_FALSE(fs::exists(database()));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiledContent,
    ::testing::Values(
        Fault{"tests/test209.yaml", "测试名: 时间管理自我诊断", "测试名: 时间管理自我诊断表",
              R"(test209\.yaml:2: 测试名 must be exactly)"},
        Fault{"tests/test209.yaml", "id: test209", "id: test210",
              R"(test209\.yaml:1: 'test210' is not a test)"},
        Fault{"tests/test209.yaml", "改进指导: |", "改进: |", R"(test209\.yaml:\d+: missing field '改进指导')"},
        Fault{"tests/test205.yaml", "id: test205",
              "items:\n  - 题目: 只有一题\nid: test205", R"(test205\.yaml:2: has 1 items, the catalogue says 10)"},
        Fault{"tests/test301.yaml", "caterXY: |", "caterX: |", R"(test301\.yaml:\d+: missing field 'caterXY')"},
        Fault{"categories.yaml", "\"6\":", "\"7\":", R"(categories\.yaml:\d+: missing field '6')"},
        Fault{"tests/test209.yaml", "指导说明: |", "指导说明: [", R"(test209\.yaml:\d+: )"},
        // An item's declared scale and direction must agree with the scoring key.
        Fault{"tests/test201.yaml", "scale: s3", "scale: s1",
              R"(test201\.yaml:\d+: item 1 declares scale s1, high A; the key says scale s3, high A$)"},
        Fault{"tests/test209.yaml", "high: C", "high: A",
              R"(test209\.yaml:\d+: item 1 declares scale total, high A; the key says scale total, high C$)"},
        Fault{"tests/test101.yaml", "high: A", "high: C",
              R"(test101\.yaml:\d+: item 4 declares scale s4, high C; the key says scale s4, high A$)"},
        Fault{"tests/test212.yaml", "    high: C\n", "",
              R"(test212\.yaml:\d+: item 1 declares scale total, high \(none\); the key says)"},
        // The columns the questionnaire window reads must be there.
        Fault{"tests/test209.yaml", "\n    C: ", "\n    X: ",
              R"(test209\.yaml:\d+: item 1 needs its option C$)"},
        Fault{"tests/test206.yaml", "\n    二级说明: ", "\n    备注: ",
              R"(test206\.yaml:\d+: item 1 needs its 二级说明$)"}));

// A copy of an existing test file under a name that matches no catalogue entry; the message only
// has to mention that file.
TEST_F(ContentCopy, AFileForNoTestStopsTheBuild) {
    fs::copy_file(dir / "content/tests/test209.yaml", dir / "content/tests/test999.yaml");
    EXPECT_NE(buildError().find("test999.yaml"), std::string::npos);
}

}  // namespace
}  // namespace xj::content
