#include "platform/storage/sqlite_preference_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

#include "platform/core/log.h"
#include "platform/storage/file_io.h"
#include "platform/storage/write_points.h"

namespace qb {
namespace {

constexpr int kApplicationId = 0x51425850;  // "QBXP" in the database header
constexpr int kSchemaVersion = 1;

// The write-ahead log is folded into the database every few commits and cut back to a small
// size afterwards, so it never grows far beyond the database itself (a few KiB), even over a
// long session on a small disk.
constexpr const char* kJournalLimits = "PRAGMA journal_size_limit = 65536; PRAGMA wal_autocheckpoint = 16;";

// The CHECK keeps the one-row-one-value rule even for other programs that write the file.
constexpr const char* kCreateSchema = R"sql(
    CREATE TABLE IF NOT EXISTS prefs (
        key TEXT PRIMARY KEY NOT NULL,
        value NOT NULL CHECK (typeof(value) = 'text' OR
                              (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))
    ) WITHOUT ROWID;
    PRAGMA application_id = 1363302480;
    PRAGMA user_version = 1;
)sql";
static_assert(kApplicationId == 1363302480);

// ---- small RAII wrappers ------------------------------------------------------------------

class Connection {
public:
    Connection() = default;
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Returns an empty string on success, else SQLite's reason.
    std::string Open(const std::string& name, int flags) {
        const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            Close();
            return why;
        }
        sqlite3_extended_result_codes(db_, 1);
        return {};
    }
    void Close() {
        if (db_) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    sqlite3* Get() const { return db_; }
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "no connection"; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int Prepare(sqlite3* db, const char* sql) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    sqlite3_stmt* Get() const { return stmt_; }
    // Ready for the next use: forgets the last step and the bound values.
    void Reset() const {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// SQLite takes a null pointer as SQL NULL, so an empty view must still point somewhere.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// A row written by someone else may hold a REAL, a BLOB or a wide integer: no value of ours.
std::optional<PreferenceValue> ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(stmt, column);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return PreferenceValue(static_cast<std::int32_t>(value));
        }
        case SQLITE_TEXT:
            return PreferenceValue(ColumnText(stmt, column));
        default:
            return std::nullopt;
    }
}

// SQLite's reason for the last failure, with a full disk named as one (SQLite itself may only
// say "disk I/O error" when the disk fills while it writes its log or shared memory).
std::string Describe(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int system = sqlite3_system_errno(db);
    if (code == SQLITE_FULL || system == ENOSPC || system == EDQUOT)
        return ErrnoText(system == EDQUOT ? EDQUOT : ENOSPC);
    if (code == SQLITE_READONLY || system == EROFS)
        return "the file or its folder is read-only";
    std::string why = sqlite3_errmsg(db);
    if ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && system != 0)
        why += std::string(" (") + std::strerror(system) + ")";
    return why;
}

// Runs a statement that yields one integer (a pragma or a count).
bool QueryInt(sqlite3* db, const char* sql, sqlite3_int64* out, std::string* why) {
    Statement stmt;
    if (stmt.Prepare(db, sql) != SQLITE_OK || sqlite3_step(stmt.Get()) != SQLITE_ROW) {
        *why = sqlite3_errmsg(db);
        return false;
    }
    *out = sqlite3_column_int64(stmt.Get(), 0);
    return true;
}

// ---- checking a file before it is used ------------------------------------------------------

enum class Verdict { Healthy, Fresh, Damaged, Unreadable };

struct Inspection {
    Verdict verdict;
    std::string reason;
};

bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Checks integrity and that the layout is ours. Reads only.
Inspection Inspect(sqlite3* db) {
    Statement integrity;
    if (integrity.Prepare(db, "PRAGMA integrity_check") != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(db);
        return {IsDamageCode(code) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
    }
    const int rc = sqlite3_step(integrity.Get());
    if (rc != SQLITE_ROW) {
        const int code = sqlite3_extended_errcode(db);
        return {IsDamageCode(code) ? Verdict::Damaged : Verdict::Unreadable, sqlite3_errmsg(db)};
    }
    const std::string firstProblem = ColumnText(integrity.Get(), 0);
    if (firstProblem != "ok") {
        return {Verdict::Damaged, "integrity check failed: " + firstProblem};
    }

    sqlite3_int64 applicationId = 0;
    sqlite3_int64 version = 0;
    sqlite3_int64 objects = 0;
    std::string why;
    if (!QueryInt(db, "PRAGMA application_id", &applicationId, &why) ||
        !QueryInt(db, "PRAGMA user_version", &version, &why) ||
        !QueryInt(db, "SELECT count(*) FROM sqlite_master", &objects, &why)) {
        return {Verdict::Unreadable, why};
    }
    if (objects == 0 && applicationId == 0 && version == 0) {
        return {Verdict::Fresh, {}};
    }
    if (applicationId != kApplicationId) {
        return {Verdict::Damaged, "not a Quibblox preferences database"};
    }
    if (version != kSchemaVersion) {
        return {Verdict::Damaged, "unsupported preferences schema version " + std::to_string(version)};
    }

    Statement columns;
    if (columns.Prepare(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid") != SQLITE_OK) {
        return {Verdict::Unreadable, sqlite3_errmsg(db)};
    }
    std::string layout;
    while (sqlite3_step(columns.Get()) == SQLITE_ROW) {
        layout += ColumnText(columns.Get(), 0) + ",";
    }
    if (layout != "key,value,") {
        return {Verdict::Damaged, "the prefs table is missing or has unexpected columns"};
    }
    return {Verdict::Healthy, {}};
}

// SQLite URI file names need '%', '?' and '#' (and anything unusual) escaped.
std::string FileUri(const std::filesystem::path& path, bool immutable) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        absolute = path;
    }
    std::string uri = "file:";
    for (const char c : absolute.string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            uri += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
    return uri;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool HasCompanionFiles(const std::filesystem::path& file) {
    return Exists(file.string() + "-wal") || Exists(file.string() + "-journal");
}

// The read-only look at an existing file. Without a write-ahead log or journal next to it the
// file alone is the whole database, and "immutable" keeps SQLite from locking it or creating
// a -shm file. With one (left by a crash), the log must be read to see the real state, so the
// connection is an ordinary read-only one.
Inspection InspectReadOnly(const std::filesystem::path& file, bool companions) {
    Connection connection;
    const std::string failure =
        connection.Open(FileUri(file, !companions), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (!failure.empty()) {
        return {Verdict::Unreadable, failure};
    }
    return Inspect(connection.Get());
}

// Every row of a database opened read-only, into `out`. Empty, or why it failed.
std::string LoadReadOnly(const std::filesystem::path& file, bool immutable, PreferenceStore& out) {
    Connection connection;
    std::string failure = connection.Open(FileUri(file, immutable), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    if (!failure.empty())
        return failure;
    Statement all;
    if (all.Prepare(connection.Get(), "SELECT key, value FROM prefs") != SQLITE_OK)
        return Describe(connection.Get());
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(all.Get())) == SQLITE_ROW) {
        if (const std::optional<PreferenceValue> value = ColumnValue(all.Get(), 1))
            out.Set(ColumnText(all.Get(), 0), *value);
    }
    return rc == SQLITE_DONE ? std::string() : Describe(connection.Get());
}

// False when writing at `path` is refused for good: a read-only mount or no permission.
bool Writable(const std::filesystem::path& path) {
    if (::access(path.c_str(), W_OK) == 0)
        return true;
    return errno != EROFS && errno != EACCES && errno != EPERM;
}

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

}  // namespace

// ---- the open database ------------------------------------------------------------------------

class SqlitePreferenceStore::Database {
public:
    // Opens for writing. `checked` is what the read-only look found (Healthy or Fresh), or
    // nothing when the file must be checked on this connection first. Empty on success, else
    // the reason (and `*damaged` tells whether the file itself is bad).
    std::string Open(const std::filesystem::path& file, std::optional<Verdict> checked, bool* damaged) {
        *damaged = false;
        std::string failure = connection_.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!failure.empty()) {
            return failure;
        }
        sqlite3* db = connection_.Get();
        sqlite3_busy_timeout(db, 2000);
        if (!checked) {
            // Only after a crash: SQLite has just replayed its journal; check the result.
            const Inspection inspection = Inspect(db);
            if (inspection.verdict == Verdict::Damaged || inspection.verdict == Verdict::Unreadable) {
                *damaged = inspection.verdict == Verdict::Damaged;
                connection_.Close();
                return inspection.reason;
            }
            checked = inspection.verdict;
        }
        if (sqlite3_db_readonly(db, "main") == 1) {
            connection_.Close();
            return "the file or its folder is read-only";
        }
        // One fsync per commit, and readers never wait for a writer.
        if (!Exec("PRAGMA journal_mode = WAL") || !Exec("PRAGMA synchronous = FULL") ||
            !Exec(kJournalLimits)) {
            return Describe(db);
        }
        if (*checked == Verdict::Fresh) {
            if (!Exec("BEGIN IMMEDIATE")) {
                return connection_.Error();
            }
            if (!Exec(kCreateSchema) || !Exec("COMMIT")) {
                std::string why = connection_.Error();
                Exec("ROLLBACK");
                return why;
            }
        }
        const bool prepared =
            select_.Prepare(db, "SELECT value FROM prefs WHERE key = ?1") == SQLITE_OK &&
            upsert_.Prepare(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)") == SQLITE_OK &&
            erase_.Prepare(db, "DELETE FROM prefs WHERE key = ?1") == SQLITE_OK &&
            eraseAll_.Prepare(db, "DELETE FROM prefs") == SQLITE_OK &&
            all_.Prepare(db, "SELECT key, value FROM prefs ORDER BY key") == SQLITE_OK;
        if (!prepared) {
            return connection_.Error();
        }
        return {};
    }

    // Lookups answer through `found`; false means SQLite failed and Error() says why.
    bool Load(std::string_view key, std::optional<PreferenceValue>* found) const {
        sqlite3_stmt* stmt = select_.Get();
        BindText(stmt, 1, key);
        const int rc = sqlite3_step(stmt);
        NoteFailure(rc, SQLITE_ROW);
        if (rc == SQLITE_ROW) {
            *found = ColumnValue(stmt, 0);
        } else {
            found->reset();
        }
        select_.Reset();
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    bool Store(std::string_view key, const PreferenceValue& value) const {
        sqlite3_stmt* stmt = upsert_.Get();
        BindText(stmt, 1, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(stmt, 2, *number);
        } else {
            BindText(stmt, 2, std::get<std::string>(value));
        }
        return StepDone(upsert_);
    }

    bool Erase(std::string_view key) const {
        BindText(erase_.Get(), 1, key);
        return StepDone(erase_);
    }

    bool EraseAll() const { return StepDone(eraseAll_); }

    // Every readable entry in key order; false if SQLite stopped early.
    bool ForEach(
        const std::function<void(std::string_view, const std::optional<PreferenceValue>&)>& visit) const {
        sqlite3_stmt* stmt = all_.Get();
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            visit(ColumnText(stmt, 0), ColumnValue(stmt, 1));
        }
        NoteFailure(rc, SQLITE_DONE);
        all_.Reset();
        return rc == SQLITE_DONE;
    }

    // A group of writes: BEGIN IMMEDIATE takes the write lock up front, so the commit cannot
    // fail on a lock after the game has moved on.
    bool Begin() { return Note(Exec("BEGIN IMMEDIATE")); }
    bool Commit() { return Note(Exec("COMMIT")); }
    void Rollback() {
        if (sqlite3_get_autocommit(connection_.Get()) == 0)
            Exec("ROLLBACK");
    }
    // Folds the write-ahead log into the database and truncates it.
    bool Checkpoint() { return Note(Exec("PRAGMA wal_checkpoint(TRUNCATE)")); }

    // Why the last failed call failed, in SQLite's words (a full disk said plainly).
    std::string Error() const { return lastError_.empty() ? Describe(connection_.Get()) : lastError_; }

private:
    bool Exec(const char* sql) {
        return sqlite3_exec(connection_.Get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    bool Note(bool ok) const {
        lastError_ = ok ? std::string() : Describe(connection_.Get());
        return ok;
    }

    bool StepDone(const Statement& statement) const {
        const int rc = sqlite3_step(statement.Get());
        NoteFailure(rc, SQLITE_DONE);
        statement.Reset();
        return rc == SQLITE_DONE;
    }

    // Keeps the message before the statement is reset.
    void NoteFailure(int rc, int expected) const {
        lastError_ = (rc == expected || rc == SQLITE_ROW || rc == SQLITE_DONE) ? std::string()
                                                                               : Describe(connection_.Get());
    }

    // Statements are finalized before the connection closes (members die in reverse order).
    Connection connection_;
    Statement select_;
    Statement upsert_;
    Statement erase_;
    Statement eraseAll_;
    Statement all_;
    mutable std::string lastError_;
};

// ---- the store ------------------------------------------------------------------------------

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    const std::string name = file_.string();
    const bool existed = Exists(file_);
    bool companions = existed && HasCompanionFiles(file_);
    const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
    const bool readOnly = !Writable(folder) || (existed && !Writable(file_));

    std::optional<Verdict> checked = Verdict::Fresh;  // no file yet
    if (existed) {
        Inspection inspection = InspectReadOnly(file_, companions);
        if (readOnly && companions && inspection.verdict == Verdict::Unreadable) {
            // Reading the log needs a shared-memory file that a read-only folder cannot take:
            // the database alone is the state of its last checkpoint, the best there is.
            companions = false;
            inspection = InspectReadOnly(file_, companions);
        }
        if (inspection.verdict == Verdict::Damaged) {
            Log::Error("Preferences file " + name + " is damaged (" + inspection.reason +
                       "); using defaults for this run and leaving the file untouched");
            unsaved_ = "the preferences file is damaged";
            return;
        }
        if (inspection.verdict == Verdict::Unreadable) {
            if (!companions || readOnly) {
                Log::Error("Preferences file " + name + " cannot be read (" + inspection.reason +
                           "); using defaults for this run and leaving the file untouched");
                unsaved_ = "the preferences file cannot be read";
                return;
            }
            // A crash left a journal that a read-only connection may not replay: let the
            // writing connection recover it, then check again before anything is written.
            checked.reset();
        } else {
            checked = inspection.verdict;
        }
    }

    if (readOnly) {
        const std::string loaded = existed ? LoadReadOnly(file_, !companions, memory_) : std::string();
        Log::Error("Progress will not be saved: the data directory " + folder.string() + " is read-only" +
                   (loaded.empty() ? std::string(existed ? "; showing the progress stored there" : "")
                                   : "; its preferences cannot be read either (" + loaded + ")"));
        unsaved_ = "the data directory is read-only";
        return;
    }

    auto database = std::make_unique<Database>();
    bool damaged = false;
    const std::string failure = database->Open(file_, checked, &damaged);
    if (!failure.empty()) {
        // The file itself is sound (it passed the check): show what it holds.
        const std::string loaded =
            existed && !damaged ? LoadReadOnly(file_, !companions, memory_) : std::string("nothing to show");
        Log::Error("Preferences file " + name + (damaged ? " is damaged (" : " cannot be opened (") +
                   failure + "); " +
                   (loaded.empty() ? "showing the progress it holds, but " : "using defaults and ") +
                   "nothing will be saved this run" + (existed ? "; the file is left untouched" : ""));
        unsaved_ = damaged ? "the preferences file is damaged" : failure;
        return;
    }
    database_ = std::move(database);
    Compact();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::ApplyToMemory(const GroupWrite& write) const {
    switch (write.kind) {
        case GroupWrite::Kind::Set:
            memory_.Set(write.key, *write.value);
            dirty_.insert(write.key);
            break;
        case GroupWrite::Kind::Erase:
            memory_.DeleteKey(write.key);
            dirty_.insert(write.key);
            break;
        case GroupWrite::Kind::EraseAll:
            memory_.DeleteAll();
            dirty_.clear();
            dirtyAll_ = true;
            break;
    }
}

void SqlitePreferenceStore::CopyCommittedToMemory() const {
    memory_.DeleteAll();
    const bool complete =
        database_->ForEach([this](std::string_view key, const std::optional<PreferenceValue>& value) {
            if (value) {
                memory_.Set(key, *value);
            }
        });
    for (const GroupWrite& write : groupWrites_)
        ApplyToMemory(write);
    if (!complete)
        database_.reset();  // what cannot be read back cannot be caught up with either
}

void SqlitePreferenceStore::FallBackToMemory(const std::string& why) const {
    Log::Error("Preferences file " + file_.string() + ": " + why +
               "; from now on preferences are kept in memory for this run only");
    database_->Rollback();
    CopyCommittedToMemory();
    database_.reset();
    unsaved_ = why;
}

void SqlitePreferenceStore::FallBehind(const std::string& why, const std::string& reason) {
    Log::Error("Preferences file " + file_.string() + ": " + why +
               "; keeping preferences in memory and saving them as soon as the disk takes them again");
    database_->Rollback();
    CopyCommittedToMemory();
    behind_ = database_ != nullptr;
    unsaved_ = reason;
}

void SqlitePreferenceStore::CatchUp() {
    if (!database_ || !behind_ || InTransaction())
        return;
    BeforeDataWrite();
    bool saved = database_->Begin();
    if (saved && dirtyAll_) {
        saved = database_->EraseAll();
        for (const std::string& key : memory_.Keys())
            dirty_.insert(key);
    }
    for (auto it = dirty_.begin(); saved && it != dirty_.end(); ++it) {
        const std::optional<PreferenceValue> value = memory_.Find(*it);
        saved = value ? database_->Store(*it, *value) : database_->Erase(*it);
    }
    saved = saved && database_->Commit();
    if (!saved) {
        database_->Rollback();
        unsaved_ = database_->Error();
        return;
    }
    behind_ = false;
    dirty_.clear();
    dirtyAll_ = false;
    memory_.DeleteAll();
    unsaved_.clear();
    Log::Info("Preferences file " + file_.string() + ": saved again");
}

bool SqlitePreferenceStore::Writing() const {
    return database_ != nullptr && !behind_;
}

void SqlitePreferenceStore::Write(GroupWrite write) {
    if (Writing()) {
        if (!InTransaction())
            BeforeDataWrite();
        bool done = false;
        switch (write.kind) {
            case GroupWrite::Kind::Set:
                done = database_->Store(write.key, *write.value);
                break;
            case GroupWrite::Kind::Erase:
                done = database_->Erase(write.key);
                break;
            case GroupWrite::Kind::EraseAll:
                done = database_->EraseAll();
                break;
        }
        if (done) {
            if (InTransaction())
                groupWrites_.push_back(std::move(write));
            return;
        }
        const std::string reason = database_->Error();
        const std::string what = write.kind == GroupWrite::Kind::Set ? "cannot save " + Quoted(write.key)
                                 : write.kind == GroupWrite::Kind::Erase
                                     ? "cannot delete " + Quoted(write.key)
                                     : std::string("cannot delete all keys");
        FallBehind(what + " (" + reason + ")", reason);
    }
    ApplyToMemory(write);
    if (!InTransaction())
        CatchUp();
}

std::optional<PreferenceValue> SqlitePreferenceStore::Load(std::string_view key) const {
    if (Writing()) {
        std::optional<PreferenceValue> found;
        if (database_->Load(key, &found)) {
            return found;
        }
        FallBackToMemory("cannot read " + Quoted(key) + " (" + database_->Error() + ")");
    }
    return memory_.Find(key);
}

void SqlitePreferenceStore::Store(std::string_view key, const PreferenceValue& value) {
    Write({GroupWrite::Kind::Set, std::string(key), value});
}

void SqlitePreferenceStore::Erase(std::string_view key) {
    Write({GroupWrite::Kind::Erase, std::string(key), std::nullopt});
}

void SqlitePreferenceStore::EraseAll() {
    Write({GroupWrite::Kind::EraseAll, {}, std::nullopt});
}

void SqlitePreferenceStore::BeginGroup() {
    groupWrites_.clear();
    if (Writing() && !database_->Begin())
        FallBehind("cannot start saving (" + database_->Error() + ")", database_->Error());
}

void SqlitePreferenceStore::EndGroup() {
    if (Writing()) {
        BeforeDataWrite();
        if (!database_->Commit()) {
            const std::string reason = database_->Error();
            FallBehind("cannot save (" + reason + ")", reason);
        }
    }
    groupWrites_.clear();
    CatchUp();
}

// Each write has already been committed with a full sync; only a backlog may be pending.
void SqlitePreferenceStore::Sync() {
    CatchUp();
}

void SqlitePreferenceStore::Compact() {
    CatchUp();
    if (!Writing() || InTransaction())
        return;
    BeforeDataWrite();
    if (!database_->Checkpoint())
        Log::Warning("Preferences file " + file_.string() + ": cannot fold its log in (" +
                     database_->Error() + "); trying again later");
}

std::string SqlitePreferenceStore::WhyUnsaved() const {
    return unsaved_;
}

std::vector<std::string> SqlitePreferenceStore::AllKeys() const {
    if (Writing()) {
        std::vector<std::string> keys;
        const bool complete =
            database_->ForEach([&keys](std::string_view key, const std::optional<PreferenceValue>& value) {
                if (value) {
                    keys.emplace_back(key);
                }
            });
        if (complete) {
            return keys;
        }
        FallBackToMemory("cannot list keys (" + database_->Error() + ")");
    }
    return memory_.Keys();
}

}  // namespace qb
