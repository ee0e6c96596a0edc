#include "store/Schema.h"

#include <functional>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "store/PasswordHash.h"

namespace xj::schema {

namespace {

// For "T17" this gives ", age17 INTEGER, age20 INTEGER, …, age65 INTEGER"; for any other name it
// is empty, leaving only the IQ column.
std::string ageColumns(std::string_view table) {
    std::string columns;
    for (int age : normAgeColumns(table)) columns += ", age" + std::to_string(age) + " INTEGER";
    return columns;
}

// Version 1: every table the program reads or writes. Dates are text, "yyyy-MM-dd" for a birth
// date and "yyyy-MM-dd HH:mm:ss" for the moment of saving, so they compare exactly as listed.
void createVersion1(const Database& db) {
    db.exec("CREATE TABLE pwd (pwd TEXT NOT NULL)");
    // The stored hash is of the empty text, so a new file starts out with no password.
    db.prepare("INSERT INTO pwd (pwd) VALUES (?)").bind(1, hashQueryPassword("")).run();

    db.exec("CREATE TABLE userinfo (姓名 TEXT, 性别 TEXT, 城乡 TEXT, 出生日期 TEXT)");
    db.exec(
        "CREATE TABLE testname (id TEXT PRIMARY KEY COLLATE NOCASE, 测试名 TEXT NOT NULL, "
        "内容说明 TEXT, 指导说明 TEXT, 评分标准 TEXT, 改进指导 TEXT, caterXY TEXT)");
    db.exec("CREATE TABLE usersave (姓名 TEXT, testID TEXT, 测试时间 TEXT, 测试结果 TEXT)");
    db.exec("CREATE INDEX usersave_time_name ON usersave (测试时间, 姓名)");
    db.exec("CREATE TABLE xlzx (tvkey TEXT PRIMARY KEY, title TEXT, text TEXT)");
    db.exec("CREATE TABLE xuyan (fff TEXT PRIMARY KEY, xuyan TEXT)");

    for (const char* table : {"T16", "T17", "TIQtest103"})
        db.exec(std::string("CREATE TABLE ") + table + " (IQ INTEGER" + ageColumns(table) + ")");
    db.exec("CREATE TABLE \"T16pf男大\" (因素 TEXT, 得分范围 TEXT)");
    db.exec("CREATE TABLE \"T16pf女大\" (因素 TEXT, 得分范围 TEXT)");
}

// Step k brings a file from version k to version k + 1.
const std::vector<std::function<void(const Database&)>>& steps() {
    // Index 0 holds createVersion1, so a new file at user_version 0 runs it and ends at version 1.
    static const std::vector<std::function<void(const Database&)>> all = {createVersion1};
    return all;
}

}  // namespace

std::vector<int> normAgeColumns(std::string_view table) {
    if (table == "T16") return {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    if (table == "T17") return {17, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65};
    if (table == "TIQtest103") return {9, 10, 11, 12, 13, 14, 15, 16};
    return {};
}

int version(const Database& db) {
    auto query = db.prepare("PRAGMA user_version");
    query.next();
    return static_cast<int>(query.integer(0));
}

void upgrade(const Database& db) {
    int current = version(db);
    if (current > kCurrentVersion)
        throw StoreError("数据库文件来自更新版本的程序（格式版本 " + std::to_string(current) +
                         "），本程序无法使用：" + db.path());
    // Example: current 0 with kCurrentVersion 1 runs steps()[0] once and then sets user_version to
    // 1; a file already at 1 skips the loop.
    for (int v = current; v < kCurrentVersion; ++v) {
        db.transaction([&] {
            steps()[static_cast<size_t>(v)](db);
            db.exec("PRAGMA user_version = " + std::to_string(v + 1));
        });
    }
}

void createItemTable(const Database& db, std::string_view testId, ItemTableKind kind) {
    // Table names cannot be bound, so the id is checked against the catalogue before it is placed
    // in the SQL between double quotes.
    if (!findTestById(testId))
        throw StoreError("不在测验目录中的测验编号：" + std::string(testId));
    std::string table = "\"" + std::string(testId) + "\"";
    switch (kind) {
        case ItemTableKind::Questionnaire:
            db.exec("CREATE TABLE " + table +
                    " (题目 TEXT, A TEXT, B TEXT, C TEXT, D TEXT, E TEXT, 二级说明 TEXT, tp TEXT)");
            break;
        case ItemTableKind::PictureMatrix:
            db.exec("CREATE TABLE " + table + " (题目 BLOB, tp INTEGER)");
            break;
        case ItemTableKind::PictureQuestion:
            db.exec("CREATE TABLE " + table + " (题目 BLOB, question TEXT, tp INTEGER)");
            break;
    }
}

}  // namespace xj::schema
