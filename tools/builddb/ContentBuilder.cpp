/*
 * Reads a content folder of per-test YAML files, category texts, a Markdown preface and About
 * files, and checks them against the catalogue, the option sets and the scoring keys before
 * anything is written. Markdown fields become HTML through markdownToHtml. buildDatabase then
 * creates the database under a ".partial" name, fills it in one transaction, renames it into place
 * and copies the About files beside it. Every problem surfaces as a ContentError naming the file
 * and, where yaml-cpp gives a position, its line.
 */
#include "ContentBuilder.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "catalogue/Catalogue.h"
#include "questionnaire/OptionSets.h"
#include "questionnaire/Scoring.h"
#include "store/Schema.h"
#include "store/Store.h"

namespace xj::content {

namespace fs = std::filesystem;

namespace {

// One questionnaire item as read from YAML. Optional fields that are absent become empty strings,
// and mark keeps the item's position for error messages.
struct ItemSource {
    std::string text, a, b, c, d, e, secondLine, key;
    std::string scale, high;  // what the item says it measures; checked against the key
    YAML::Mark mark;
};

// One test's texts. standardHtml and secondOrderHtml already hold HTML, and items stays empty for
// tests whose runner is not Questionnaire.
struct TestSource {
    std::string id, name, description, instructions, standardHtml, guidance, secondOrderHtml;
    std::vector<ItemSource> items;
};

// Everything gathered and checked before the database is opened, so a content error stops the
// build before any output file exists.
struct Content {
    std::vector<TestSource> tests;
    std::map<std::string, std::string> categoryTexts;
    std::string prefaceHtml;
    std::vector<fs::path> aboutFiles;  // copied beside the database
};

// The About box reads these from the data folder; the build stops without them.
constexpr const char* kAboutTexts[] = {"xlxcs.dex", "web.dex"};

[[noreturn]] void fail(const fs::path& file, const YAML::Mark& mark, const std::string& what) {
    std::string where = file.string();
    if (!mark.is_null()) where += ":" + std::to_string(mark.line + 1);
    throw ContentError(where + ": " + what);
}

// Parse errors are rethrown as ContentError at the parser's position. fail never returns, so no
// value is needed after the catch.
YAML::Node loadYaml(const fs::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        fail(file, e.mark, e.msg);
    }
}

// Binary mode hands the bytes to the Markdown parser and the blank check unchanged.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scalar field of a mapping; missing or empty fields stop the build when required.
std::string scalar(const YAML::Node& map, const char* key, const fs::path& file, bool required) {
    // A key that is absent yields an invalid node, and an explicit null such as "key: ~" is a Null
    // node. Both count as missing.
    YAML::Node node = map[key];
    if (!node || node.IsNull()) {
        if (required) fail(file, map.Mark(), std::string("missing field '") + key + "'");
        return {};
    }
    if (!node.IsScalar()) fail(file, node.Mark(), std::string("'") + key + "' must be text");
    std::string value = node.as<std::string>();
    // A required field holding only spaces, tabs or line breaks is rejected as empty.
    if (required && value.find_first_not_of(" \t\r\n") == std::string::npos)
        fail(file, node.Mark(), std::string("'") + key + "' is empty");
    // Block scalars keep a final newline that would show as an empty line.
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

std::vector<ItemSource> readItems(const YAML::Node& doc, const CatalogueEntry& entry,
                                  const fs::path& file) {
    // A test without an items list yields no items. Whether the runner needs them is left to the
    // callers.
    YAML::Node items = doc["items"];
    if (!items) return {};
    if (!items.IsSequence()) fail(file, items.Mark(), "'items' must be a list");
    if (static_cast<int>(items.size()) != entry.itemCount)
        fail(file, items.Mark(),
             "has " + std::to_string(items.size()) + " items, the catalogue says " +
                 std::to_string(entry.itemCount));
    std::vector<ItemSource> result;
    for (const auto& item : items) {
        if (!item.IsMap()) fail(file, item.Mark(), "an item must be a mapping");
        // The initialiser follows ItemSource's member order (text, A–E, 二级说明, tp, scale, high,
        // mark). Reordering either side silently shifts fields.
        result.push_back({scalar(item, "题目", file, true), scalar(item, "A", file, false),
                          scalar(item, "B", file, false), scalar(item, "C", file, false),
                          scalar(item, "D", file, false), scalar(item, "E", file, false),
                          scalar(item, "二级说明", file, false), scalar(item, "tp", file, false),
                          scalar(item, "scale", file, false), scalar(item, "high", file, false),
                          item.Mark()});
    }
    return result;
}

// The columns the questionnaire window reads for a test must be there on every item: per-item
// option texts where the options come from the item, the second line of the study test, and
// the key texts of the tests whose keys are data.
void checkItemColumns(const TestSource& test, const fs::path& file) {
    // For option sets not marked Fixed, the first set.count options must be filled on every item.
    // With count 3, A, B and C are required and D and E may be blank.
    const OptionSet& set = optionSetFor(test.id);
    const bool optionsFromItem = set.source != OptionSet::Source::Fixed;
    const bool keyFromItem = test.id == "test606" || test.id == "test301";
    for (size_t i = 0; i < test.items.size(); ++i) {
        const ItemSource& item = test.items[i];
        const std::string number = std::to_string(i + 1);
        const std::string* options[] = {&item.a, &item.b, &item.c, &item.d, &item.e};
        for (int k = 0; optionsFromItem && k < set.count; ++k)
            if (options[k]->empty())
                fail(file, item.mark,
                     "item " + number + " needs its option " + std::string(1, char('A' + k)));
        if (test.id == "test206" && item.secondLine.empty())
            fail(file, item.mark, "item " + number + " needs its 二级说明");
        // The tp of test606 and test301 must be all digits and at least three long: "102" passes,
        // while "12" and "1a2" fail.
        if (keyFromItem && (item.key.size() < 3 ||
                            item.key.find_first_not_of("0123456789") != std::string::npos))
            fail(file, item.mark, "item " + number + " needs a tp of at least three digits");
    }
}

// Negative slots read "none", slot 0 reads "total", and slot 3 reads "s3". These are the spellings
// an item's scale field must use.
std::string slotName(int slot) {
    if (slot < 0) return "none";
    return slot == 0 ? "total" : "s" + std::to_string(slot);
}

// Every item declares the score it feeds (`scale`) and the option that shows more of what that
// score reports (`high`); both must agree with the scoring key, so wording and key cannot drift
// apart. `high` must be an option that the key scores highest for the item.
void checkItemsAgainstKey(const TestSource& test, const fs::path& file) {
    // Keys are pushed in item order, so item number i+1 lines up with itemKeys[i] when itemKey
    // looks them up.
    ScoringContext context;  // the tests whose keys are data carry them in `tp`
    for (const auto& item : test.items) context.itemKeys.push_back(item.key);
    const int options = optionCount(test.id);
    for (size_t i = 0; i < test.items.size(); ++i) {
        const ItemSource& item = test.items[i];
        const int number = static_cast<int>(i) + 1;
        const std::optional<ItemKey> key = itemKey(test.id, number, context);
        if (!key) continue;  // no key in the program: nothing to check against

        std::string best;  // the letters of the options with the most points
        int most = 0;
        // Collects every option tied for the most points. With points A=1, B=3, C=3, D=0, A starts
        // best as "A". B beats it and resets best to "B", C ties and makes "BC", and D is lower.
        // The result is "BC".
        for (int a = 1; a <= options; ++a) {
            if (best.empty() || key->points[a] > most) {
                most = key->points[a];
                best.clear();
            }
            if (key->points[a] == most) best += static_cast<char>('A' + a - 1);
        }
        const std::string scale = slotName(key->slot);
        const bool scaleFits = item.scale == scale;
        // An item that feeds no score must still declare scale "none", but its high is not
        // checked.
        const bool highFits = key->slot < 0 || (item.high.size() == 1 &&
                                                best.find(item.high[0]) != std::string::npos);
        if (scaleFits && highFits) continue;

        auto show = [](const std::string& value) { return value.empty() ? "(none)" : value; };
        std::string said = "item " + std::to_string(number) + " declares scale " +
                           show(item.scale) + ", high " + show(item.high);
        std::string keySays = "the key says scale " + scale;
        if (key->slot >= 0) {
            keySays += ", high ";
            // Ties are listed as alternatives, e.g. "high B or C".
            for (size_t k = 0; k < best.size(); ++k)
                keySays += (k ? " or " : "") + std::string(1, best[k]);
        }
        fail(file, item.mark, said + "; " + keySays);
    }
}

// The id must name a catalogue test and match the file name, and 测试名 must equal the catalogue name
// exactly. caterXY is required only for test301. Items are read and checked only for questionnaire
// tests, with the column check before the key check.
TestSource readTest(const fs::path& file) {
    YAML::Node doc = loadYaml(file);
    if (!doc.IsMap()) fail(file, doc.Mark(), "expected a mapping of fields");
    TestSource test;
    test.id = scalar(doc, "id", file, true);
    const CatalogueEntry* entry = findTestById(test.id);
    if (!entry) fail(file, doc["id"].Mark(), "'" + test.id + "' is not a test of the catalogue");
    if (file.stem() != test.id)
        fail(file, doc["id"].Mark(), "the file of " + test.id + " must be named " + test.id +
                                         ".yaml");
    test.name = scalar(doc, "测试名", file, true);
    if (test.name != entry->name)
        fail(file, doc["测试名"].Mark(),
             "测试名 must be exactly the catalogue name \"" + std::string(entry->name) + "\"");
    test.description = scalar(doc, "内容说明", file, true);
    test.instructions = scalar(doc, "指导说明", file, true);
    test.standardHtml = markdownToHtml(scalar(doc, "评分标准", file, true));
    test.guidance = scalar(doc, "改进指导", file, true);
    std::string secondOrder = scalar(doc, "caterXY", file, test.id == "test301");
    if (!secondOrder.empty()) test.secondOrderHtml = markdownToHtml(secondOrder);
    if (entry->runner == TestRunner::Questionnaire) {
        test.items = readItems(doc, *entry, file);
        checkItemColumns(test, file);
        checkItemsAgainstKey(test, file);
    }
    return test;
}

// Every catalogue test needs its YAML file. The reverse pass then rejects any file in tests whose
// stem is not a catalogue id.
Content readContent(const fs::path& dir) {
    Content content;
    for (const auto& entry : catalogue()) {
        fs::path file = dir / "tests" / (std::string(entry.id) + ".yaml");
        if (!fs::exists(file)) throw ContentError(file.string() + ": missing");
        content.tests.push_back(readTest(file));
    }
    for (const auto& file : fs::directory_iterator(dir / "tests"))
        if (!findTestById(file.path().stem().string()))
            throw ContentError(file.path().string() + ": not a test of the catalogue");

    fs::path categories = dir / "categories.yaml";
    YAML::Node doc = loadYaml(categories);
    // categories.yaml must have keys "0" to kCategoryCount−1, each with non-blank text.
    for (int k = 0; k < kCategoryCount; ++k) {
        std::string key = std::to_string(k);
        content.categoryTexts[key] = scalar(doc, key.c_str(), categories, true);
    }
    content.prefaceHtml = markdownToHtml(readText(dir / "preface.md"));

    // Each required About text must exist (readText throws otherwise) and must not be blank.
    // Afterwards every regular file in the about folder, these included, is queued for copying.
    for (const char* name : kAboutTexts) {
        fs::path file = dir / "about" / name;
        if (readText(file).find_first_not_of(" \t\r\n") == std::string::npos)
            throw ContentError(file.string() + ": is empty");
    }
    if (fs::is_directory(dir / "about"))
        for (const auto& file : fs::directory_iterator(dir / "about"))
            if (file.is_regular_file()) content.aboutFiles.push_back(file.path());
    return content;
}

// Each prepared statement is reused and reset after each run so the next row can be bound. A test
// without items gets its testname row but no item table.
void writeContent(const Database& db, const Content& content) {
    auto addTest = db.prepare(
        "INSERT INTO testname (id, 测试名, 内容说明, 指导说明, 评分标准, 改进指导, caterXY) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& test : content.tests) {
        addTest.bind(1, test.id)
            .bind(2, test.name)
            .bind(3, test.description)
            .bind(4, test.instructions)
            .bind(5, test.standardHtml)
            .bind(6, test.guidance);
        // An empty caterXY is stored as NULL rather than as an empty string.
        if (test.secondOrderHtml.empty())
            addTest.bindNull(7);
        else
            addTest.bind(7, test.secondOrderHtml);
        addTest.run();
        addTest.reset();

        if (test.items.empty()) continue;
        schema::createItemTable(db, test.id, schema::ItemTableKind::Questionnaire);
        auto addItem = db.prepare("INSERT INTO \"" + test.id +
                                  "\" (题目, A, B, C, D, E, 二级说明, tp) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto& item : test.items) {
            int column = 1;
            for (const std::string* value : {&item.text, &item.a, &item.b, &item.c, &item.d,
                                             &item.e, &item.secondLine, &item.key}) {
                // Empty option, 二级说明 and tp values become NULL. The item text is required, so it
                // is always bound as text.
                if (value->empty() && value != &item.text)
                    addItem.bindNull(column++);
                else
                    addItem.bind(column++, *value);
            }
            addItem.run();
            addItem.reset();
        }
    }

    auto addText = db.prepare("INSERT INTO xuyan (fff, xuyan) VALUES (?, ?)");
    // std::map visits keys in string order, so category rows are inserted "0", "1", … before the
    // preface row keyed "xuyan".
    for (const auto& [key, text] : content.categoryTexts) {
        addText.bind(1, key).bind(2, text).run();
        addText.reset();
    }
    addText.bind(1, "xuyan").bind(2, content.prefaceHtml).run();
}

}  // namespace

std::string markdownToHtml(const std::string& markdown) {
    // GitHub-flavoured Markdown for its pipe tables, which the scoring standards use for bands.
    cmark_gfm_core_extensions_ensure_registered();
    cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
    cmark_parser_attach_syntax_extension(parser, cmark_find_syntax_extension("table"));
    cmark_parser_feed(parser, markdown.data(), markdown.size());
    cmark_node* document = cmark_parser_finish(parser);
    // The rendered string belongs to the caller and is released with free once copied.
    char* html = cmark_render_html(document, CMARK_OPT_DEFAULT,
                                   cmark_parser_get_syntax_extensions(parser));
    std::string result(html);
    std::free(html);
    cmark_node_free(document);
    cmark_parser_free(parser);
    while (!result.empty() && result.back() == '\n') result.pop_back();
    // The program's text views draw table rules only when the table asks for them.
    const std::string plainTable = "<table>";
    // Each pass searches again from the start. This ends because the replacement text no longer
    // contains the exact "<table>".
    for (size_t at; (at = result.find(plainTable)) != std::string::npos;)
        result.replace(at, plainTable.size(),
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">");
    return result;
}

// The content is fully read and checked first. Any stale ".partial" file is removed, the new
// database is built under that name, and on failure it is removed and the error rethrown. Only a
// completed build is renamed to outFile.
void buildDatabase(const fs::path& contentDir, const fs::path& outFile, const std::string& key) {
    Content content = readContent(contentDir);

    fs::create_directories(outFile.parent_path());
    fs::path partial = outFile;
    partial += ".partial";
    fs::remove(partial);
    try {
        Database db = Database::open(partial.string(), key, Database::Mode::Create);
        schema::upgrade(db);
        // All inserts run in one transaction, so a failure part-way through commits none of them.
        db.transaction([&] { writeContent(db, content); });
    } catch (...) {
        fs::remove(partial);
        throw;
    }
    fs::rename(partial, outFile);

    // The About texts are read as files from the database's folder.
    for (const auto& file : content.aboutFiles)
        fs::copy_file(file, outFile.parent_path() / file.filename(),
                      fs::copy_options::overwrite_existing);
}

}  // namespace xj::content
