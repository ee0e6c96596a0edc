#include "ContentBuilder.h"

#include <cmark.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "catalogue/Catalogue.h"
#include "store/Schema.h"
#include "store/Store.h"

namespace xj::content {

namespace fs = std::filesystem;

namespace {

struct ItemSource {
    std::string text, a, b, c, d, e, secondLine, key;
};

struct TestSource {
    std::string id, name, description, instructions, standardHtml, guidance, secondOrderHtml;
    std::vector<ItemSource> items;
};

struct Content {
    std::vector<TestSource> tests;
    std::map<std::string, std::string> categoryTexts;
    std::string prefaceHtml;
};

[[noreturn]] void fail(const fs::path& file, const YAML::Mark& mark, const std::string& what) {
    std::string where = file.string();
    if (!mark.is_null()) where += ":" + std::to_string(mark.line + 1);
    throw ContentError(where + ": " + what);
}

YAML::Node loadYaml(const fs::path& file) {
    try {
        return YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        fail(file, e.mark, e.msg);
    }
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scalar field of a mapping; missing or empty fields stop the build when required.
std::string scalar(const YAML::Node& map, const char* key, const fs::path& file, bool required) {
    YAML::Node node = map[key];
    if (!node || node.IsNull()) {
        if (required) fail(file, map.Mark(), std::string("missing field '") + key + "'");
        return {};
    }
    if (!node.IsScalar()) fail(file, node.Mark(), std::string("'") + key + "' must be text");
    std::string value = node.as<std::string>();
    if (required && value.find_first_not_of(" \t\r\n") == std::string::npos)
        fail(file, node.Mark(), std::string("'") + key + "' is empty");
    // Block scalars keep a final newline that would show as an empty line.
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

std::vector<ItemSource> readItems(const YAML::Node& doc, const CatalogueEntry& entry,
                                  const fs::path& file) {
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
        result.push_back({scalar(item, "题目", file, true), scalar(item, "A", file, false),
                          scalar(item, "B", file, false), scalar(item, "C", file, false),
                          scalar(item, "D", file, false), scalar(item, "E", file, false),
                          scalar(item, "二级说明", file, false), scalar(item, "tp", file, false)});
    }
    return result;
}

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
    if (entry->runner == TestRunner::Questionnaire) test.items = readItems(doc, *entry, file);
    return test;
}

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
    for (int k = 0; k < kCategoryCount; ++k) {
        std::string key = std::to_string(k);
        content.categoryTexts[key] = scalar(doc, key.c_str(), categories, true);
    }
    content.prefaceHtml = markdownToHtml(readText(dir / "preface.md"));
    return content;
}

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
    for (const auto& [key, text] : content.categoryTexts) {
        addText.bind(1, key).bind(2, text).run();
        addText.reset();
    }
    addText.bind(1, "xuyan").bind(2, content.prefaceHtml).run();
}

}  // namespace

std::string markdownToHtml(const std::string& markdown) {
    char* html = cmark_markdown_to_html(markdown.data(), markdown.size(), CMARK_OPT_DEFAULT);
    std::string result(html);
    std::free(html);
    while (!result.empty() && result.back() == '\n') result.pop_back();
    return result;
}

void buildDatabase(const fs::path& contentDir, const fs::path& outFile, const std::string& key) {
    Content content = readContent(contentDir);

    fs::create_directories(outFile.parent_path());
    fs::path partial = outFile;
    partial += ".partial";
    fs::remove(partial);
    try {
        Database db = Database::open(partial.string(), key, Database::Mode::Create);
        schema::upgrade(db);
        db.transaction([&] { writeContent(db, content); });
    } catch (...) {
        fs::remove(partial);
        throw;
    }
    fs::rename(partial, outFile);
}

}  // namespace xj::content
