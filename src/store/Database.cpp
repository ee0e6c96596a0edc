/*
 * Wraps an SQLCipher connection and its prepared statements in move-only owners that release their
 * SQLite handles on destruction and turn every failing result code into a StoreError.
 * Database::open opens the file, applies the key and page size, then reads the schema to prove the
 * key before returning. Callers get Statement objects from prepare: they bind parameters by index
 * in chained calls, step rows with next or drain them with run, and read columns of the current
 * row. exec is prepare plus run for statements whose rows are not needed.
 */
#include "store/Database.h"

#include <sqlite3.h>

#include <filesystem>

namespace xj {

namespace {

// SQLCipher 3 defaults to 1 KiB pages; 4 KiB pages make scans about twice as fast. The page size
// is part of the file format, so the builder and every reader must agree on it.
constexpr std::string_view kCipherPageSize = "PRAGMA cipher_page_size = 4096";

// A null handle means sqlite3_open_v2 could not even allocate a connection, so there is no message
// to ask for.
std::string describe(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : m_db(db) {
    // The explicit byte length lets a string_view that is not NUL-terminated be passed as SQL.
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

// Finalizing a null statement is a no-op in SQLite, which is what a moved-from Statement relies
// on.
Statement::~Statement() { sqlite3_finalize(m_stmt); }

// The source is left with a null statement so its destructor finalizes nothing.
Statement::Statement(Statement&& other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt) {
    other.m_stmt = nullptr;
}

void Statement::fail(int code) const {
    // Combines the connection's latest message with the generic text for the result code.
    throw StoreError(describe(m_db) + " (" + sqlite3_errstr(code) + ")");
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away as soon as
    // bind returns.
    int rc = sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()),
                               SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
    int rc = sqlite3_bind_int64(m_stmt, index, number);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

Statement& Statement::bindBlob(int index, const std::vector<unsigned char>& bytes) {
    int rc = sqlite3_bind_blob(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()),
                               SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

Statement& Statement::bindNull(int index) {
    int rc = sqlite3_bind_null(m_stmt, index);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

// Any code other than ROW or DONE throws; fail never returns, so no value is needed after it.
bool Statement::next() {
    int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(rc);
}

// Any rows are stepped through and discarded, which is how exec makes SQLite read pages.
void Statement::run() {
    while (next()) {
    }
}

void Statement::reset() {
    // Rewinds the statement and sets every parameter back to NULL, so a reuse must bind all
    // parameters again.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const { return sqlite3_column_count(m_stmt); }

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(m_stmt, column);
    return name ? name : "";
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

// A NULL column yields a null pointer and reads as an empty string; the length comes from
// column_bytes, so embedded NUL bytes are kept.
std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(m_stmt, column);
    if (!bytes) return {};
    return std::string(reinterpret_cast<const char*>(bytes),
                       static_cast<size_t>(sqlite3_column_bytes(m_stmt, column)));
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

std::vector<unsigned char> Statement::blob(int column) const {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(m_stmt, column));
    // Both a NULL value and a zero-length blob come back as an empty vector.
    if (!bytes) return {};
    return {bytes, bytes + sqlite3_column_bytes(m_stmt, column)};
}

Database Database::open(const std::string& path, const std::string& key, Mode mode) {
    namespace fs = std::filesystem;
    // Only OpenExisting checks for the file up front, so a missing file gets a message naming it
    // instead of SQLite's generic error.
    if (mode == Mode::OpenExisting && !fs::is_regular_file(path))
        throw StoreError("找不到数据库文件：" + path);

    int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // The handle is wrapped before rc is checked because sqlite3_open_v2 can return a handle even
    // on failure; the throw below then closes it through ~Database.
    Database db(raw, path);
    if (rc != SQLITE_OK)
        throw StoreError("无法打开数据库文件：" + path + "（" + describe(raw) + "）");

    // The key has to be applied before anything reads the file.
    rc = sqlite3_key(raw, key.data(), static_cast<int>(key.size()));
    if (rc != SQLITE_OK)
        throw StoreError("无法打开数据库文件：" + path + "（" + describe(raw) + "）");
    try {
        db.exec(kCipherPageSize);
        // The key is only checked when the first page is read.
        db.exec("SELECT count(*) FROM sqlite_master");
    } catch (const StoreError&) {
        throw StoreError("数据库文件已损坏，或数据库密钥不对，无法读取：" + path);
    }
    return db;
}

Database::~Database() { sqlite3_close_v2(m_db); }

Database::Database(Database&& other) noexcept
    : m_db(other.m_db), m_path(std::move(other.m_path)) {
    other.m_db = nullptr;
}

// The connection already held is closed before the other's is taken over, and the source is left
// null.
Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(m_db);
        m_db = other.m_db;
        m_path = std::move(other.m_path);
        other.m_db = nullptr;
    }
    return *this;
}

Statement Database::prepare(std::string_view sql) const { return Statement(m_db, sql); }

// Each call prepares a new statement, which is finalized when the temporary is destroyed at the
// end of the expression.
void Database::exec(std::string_view sql) const { Statement(m_db, sql).run(); }

}  // namespace xj
