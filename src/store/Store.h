#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Database.h"

namespace xj {

struct TesterProfile {
    std::string name;
    std::string sex;        // "男" or "女"
    std::string household;  // "城市" or "农村"
    std::string birthDate;  // "yyyy-MM-dd"
};

struct TestNameRow {
    std::string id;
    std::string name;
};

struct TestTexts {
    std::string name;
    std::string description;   // 内容说明, plain
    std::string instructions;  // 指导说明, plain
    std::string standard;      // 评分标准, HTML or plain
    std::string guidance;      // 改进指导, plain
    std::string secondOrder;   // caterXY, HTML or plain
};

// One item of a questionnaire as stored: the question, per-item options, the second line and the
// key text. Absent columns read as empty.
struct ItemRow {
    std::string text;
    std::array<std::string, 5> options;  // columns A … E
    std::string secondLine;               // 二级说明
    std::string key;                      // tp
};

struct SavedResult {
    std::string name;
    std::string testId;
    std::string savedAt;  // "yyyy-MM-dd HH:mm:ss"
    std::string resultText;
    std::string testName;  // filled by listResults from testname
};

// The program's one way into its database: every statement lives here, once, with bound values.
class Store {
public:
    // Opens the existing file with the key and brings its layout up to date.
    static Store open(const std::string& path, const std::string& key);
    explicit Store(Database db) : m_db(std::move(db)) {}

    const Database& database() const { return m_db; }

    std::optional<TesterProfile> loadProfile() const;
    // Adds the row when there is none, else changes the first row.
    void saveProfile(const TesterProfile& profile) const;
    void clearProfile() const;

    // Throws StoreError when table pwd holds no row.
    std::string queryPasswordHash() const;
    void setQueryPasswordHash(const std::string& hash) const;

    std::vector<TestNameRow> testNames() const;  // by id
    std::optional<std::string> testDescription(std::string_view testName) const;
    std::optional<TestTexts> testTexts(std::string_view testId) const;
    std::optional<std::string> categoryText(int category) const;
    std::optional<std::string> prefaceText() const;

    // A questionnaire's items in item order; nullopt when the test has no item table.
    std::optional<std::vector<ItemRow>> loadItems(std::string_view testId) const;
    // The key texts (column tp) of a test's items in item order; nullopt when the test has no
    // item table.
    std::optional<std::vector<std::string>> itemKeys(std::string_view testId) const;
    // The 16PF norm rows (factor, norm text) for "男" or "女", in stored order.
    std::vector<std::pair<std::string, std::string>> norms16pf(std::string_view sex) const;
    // The IQ of a raw score in one age column of an IQ norm table; nullopt when no row holds it.
    // Throws StoreError for a table or column that is not an IQ norm column.
    std::optional<int> normIq(std::string_view table, int ageColumn, int rawScore) const;

    void saveResult(const SavedResult& result) const;
    // Rows whose test has a testname row, in stored order; all tests when testId is empty.
    std::vector<SavedResult> listResults(std::optional<std::string_view> testId) const;
    bool hasResult(std::string_view savedAt, std::string_view name) const;
    // Removes every row of that tester, test and second; returns how many went.
    int deleteResult(std::string_view name, std::string_view testId,
                     std::string_view savedAt) const;
    void clearResults() const;

private:
    bool hasItemTable(std::string_view testId) const;
    std::optional<std::string> singleText(std::string_view sql, std::string_view value) const;

    Database m_db;
};

}  // namespace xj
