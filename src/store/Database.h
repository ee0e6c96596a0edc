#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace xj {

// A failure of the database, carrying a description fit to show to the user.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One prepared statement. Values are always bound, never pasted into the SQL text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, std::int64_t number);
    Statement& bindBlob(int index, const std::vector<unsigned char>& bytes);
    Statement& bindNull(int index);

    // Steps once; true while a row is available.
    bool next();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    std::string text(int column) const;
    std::int64_t integer(int column) const;
    std::vector<unsigned char> blob(int column) const;

private:
    [[noreturn]] void fail(int code) const;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// The encrypted database file. One connection, opened with the key, kept for the run.
class Database {
public:
    enum class Mode { OpenExisting, Create };

    // Opens (or with Mode::Create, creates) the file and proves the key by reading the schema.
    // Throws StoreError naming the file when it is missing, damaged or keyed differently.
    static Database open(const std::string& path, const std::string& key, Mode mode);

    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement prepare(std::string_view sql) const;
    void exec(std::string_view sql) const;
    const std::string& path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Runs work inside one transaction; rolls back and rethrows when it throws.
    template <typename Work>
    void transaction(Work&& work) const {
        exec("BEGIN");
        try {
            work();
        } catch (...) {
            exec("ROLLBACK");
            throw;
        }
        exec("COMMIT");
    }

private:
    Database(sqlite3* db, std::string path) : m_db(db), m_path(std::move(path)) {}

    sqlite3* m_db = nullptr;
    std::string m_path;
};

}  // namespace xj
