/*
 * Writes analytics events to an SQLite file, and mirrors calls to two services through
 * AnalyticsTee. Each logging method passes its form number to SqliteEventLog::Append, which stamps
 * the time and lets Database store the event, its parameters and the trimming of old rows in one
 * transaction. Database returns failures as text, empty meaning success; the first one makes
 * GiveUp drop the connection, and from then on a null database_ turns later logging calls into
 * no-ops.
 */
#include "platform/services/local/sqlite_event_log.h"

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/core/wall_clock.h"

namespace qb {
namespace {

constexpr int kApplicationId = 0x51425841;  // "QBXA"
constexpr int kSchemaVersion = 1;
constexpr int kScreenViewForm = 3;  // after the three LogEvent forms

// Runs only on a file found empty. A changed table therefore needs a new kSchemaVersion, or logs
// made earlier would be opened with the old tables. The key (event, position) keeps a list's order
// and lets trimming delete by event range.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, started TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, session INTEGER NOT NULL, time TEXT NOT NULL,"
    " name TEXT NOT NULL, form INTEGER NOT NULL, screen_class TEXT);"
    "CREATE TABLE IF NOT EXISTS parameters(event INTEGER NOT NULL, position INTEGER NOT NULL,"
    " name TEXT NOT NULL, integer INTEGER, real REAL, PRIMARY KEY(event, position)) WITHOUT ROWID;";

// Reads the first column of the first row as an int, so it also serves the count query. On failure
// it returns 0, which can be a real answer too; *ok tells them apart.
int ReadPragma(sqlite3* db, const char* pragma, bool* ok) {
    sqlite3_stmt* stmt = nullptr;
    int value = 0;
    *ok = sqlite3_prepare_v2(db, pragma, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW;
    if (*ok)
        value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

}  // namespace

class SqliteEventLog::Database {
public:
    // Statements go first: sqlite3_close refuses a connection that still has unfinalized ones.
    // Null pointers are accepted, so this also works after Open stopped halfway.
    ~Database() {
        for (sqlite3_stmt* stmt : {insertEvent_, insertParameter_, trimEvents_, trimParameters_})
            sqlite3_finalize(stmt);
        sqlite3_close(db_);
    }

    // Empty when open and ready to append; else why not.
    std::string Open(const std::filesystem::path& file, const std::string& started) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return db_ ? sqlite3_errmsg(db_) : "out of memory";
        // Waits up to a second for another connection's lock before a call fails as busy.
        sqlite3_busy_timeout(db_, 1000);
        bool ok = false;
        // Opening does not read the file's content, so one that is not a database shows up here,
        // at the first read.
        const int id = ReadPragma(db_, "PRAGMA application_id", &ok);
        if (!ok)
            return sqlite3_errmsg(db_);
        const int version = ReadPragma(db_, "PRAGMA user_version", &ok);
        const int tables = ReadPragma(db_, "SELECT count(*) FROM sqlite_master", &ok);
        // All three at zero means a new file. A database with tables but no application id goes to
        // the next branch and is refused before anything is written.
        if (id == 0 && version == 0 && tables == 0) {
            const std::string setUp = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                      ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
            // One transaction, so the ids and the tables appear together or not at all.
            if (std::string why = Exec(("BEGIN;" + setUp + kSchema + "COMMIT;").c_str()); !why.empty())
                return why;
        } else if (id != kApplicationId) {
            return "it is not the game's event log";
        } else if (version != kSchemaVersion) {
            return "it has schema version " + std::to_string(version) + ", not " +
                   std::to_string(kSchemaVersion);
        }
        // Comes after the identity checks because switching to write-ahead logging changes the
        // file itself.
        if (std::string why = Exec("PRAGMA journal_mode=WAL;PRAGMA synchronous=NORMAL;"); !why.empty())
            return why;
        if (!Prepare("INSERT INTO events(session, time, name, form, screen_class) VALUES(?,?,?,?,?)",
                     &insertEvent_) ||
            !Prepare("INSERT INTO parameters(event, position, name, integer, real) VALUES(?,?,?,?,?)",
                     &insertParameter_) ||
            !Prepare("DELETE FROM events WHERE id <= ?", &trimEvents_) ||
            !Prepare("DELETE FROM parameters WHERE event <= ?", &trimParameters_))
            return sqlite3_errmsg(db_);
        sqlite3_stmt* session = nullptr;
        if (!Prepare("INSERT INTO sessions(started) VALUES(?)", &session))
            return sqlite3_errmsg(db_);
        sqlite3_bind_text(session, 1, started.data(), static_cast<int>(started.size()), SQLITE_TRANSIENT);
        const bool inserted = sqlite3_step(session) == SQLITE_DONE;
        sqlite3_finalize(session);
        if (!inserted)
            return sqlite3_errmsg(db_);
        session_ = sqlite3_last_insert_rowid(db_);
        return "";
    }

    // Empty when the event and its parameters are committed; else why not.
    std::string Append(const std::string& time, std::string_view name, int form,
                       const std::vector<AnalyticsParameter>& parameters, std::string_view screenClass,
                       int64_t maxEvents) {
        if (std::string why = Exec("BEGIN"); !why.empty())
            return why;
        sqlite3_reset(insertEvent_);
        sqlite3_bind_int64(insertEvent_, 1, session_);
        sqlite3_bind_text(insertEvent_, 2, time.data(), static_cast<int>(time.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insertEvent_, 3, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insertEvent_, 4, form);
        if (form == kScreenViewForm)
            sqlite3_bind_text(insertEvent_, 5, screenClass.data(), static_cast<int>(screenClass.size()),
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(insertEvent_, 5);
        bool ok = sqlite3_step(insertEvent_) == SQLITE_DONE;
        // Stays valid for the whole loop: parameters is a WITHOUT ROWID table, so inserting into
        // it does not change the last rowid.
        const int64_t event = sqlite3_last_insert_rowid(db_);
        for (size_t i = 0; ok && i < parameters.size(); ++i) {
            const AnalyticsParameter& p = parameters[i];
            sqlite3_reset(insertParameter_);
            sqlite3_bind_int64(insertParameter_, 1, event);
            sqlite3_bind_int64(insertParameter_, 2, static_cast<int64_t>(i));
            sqlite3_bind_text(insertParameter_, 3, p.name.data(), static_cast<int>(p.name.size()),
                              SQLITE_TRANSIENT);
            if (p.type == AnalyticsParameter::Type::Integer) {
                sqlite3_bind_int64(insertParameter_, 4, p.integer);
                // sqlite3_reset keeps old bindings, so the unused column is set to null
                // explicitly; otherwise it would repeat an earlier parameter's value.
                sqlite3_bind_null(insertParameter_, 5);
            } else {
                sqlite3_bind_null(insertParameter_, 4);
                sqlite3_bind_double(insertParameter_, 5, p.real);
            }
            ok = sqlite3_step(insertParameter_) == SQLITE_DONE;
        }
        // Ids only grow, so the oldest events are those at or below the newest id less the bound.
        for (sqlite3_stmt* trim : {trimEvents_, trimParameters_}) {
            if (!ok)
                break;
            sqlite3_reset(trim);
            // With a bound of 100000, event 100001 removes ids up to 1; event 100000 gives 0,
            // which matches nothing.
            sqlite3_bind_int64(trim, 1, event - maxEvents);
            ok = sqlite3_step(trim) == SQLITE_DONE;
        }
        if (!ok) {
            // Copied before ROLLBACK, which replaces the connection's last message.
            std::string why = sqlite3_errmsg(db_);
            Exec("ROLLBACK");
            return why;
        }
        return Exec("COMMIT");
    }

private:
    bool Prepare(const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr) == SQLITE_OK;
    }
    std::string Exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK)
            return "";
        std::string why = error ? error : sqlite3_errmsg(db_);
        // SQLite allocated the message, so it is copied into why first and then released with
        // SQLite's own free, which accepts null.
        sqlite3_free(error);
        return why;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insertEvent_ = nullptr;
    sqlite3_stmt* insertParameter_ = nullptr;
    sqlite3_stmt* trimEvents_ = nullptr;
    sqlite3_stmt* trimParameters_ = nullptr;
    int64_t session_ = 0;
};

// A bound below 1 is raised to 1: with 0 the trim would delete ids up to and including the event
// just written. A failed Open does not throw; the object stays usable and drops its events.
SqliteEventLog::SqliteEventLog(std::filesystem::path file, const Engine* engine, int64_t maxEvents)
    : file_(std::move(file)), engine_(engine), maxEvents_(maxEvents < 1 ? 1 : maxEvents) {
    database_ = std::make_unique<Database>();
    if (std::string why = database_->Open(file_, IsoUtcText(ClockOf(engine_).Now())); !why.empty())
        GiveUp(why);
}

SqliteEventLog::~SqliteEventLog() = default;

// Runs at most once per log, since Append stops at a null database_ and nothing opens it again.
// Closing the connection also rolls back a transaction left open by a failed COMMIT.
void SqliteEventLog::GiveUp(const std::string& why) {
    database_.reset();
    Log::Warning("Analytics events of this run are dropped: cannot keep them in " + file_.string() + ": " +
                 why);
}

void SqliteEventLog::Append(std::string_view name, int form,
                            const std::vector<AnalyticsParameter>& parameters, std::string_view screenClass) {
    if (!database_)
        return;
    const std::string why = database_->Append(IsoUtcText(ClockOf(engine_).Now()), name, form, parameters,
                                              screenClass, maxEvents_);
    if (!why.empty())
        GiveUp(why);
}

// Forms 0 to 2 record which overload was called, so a single parameter (1) stays distinct from a
// list holding one (2).
void SqliteEventLog::LogEvent(std::string_view name) {
    Append(name, 0, {}, {});
}
void SqliteEventLog::LogEvent(std::string_view name, std::string_view parameterName, int32_t value) {
    Append(name, 1, {AnalyticsParameter::Integer(parameterName, value)}, {});
}
void SqliteEventLog::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Append(name, 2, parameters, {});
}
void SqliteEventLog::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    Append(screenName, kScreenViewForm, {}, screenClass);
}

// Each call goes to the first service, then the second, before returning. The tee holds only
// references, so both must outlive it.
void AnalyticsTee::LogEvent(std::string_view name) {
    first_.LogEvent(name);
    second_.LogEvent(name);
}
void AnalyticsTee::LogEvent(std::string_view name, std::string_view parameterName, int32_t value) {
    first_.LogEvent(name, parameterName, value);
    second_.LogEvent(name, parameterName, value);
}
void AnalyticsTee::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    first_.LogEvent(name, parameters);
    second_.LogEvent(name, parameters);
}
void AnalyticsTee::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    first_.SetCurrentScreen(screenName, screenClass);
    second_.SetCurrentScreen(screenName, screenClass);
}

}  // namespace qb
