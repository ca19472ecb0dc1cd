/*
 * Provides sign-in and leaderboards on the local machine. Authenticate() and Initialize() leave
 * their work to messages posted to the queue, which carry the callbacks. Scores go to an SQLite
 * file that Opened() opens on the first SubmitScore() or Top(), and both reuse statements prepared
 * at that moment. If opening fails, the object remembers it, drops scores and returns empty lists.
 */
#include "platform/services/local/local_game_services.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/services/service_event_queue.h"

namespace qb {

std::string LocalPlayerName(const std::string& configured) {
    if (!configured.empty())
        return configured;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_name && *account->pw_name)
        return account->pw_name;
    return "Player";
}

LocalGameServices::LocalGameServices(ServiceEventQueue& queue, std::string playerName)
    : queue_(queue), name_(std::move(playerName)) {}

LocalGameServices::~LocalGameServices() {
    // Posted messages capture this, so none of them may run once the object is gone.
    queue_.Forget(this);
}

void LocalGameServices::Authenticate(SignInInteractivity, std::function<void(SignInStatus status)> done) {
    // The prompt mode is ignored and the outcome is Success; signedIn_ changes inside the message,
    // before done runs, not during the call.
    queue_.Post(this, [this, done = std::move(done)] {
        signedIn_ = true;
        if (done)
            done(SignInStatus::Success);
    });
}

class LocalCloudServices::Database {
public:
    ~Database() {
        // Statements go first: sqlite3_close() refuses a connection that still has some. These
        // calls accept null, so a half-finished Open() is cleaned up here too.
        sqlite3_finalize(insert_);
        sqlite3_finalize(top_);
        sqlite3_close(db_);
    }
    std::string Open(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK)
            return db_ ? sqlite3_errmsg(db_) : "out of memory";
        const char* schema =
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT "
            "NULL,"
            " time TEXT NOT NULL, UNIQUE(board, player, score));";
        char* error = nullptr;
        if (sqlite3_exec(db_, schema, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string why = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            return why;
        }
        // Preparing needs the scores table to exist, so it comes after the schema. UNIQUE with OR
        // IGNORE keeps the first row of a repeated score, and with it the time it was first
        // reached.
        if (sqlite3_prepare_v2(db_,
                               "INSERT OR IGNORE INTO scores(board, player, score, time) VALUES(?,?,?,?)", -1,
                               &insert_, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(
                db_,
                "SELECT score, player, time FROM scores WHERE board = ? ORDER BY score DESC, time"
                " LIMIT ?",
                -1, &top_, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(db_);
        return "";
    }
    std::string Insert(std::string_view board, const std::string& player, int64_t score,
                       const std::string& time) {
        // A statement must be reset before it is bound again. Lengths are passed because a
        // string_view need not end in a zero.
        sqlite3_reset(insert_);
        sqlite3_bind_text(insert_, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert_, 2, player.data(), static_cast<int>(player.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert_, 3, score);
        sqlite3_bind_text(insert_, 4, time.data(), static_cast<int>(time.size()), SQLITE_TRANSIENT);
        // A score ignored as a duplicate also ends in SQLITE_DONE and so counts as success.
        return sqlite3_step(insert_) == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
    }
    std::vector<LeaderboardEntry> Top(std::string_view board, int count) const {
        std::vector<LeaderboardEntry> entries;
        sqlite3_reset(top_);
        sqlite3_bind_text(top_, 1, board.data(), static_cast<int>(board.size()), SQLITE_TRANSIENT);
        // If one player submitted 500, 700 and 500 again, count 2 gives 700, 500. Zero gives no
        // rows and a negative count lifts the limit.
        sqlite3_bind_int(top_, 2, count);
        while (sqlite3_step(top_) == SQLITE_ROW)
            entries.push_back({sqlite3_column_int64(top_, 0),
                               reinterpret_cast<const char*>(sqlite3_column_text(top_, 1)),
                               reinterpret_cast<const char*>(sqlite3_column_text(top_, 2))});
        return entries;
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* top_ = nullptr;
};

LocalCloudServices::LocalCloudServices(ServiceEventQueue& queue, std::filesystem::path file,
                                       const Engine* engine, std::string player)
    : queue_(queue), file_(std::move(file)), engine_(engine), player_(std::move(player)) {}

LocalCloudServices::~LocalCloudServices() {
    queue_.Forget(this);
}

void LocalCloudServices::SubscribeInitializeComplete(std::function<void()> handler) {
    onInitialized_ = std::move(handler);
}

void LocalCloudServices::UnsubscribeInitializeComplete() {
    onInitialized_ = nullptr;
}

void LocalCloudServices::Initialize(const CloudSettings&) {
    queue_.Post(this, [this] {
        // The handler is looked up when the message runs, and copied so that it may unsubscribe
        // itself without destroying the function being executed.
        if (auto handler = onInitialized_)
            handler();
    });
}

LocalCloudServices::Database* LocalCloudServices::Opened() const {
    // There are three states: not tried, open and failed. A failure is final for this object, so
    // the warning appears once and later calls get null.
    if (!database_ && !failed_) {
        database_ = std::make_unique<Database>();
        if (std::string why = database_->Open(file_); !why.empty()) {
            Log::Warning("Leaderboard scores of this run are dropped: cannot keep them in " + file_.string() +
                         ": " + why);
            database_.reset();
            failed_ = true;
        }
    }
    return database_.get();
}

void LocalCloudServices::SubmitScore(std::string_view leaderboard, int64_t score) {
    Database* database = Opened();
    if (database == nullptr)
        return;
    if (std::string why = database->Insert(leaderboard, player_, score, IsoUtcText(ClockOf(engine_).Now()));
        !why.empty())
        Log::Warning("A leaderboard score was not kept: " + why);
}

std::vector<LeaderboardEntry> LocalCloudServices::Top(std::string_view leaderboard, int count) const {
    Database* database = Opened();
    return database ? database->Top(leaderboard, count) : std::vector<LeaderboardEntry>{};
}

}  // namespace qb
