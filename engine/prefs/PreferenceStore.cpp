#include "engine/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <array>
#include <cassert>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceError.h"

namespace engine {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw PreferenceError("preference store: " + std::string(what) + ": " + sqlite3_errmsg(db));
}

void Check(sqlite3* db, int code, std::string_view what) {
    if (code != SQLITE_OK) Fail(db, what);
}

int Length(std::string_view text) {
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw PreferenceError("preference store: text too long to store");
    return static_cast<int>(text.size());
}

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        Check(db, sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr), sql);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Get() const { return m_statement; }

  private:
    sqlite3_stmt* m_statement = nullptr;
};

// One run of a prepared statement; resetting at the end of the run keeps no lock between runs.
class Run {
  public:
    explicit Run(const Statement& statement) : m_statement(statement.Get()) {}
    ~Run() {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Run& Bind(int index, std::string_view text) {
        Check(Db(), sqlite3_bind_text(m_statement, index, text.data(), Length(text), SQLITE_TRANSIENT),
              "bind");
        return *this;
    }
    Run& Bind(int index, int value) {
        Check(Db(), sqlite3_bind_int(m_statement, index, value), "bind");
        return *this;
    }
    Run& Bind(int index, double value) {
        Check(Db(), sqlite3_bind_double(m_statement, index, value), "bind");
        return *this;
    }
    /// Steps once; true when a row is ready.
    bool Step() {
        int code = sqlite3_step(m_statement);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) Fail(Db(), sqlite3_sql(m_statement));
        return false;
    }
    sqlite3_stmt* Get() const { return m_statement; }

  private:
    sqlite3* Db() const { return sqlite3_db_handle(m_statement); }
    sqlite3_stmt* m_statement;
};

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;

// Failures that say the file or its folder cannot be written, and those that say the file is damaged.
bool IsUnwritable(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

[[noreturn]] void FailDamaged(sqlite3* db, const std::filesystem::path& file, std::string_view problem) {
    // A checkpoint at close would write the journal into the damaged file; the player's file stays as it is.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw PreferenceError("preference store: " + file.string() + " is damaged (" + std::string(problem) +
                          "); it was left as it is");
}

[[noreturn]] void FailUnwritable(const std::filesystem::path& file, std::string_view reason) {
    throw PreferenceError("preference store: cannot write " + file.string() + ": " + std::string(reason));
}

// One statement of the opening; its failure says what it means for the player's file.
void OpenStep(sqlite3* db, const std::filesystem::path& file, const char* sql, std::string_view what,
              int (*onRow)(void*, int, char**, char**) = nullptr, void* rows = nullptr) {
    int code = sqlite3_exec(db, sql, onRow, rows, nullptr);
    if (code == SQLITE_OK) return;
    if (IsDamage(code)) FailDamaged(db, file, sqlite3_errmsg(db));
    if (IsUnwritable(code)) FailUnwritable(file, sqlite3_errmsg(db));
    Fail(db, std::string(what) + " of " + file.string());
}

// The quick check's first findings; a sound file gives the one row "ok".
struct Problems {
    static constexpr int kShown = 3;
    std::string text;
    int count = 0;

    static int Collect(void* problems, int columns, char** values, char**) {
        auto& found = *static_cast<Problems*>(problems);
        if (columns < 1 || values[0] == nullptr || std::string_view(values[0]) == "ok") return 0;
        if (found.count++ >= kShown) return 0;
        if (!found.text.empty()) found.text += "; ";
        found.text += values[0];
        return 0;
    }
};

DatabaseHandle OpenChecked(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DatabaseHandle db(raw);
    if (code != SQLITE_OK) {
        std::string reason = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
        throw PreferenceError("preference store: cannot open " + file.string() + ": " + reason);
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // SQLite falls back to reading alone when the file is write-protected; a store that cannot keep the
    // player's progress is not opened.
    if (sqlite3_db_readonly(db.get(), "main") == 1) FailUnwritable(file, "the file is read-only");
    // Another process may hold the file: every statement from here on waits for it.
    Check(db.get(), sqlite3_busy_timeout(db.get(), 2000), "busy time-out");
    Problems problems;
    OpenStep(db.get(), file, "PRAGMA quick_check", "integrity check", &Problems::Collect, &problems);
    if (problems.count > 0) FailDamaged(db.get(), file, problems.text);
    // The column has no declared type, so each value keeps the kind it was stored with.
    OpenStep(db.get(), file,
             "PRAGMA journal_mode = WAL;"
             "PRAGMA synchronous = FULL;"
             "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
             "set-up");
    // Takes the write lock once, so a file or folder that refuses writes is found now, not at the first set.
    OpenStep(db.get(), file, "BEGIN IMMEDIATE; ROLLBACK;", "write check");
    return db;
}

// The store file and the journal files SQLite puts beside it, as they were before an opening.
class FilesBeside {
  public:
    explicit FilesBeside(const std::filesystem::path& file)
        : m_paths{file, file.string() + "-wal", file.string() + "-shm"} {
        std::error_code unknown;  // reads as missing, so such a file is left alone only when it was there
        for (size_t i = 0; i < m_paths.size(); ++i)
            m_existed[i] = std::filesystem::exists(m_paths[i], unknown);
    }
    /// Removes those the opening created.
    void RemoveCreated() const {
        std::error_code ignored;
        for (size_t i = 0; i < m_paths.size(); ++i)
            if (!m_existed[i]) std::filesystem::remove(m_paths[i], ignored);
    }

  private:
    std::array<std::filesystem::path, 3> m_paths;
    std::array<bool, 3> m_existed{};
};

// A store that is refused leaves its folder as it was: reading a journalled file creates its journal files.
DatabaseHandle OpenFile(const std::filesystem::path& file) {
    const FilesBeside before(file);
    try {
        return OpenChecked(file);
    } catch (...) {
        before.RemoveCreated();
        throw;
    }
}

}  // namespace

