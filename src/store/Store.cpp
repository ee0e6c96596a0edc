/*
 * Implements Store on top of one Database, covering the tester profile, the query password hash,
 * test texts, item tables, norm tables and saved results. Each method prepares its statement,
 * binds its values and reads rows through Statement. Methods that read and then write run inside
 * Database::transaction so both steps apply together. Table names cannot be bound, so they are
 * built only from catalogue ids or from fixed lists that are checked first.
 */
#include "store/Store.h"

#include <sqlite3.h>

#include "catalogue/Catalogue.h"
#include "store/Schema.h"

#include <algorithm>

namespace xj {

Store Store::open(const std::string& path, const std::string& key) {
    // OpenExisting makes a missing file throw instead of creating an empty one, and upgrade runs
    // before any query so the tables exist at kCurrentVersion.
    Store store(Database::open(path, key, Database::Mode::OpenExisting));
    schema::upgrade(store.m_db);
    return store;
}

std::optional<TesterProfile> Store::loadProfile() const {
    auto query = m_db.prepare("SELECT 姓名, 性别, 城乡, 出生日期 FROM userinfo LIMIT 1");
    // No row yields nullopt; NULL columns read as empty strings.
    if (!query.next()) return std::nullopt;
    return TesterProfile{query.text(0), query.text(1), query.text(2), query.text(3)};
}

void Store::saveProfile(const TesterProfile& profile) const {
    // The lookup and the write share a transaction, so an empty table gains exactly one row and
    // later saves change that row.
    m_db.transaction([&] {
        auto first = m_db.prepare("SELECT rowid FROM userinfo LIMIT 1");
        if (first.next()) {
            m_db.prepare("UPDATE userinfo SET 姓名 = ?, 性别 = ?, 城乡 = ?, 出生日期 = ? "
                         "WHERE rowid = ?")
                .bind(1, profile.name)
                .bind(2, profile.sex)
                .bind(3, profile.household)
                .bind(4, profile.birthDate)
                .bind(5, first.integer(0))
                .run();
        } else {
            m_db.prepare("INSERT INTO userinfo (姓名, 性别, 城乡, 出生日期) VALUES (?, ?, ?, ?)")
                .bind(1, profile.name)
                .bind(2, profile.sex)
                .bind(3, profile.household)
                .bind(4, profile.birthDate)
                .run();
        }
    });
}

void Store::clearProfile() const { m_db.exec("DELETE FROM userinfo"); }

std::string Store::queryPasswordHash() const {
    auto query = m_db.prepare("SELECT pwd FROM pwd LIMIT 1");
    if (!query.next()) throw StoreError("数据库中缺少查询密码记录（表 pwd 为空）");
    return query.text(0);
}

void Store::setQueryPasswordHash(const std::string& hash) const {
    m_db.transaction([&] {
        // Targeting the lowest rowid changes just one row, even when the table holds several.
        m_db.prepare("UPDATE pwd SET pwd = ? WHERE rowid = (SELECT min(rowid) FROM pwd)")
            .bind(1, hash)
            .run();
        // sqlite3_changes counts the rows changed by the last statement; zero means the table is
        // empty, and throwing here rolls the transaction back.
        if (sqlite3_changes(m_db.handle()) == 0)
            throw StoreError("数据库中缺少查询密码记录（表 pwd 为空）");
    });
}

std::vector<TestNameRow> Store::testNames() const {
    std::vector<TestNameRow> rows;
    auto query = m_db.prepare("SELECT id, 测试名 FROM testname ORDER BY id");
    while (query.next()) rows.push_back({query.text(0), query.text(1)});
    return rows;
}

std::optional<std::string> Store::singleText(std::string_view sql, std::string_view value) const {
    // Binds value as parameter 1 and returns the first column of the first row: nullopt when no
    // row matches, an empty string when the column is NULL.
    auto query = m_db.prepare(sql);
    query.bind(1, value);
    if (!query.next()) return std::nullopt;
    return query.text(0);
}

std::optional<std::string> Store::testDescription(std::string_view testName) const {
    return singleText("SELECT 内容说明 FROM testname WHERE 测试名 = ?", testName);
}

std::optional<TestTexts> Store::testTexts(std::string_view testId) const {
    auto query = m_db.prepare(
        "SELECT 测试名, 内容说明, 指导说明, 评分标准, 改进指导, caterXY FROM testname "
        "WHERE id = ?");
    query.bind(1, testId);
    if (!query.next()) return std::nullopt;
    return TestTexts{query.text(0), query.text(1), query.text(2),
                     query.text(3), query.text(4), query.text(5)};
}

std::optional<std::string> Store::categoryText(int category) const {
    // The category number becomes the key text (3 becomes "3") in the same xuyan table where the
    // preface is kept under "xuyan".
    return singleText("SELECT xuyan FROM xuyan WHERE fff = ?", std::to_string(category));
}

std::optional<std::string> Store::prefaceText() const {
    return singleText("SELECT xuyan FROM xuyan WHERE fff = ?", "xuyan");
}

bool Store::hasItemTable(std::string_view testId) const {
    // An id outside the catalogue counts as having no table, without any query being run.
    if (!findTestById(testId)) return false;
    auto exists = m_db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    exists.bind(1, testId);
    return exists.next();
}

std::optional<std::vector<ItemRow>> Store::loadItems(std::string_view testId) const {
    if (!hasItemTable(testId)) return std::nullopt;
    // The id comes from the catalogue, so it is safe as a table name.
    auto query = m_db.prepare("SELECT 题目, A, B, C, D, E, 二级说明, tp FROM \"" +
                              std::string(testId) + "\" ORDER BY rowid");
    std::vector<ItemRow> items;
    while (query.next()) {
        ItemRow item;
        item.text = query.text(0);
        // Columns A to E sit at result indexes 1 to 5.
        for (int k = 0; k < 5; ++k) item.options[size_t(k)] = query.text(k + 1);
        item.secondLine = query.text(6);
        item.key = query.text(7);
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<std::vector<std::string>> Store::itemKeys(std::string_view testId) const {
    if (!hasItemTable(testId)) return std::nullopt;
    auto query = m_db.prepare("SELECT tp FROM \"" + std::string(testId) + "\" ORDER BY rowid");
    std::vector<std::string> keys;
    while (query.next()) keys.push_back(query.text(0));
    return keys;
}

std::vector<std::pair<std::string, std::string>> Store::norms16pf(std::string_view sex) const {
    std::vector<std::pair<std::string, std::string>> rows;
    // Only these two values can reach the table name; for "女" the query reads "T16pf女大". Any other
    // value returns an empty list.
    if (sex != "男" && sex != "女") return rows;
    auto query = m_db.prepare(std::string("SELECT 因素, 得分范围 FROM \"T16pf") +
                              std::string(sex) + "大\" ORDER BY rowid");
    while (query.next()) rows.emplace_back(query.text(0), query.text(1));
    return rows;
}

std::optional<int> Store::normIq(std::string_view table, int ageColumn, int rawScore) const {
    const auto columns = schema::normAgeColumns(table);
    // normAgeColumns is empty for any table other than the three IQ tables, so an unknown table
    // also throws here, before table and column go into the SQL.
    if (std::find(columns.begin(), columns.end(), ageColumn) == columns.end())
        throw StoreError("没有这个常模列：" + std::string(table) + ".age" +
                         std::to_string(ageColumn));
    // Example: table T17, ageColumn 25 and raw score 40 return the IQ of the first stored row
    // whose age25 equals 40.
    auto query = m_db.prepare("SELECT IQ FROM " + std::string(table) + " WHERE age" +
                              std::to_string(ageColumn) + " = ? ORDER BY rowid LIMIT 1");
    query.bind(1, std::int64_t{rawScore});
    if (!query.next()) return std::nullopt;
    return static_cast<int>(query.integer(0));
}

void Store::saveResult(const SavedResult& result) const {
    m_db.prepare("INSERT INTO usersave (姓名, testID, 测试时间, 测试结果) VALUES (?, ?, ?, ?)")
        .bind(1, result.name)
        .bind(2, result.testId)
        .bind(3, result.savedAt)
        .bind(4, result.resultText)
        .run();
}

std::vector<SavedResult> Store::listResults(std::optional<std::string_view> testId) const {
    std::string sql =
        "SELECT usersave.姓名, usersave.testID, usersave.测试时间, usersave.测试结果, "
        "testname.测试名 FROM usersave INNER JOIN testname ON usersave.testID = testname.id";
    // Parameter 1 exists only when filtering, matching the bind below.
    if (testId) sql += " WHERE usersave.testID = ?";
    sql += " ORDER BY usersave.rowid";
    auto query = m_db.prepare(sql);
    if (testId) query.bind(1, *testId);
    std::vector<SavedResult> rows;
    while (query.next())
        rows.push_back(
            {query.text(0), query.text(1), query.text(2), query.text(3), query.text(4)});
    return rows;
}

bool Store::hasResult(std::string_view savedAt, std::string_view name) const {
    auto query = m_db.prepare("SELECT 1 FROM usersave WHERE 测试时间 = ? AND 姓名 = ? LIMIT 1");
    query.bind(1, savedAt).bind(2, name);
    return query.next();
}

int Store::deleteResult(std::string_view name, std::string_view testId,
                        std::string_view savedAt) const {
    m_db.prepare("DELETE FROM usersave WHERE 姓名 = ? AND testID = ? AND 测试时间 = ?")
        .bind(1, name)
        .bind(2, testId)
        .bind(3, savedAt)
        .run();
    // The count comes from this DELETE and is 0 when no row matched.
    return sqlite3_changes(m_db.handle());
}

// Removes every saved result, whatever the tester or test.
void Store::clearResults() const { m_db.exec("DELETE FROM usersave"); }

}  // namespace xj