// Members are destroyed in reverse order: the statements are finalized before the connection closes.
class PreferenceStore::Database {
  public:
    explicit Database(const std::filesystem::path& file) : m_handle(OpenFile(file)) {}

    bool InTransaction() const { return sqlite3_get_autocommit(m_handle.get()) == 0; }

    DatabaseHandle m_handle;
    Statement m_get{m_handle.get(), "SELECT value FROM prefs WHERE key = ?1"};
    Statement m_set{
        m_handle.get(),
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"};
    Statement m_delete{m_handle.get(), "DELETE FROM prefs WHERE key = ?1"};
    Statement m_deleteAll{m_handle.get(), "DELETE FROM prefs"};
    Statement m_begin{m_handle.get(), "BEGIN IMMEDIATE"};
    Statement m_commit{m_handle.get(), "COMMIT"};
    Statement m_rollback{m_handle.get(), "ROLLBACK"};
};

namespace {

// The key's row, if any, for the life of the object.
class Lookup {
  public:
    Lookup(const Statement& get, std::string_view key) : m_run(get) {
        m_run.Bind(1, key);
        m_found = m_run.Step();
    }
    /// The stored value's SQLite type; SQLITE_NULL when the key is missing.
    int Type() const { return m_found ? sqlite3_column_type(m_run.Get(), 0) : SQLITE_NULL; }
    bool Found() const { return m_found; }
    sqlite3_stmt* Row() const { return m_run.Get(); }

  private:
    Run m_run;
    bool m_found = false;
};

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : m_db(std::make_unique<Database>(file)) {}

PreferenceStore::~PreferenceStore() {
    if (m_depth > 0) Log::Error("preference store closed inside a transaction; its changes are dropped");
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Lookup(m_db->m_get, key).Found();
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    Lookup found(m_db->m_get, key);
    if (found.Type() != SQLITE_INTEGER) return def;
    sqlite3_int64 value = sqlite3_column_int64(found.Row(), 0);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(value);
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    Lookup found(m_db->m_get, key);
    if (found.Type() != SQLITE_FLOAT) return def;
    return static_cast<float>(sqlite3_column_double(found.Row(), 0));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    Lookup found(m_db->m_get, key);
    if (found.Type() != SQLITE_TEXT) return std::string(def);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(found.Row(), 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(found.Row(), 0)));
}

namespace {

// A failed write inside a transaction dooms it, so a caller that swallows the error cannot commit half.
template <class Write>
void Guarded(bool inTransaction, bool& rollbackOnly, Write write) {
    try {
        write();
    } catch (...) {
        if (inTransaction) rollbackOnly = true;
        throw;
    }
}

}  // namespace

void PreferenceStore::SetInt(std::string_view key, int value) {
    Guarded(m_depth > 0, m_rollbackOnly, [&] { Run(m_db->m_set).Bind(1, key).Bind(2, value).Step(); });
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Guarded(m_depth > 0, m_rollbackOnly,
            [&] { Run(m_db->m_set).Bind(1, key).Bind(2, static_cast<double>(value)).Step(); });
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Guarded(m_depth > 0, m_rollbackOnly, [&] { Run(m_db->m_set).Bind(1, key).Bind(2, value).Step(); });
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Guarded(m_depth > 0, m_rollbackOnly, [&] { Run(m_db->m_delete).Bind(1, key).Step(); });
}

void PreferenceStore::DeleteAll() {
    Guarded(m_depth > 0, m_rollbackOnly, [&] { Run(m_db->m_deleteAll).Step(); });
}

void PreferenceStore::BeginTransaction() {
    if (m_depth == 0) {
        Run(m_db->m_begin).Step();
        m_rollbackOnly = false;
    }
    ++m_depth;
}

void PreferenceStore::CommitTransaction() {
    assert(m_depth > 0 && "commit without a transaction");
    if (m_depth == 0 || --m_depth > 0) return;
    if (m_rollbackOnly) {
        RollbackTransaction();
        throw PreferenceError("preference store: a part of the transaction failed; nothing was stored");
    }
    try {
        Run(m_db->m_commit).Step();
    } catch (...) {
        if (m_db->InTransaction()) Run(m_db->m_rollback).Step();
        throw;
    }
}

void PreferenceStore::RollbackTransaction() noexcept {
    assert(m_depth >= 0);
    if (m_depth > 1) {
        --m_depth;
        m_rollbackOnly = true;
        return;
    }
    m_depth = 0;
    m_rollbackOnly = false;
    // Some failures (disk full, I/O) already ended the transaction inside SQLite.
    if (!m_db->InTransaction()) return;
    try {
        Run(m_db->m_rollback).Step();
    } catch (const PreferenceError& error) {
        Log::Error(error.what());
    }
}

}  // namespace engine
