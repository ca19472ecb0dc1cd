// The desktop analytics: events kept in the data directory's SQLite log, in order with their
// typed parameters and times, within the log's bound; a file that is not the log is left
// alone; the report reads what a level designer wants from it.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/analytics_report.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/services/local/sqlite_event_log.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using P = AnalyticsParameter;

// Writes events through SqliteEventLog, lets it go out of scope, then reads the file back, either
// with plain SQL in Query or through the analytics report. Times come from a manual clock handed
// to the engine, so the expected timestamps are exact. Each test works in a directory named after
// the process and the test, which keeps parallel runs apart. The log object has to be gone before
// the file is inspected, which is why the tests put it in a block of its own.
class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        dir_ = fs::temp_directory_path() / ("quibblox-event-log-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine_.Provide<WallClock>(&clock_);
    }
    void TearDown() override {
        // clock_ is declared after engine_ and so is destroyed first; withdrawing it here keeps
        // the engine from holding a dead pointer.
        engine_.Provide<WallClock>(nullptr);
        fs::remove_all(dir_);
        // The echo switch is shared by the whole process, so it is turned back on for the tests
        // that follow.
        Log::SetEcho(true);
    }
    fs::path File() const { return dir_ / SqliteEventLog::kFileName; }

    // Rows of a query on the log, columns joined by '|'.
    std::vector<std::string> Query(const std::string& sql) const {
        sqlite3* db = nullptr;
        std::vector<std::string> rows;
        // Opened read-only, so a missing file is a failure here rather than a new empty database.
        EXPECT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // SQLite gives a null pointer for an SQL NULL, which is written as the word NULL
                // so that the column still shows in the row.
                const unsigned char* text = sqlite3_column_text(stmt, c);
                row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            rows.push_back(row);
        }
        // The statement goes first, because sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }

    fs::path dir_;
    Engine engine_;
    ManualWallClock clock_{*ParseIsoInstant("2026-03-29T01:30:00Z")};
};

TEST_F(EventLogTest, KeepsEachEventWithItsTimeFormAndTypedParametersInOrder) {
    {
        SqliteEventLog log(File(), &engine_);
        ASSERT_TRUE(log.IsKeeping());
        log.LogEvent("login");
        log.LogEvent("load_level", "level", 7);
        // The clock moves from 01:30:00 to 01:31:30, so the events below carry a later time than
        // the two above.
        clock_.Advance(std::chrono::seconds(90));
        log.LogEvent("level_complete", {P::Integer("level", 7), P::Double("time_left", 12.5f),
                                        P::Integer("coins_left", 1420), P::Integer("stars", 3)});
        log.SetCurrentScreen("Home", "HomeScreen");
        // The quote and the SQL in this name must come back as plain text, which shows that names
        // are not pasted into statements.
        log.LogEvent("rewarded_clicked:Extra_Coins ' ; DROP TABLE events; --");
    }
    // The form column tells the kinds of call apart: 0 for a bare event, 1 for a single parameter,
    // 2 for a list and 3 for a screen view, the only one here with a screen class.
    EXPECT_EQ(Query("SELECT time, name, form, screen_class FROM events ORDER BY id"),
              (std::vector<std::string>{
                  "2026-03-29T01:30:00.000Z|login|0|NULL",
                  "2026-03-29T01:30:00.000Z|load_level|1|NULL",
                  "2026-03-29T01:31:30.000Z|level_complete|2|NULL",
                  "2026-03-29T01:31:30.000Z|Home|3|HomeScreen",
                  "2026-03-29T01:31:30.000Z|rewarded_clicked:Extra_Coins ' ; DROP TABLE events; --|0|NULL",
              }));
    // Each parameter fills one of the two value columns and leaves the other NULL, so typeof shows
    // which type was kept and coalesce picks the value. Positions count from 0 within each event.
    EXPECT_EQ(Query("SELECT e.name, p.position, p.name, typeof(p.integer), typeof(p.real), "
                    "coalesce(p.integer, p.real)"
                    " FROM parameters p JOIN events e ON e.id = p.event ORDER BY p.event, p.position"),
              (std::vector<std::string>{
                  "load_level|0|level|integer|null|7",
                  "level_complete|0|level|integer|null|7",
                  "level_complete|1|time_left|null|real|12.5",
                  "level_complete|2|coins_left|integer|null|1420",
                  "level_complete|3|stars|integer|null|3",
              }));
    // Opening the log adds one session row, stamped with the clock's time at that moment, before
    // the 90 seconds pass.
    EXPECT_EQ(Query("SELECT started FROM sessions"), std::vector<std::string>{"2026-03-29T01:30:00.000Z"});
}

TEST_F(EventLogTest, StaysWithinItsBoundAfterALongSoakKeepingTheNewest) {
    constexpr int kBound = 300;
    constexpr int kLogged = 20000;
    for (int run = 0; run < 2; ++run) {  // the bound holds across runs too
        SqliteEventLog log(File(), &engine_, kBound);
        // Each run logs 10000 events and the names continue across runs: e0 to e9999 in the first,
        // e10000 to e19999 in the second.
        for (int i = 0; i < kLogged / 2; ++i)
            log.LogEvent("e" + std::to_string(run * kLogged / 2 + i),
                         {P::Integer("i", i), P::Double("x", 0.5)});
    }
    // The leading e is cut off and the rest compared as a number, since as text e9999 would sort
    // after e19999. With a bound of 300 the oldest left is 20000 - 300 = 19700.
    EXPECT_EQ(Query("SELECT min(CAST(substr(name, 2) AS INTEGER)), max(CAST(substr(name, 2) AS INTEGER)) "
                    "FROM events"),
              std::vector<std::string>{"19700|19999"})
        << "the newest are kept, the oldest gone";
    EXPECT_EQ(Query("SELECT count(*) FROM events"), std::vector<std::string>{std::to_string(kBound)});
    // Every event was logged with two parameters, so 300 kept events leave 600 rows.
    EXPECT_EQ(Query("SELECT count(*) FROM parameters"), std::vector<std::string>{std::to_string(2 * kBound)});
    EXPECT_EQ(Query("SELECT count(*) FROM parameters WHERE event NOT IN (SELECT id FROM events)"),
              std::vector<std::string>{"0"})
        << "no parameter outlives its event";
    // Session rows are not removed along with the old events: both runs are still there.
    EXPECT_EQ(Query("SELECT count(*) FROM sessions"), std::vector<std::string>{"2"});
}

TEST_F(EventLogTest, AFileThatIsNotTheLogIsLeftAloneAndTheEventsAreDropped) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& f) { std::ofstream(f) << "these are not the events you are looking for"; }},
        {"another program's database",
         [](const fs::path& f) {
             // This is a valid SQLite database, so the log has to refuse it for its contents and
             // not because it fails to open.
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine')", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        fs::remove(File());
        c.make(File());
        std::ifstream before(File(), std::ios::binary);
        // The whole file is kept in memory, to be compared byte for byte once the log has been
        // opened and closed on it.
        const std::string bytes((std::istreambuf_iterator<char>(before)), {});
        // Capturing starts just before the log is opened, so the count below covers its opening,
        // both events and its closing.
        LogCapture capture;
        {
            SqliteEventLog log(File(), &engine_);
            EXPECT_FALSE(log.IsKeeping()) << c.what;
            log.LogEvent("shop_open");
            log.LogEvent("load_level", "level", 2);
        }
        ASSERT_EQ(capture.Lines().size(), 1u) << c.what << ": one line says so";
        EXPECT_NE(capture.Lines()[0].text.find("Analytics events of this run are dropped"), std::string::npos)
            << capture.Lines()[0].text;
        std::ifstream after(File(), std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), bytes) << c.what << ": unchanged";
        // A leftover write-ahead file would show that SQLite had begun to work on a database that
        // is not ours.
        EXPECT_FALSE(fs::exists(File().string() + "-wal")) << c.what;
    }
}

TEST_F(EventLogTest, TheReportCountsLevelsPowerUpsRushScoresAndCoins) {
    {
        SqliteEventLog log(File(), &engine_);
        // The coins value is the balance after the level, not a gain; the report derives gains and
        // losses from one balance to the next.
        auto level = [&](const char* name, int n, int coins) {
            log.LogEvent(name, {P::Integer("level", n), P::Double("time_left", 3.5),
                                P::Integer("coins_left", coins), P::Integer("stars", 1)});
        };
        log.LogEvent("load_level", "level", 1);
        level("level_failed", 1, 1000);
        log.LogEvent("load_level", "level", 1);
        log.LogEvent("shuffled");
        log.LogEvent("no_coins_trash");
        level("level_complete", 1, 1020);  // +20
        log.LogEvent("load_level", "level", 2);
        level("level_failed", 2, 1000);  // -20 (a power-up)
        log.LogEvent("load_level", "level", 2);
        level("level_failed", 2, 1000);
        log.LogEvent("load_level", "level", 2);
        level("level_skipped", 2, 900);  // -100
        log.LogEvent("rush_game_over",
                     {P::Integer("score", 640), P::Integer("best", 640), P::Integer("coins_left", 950)});
        log.LogEvent("freeze_time");
        log.LogEvent("rush_game_over",
                     {P::Integer("score", 200), P::Integer("best", 640), P::Integer("coins_left", 950)});
        log.SetCurrentScreen("Rush", "RushMode");  // a screen view is no event of the report
    }
    { SqliteEventLog second(File(), &engine_); }

    AnalyticsSummary s;
    // An empty string means success; otherwise the result is the message for the user.
    ASSERT_EQ(ReadAnalyticsSummary(File(), s), "");
    // The second log, opened and closed without an event, still counts as a session.
    EXPECT_EQ(s.sessions, 2);
    // The 15 are the level, power-up and rush events; the screen view is in the same table but is
    // not counted.
    EXPECT_EQ(s.events, 15);
    ASSERT_EQ(s.levels.size(), 2u);
    struct Expected {
        int level, started, won, lost, skipped;
    };
    for (const Expected e : {Expected{1, 2, 1, 1, 0}, Expected{2, 3, 0, 2, 1}}) {
        const auto& got = s.levels.at(e.level);
        EXPECT_EQ((std::vector<int64_t>{got.started, got.won, got.lost, got.skipped}),
                  (std::vector<int64_t>{e.started, e.won, e.lost, e.skipped}))
            << "level " << e.level;
    }
    // Power-ups are recognised by their event names: shuffled, level_skipped and freeze_time each
    // count as one bought, while no_coins_trash counts as a refusal.
    EXPECT_EQ(s.powerUpsBought,
              (std::map<std::string, int64_t>{{"shuffle", 1}, {"skip level", 1}, {"timer freeze", 1}}));
    EXPECT_EQ(s.powerUpsRefused, (std::map<std::string, int64_t>{{"trash", 1}}));
    EXPECT_EQ(s.rushScores, (std::vector<int64_t>{640, 200}));
    // The balances run 1000, 1020, 1000, 1000, 900, 950, 950. The rises are 20 and 50, the falls
    // 20 and 100, and the first balance counts as neither.
    EXPECT_EQ(s.coinsEarned, 20 + 50);
    EXPECT_EQ(s.coinsSpent, 20 + 100);

    const std::string text = SummaryText(s, File());
    // Level 1 lost one of its two games, hence 50%; level 2 lost both games that were played out,
    // hence 100%, as the skipped one does not lower the rate. The rush average is (640 + 200) / 2
    // = 420.
    for (const char* line :
         {"sessions 2, events 15", "      1        2     1     1        0        50%",
          "      2        3     0     2        1       100%", "  skip level 1 (0)",
          "rush games 2, best 640, average 420, scores 640 200", "coins earned 70, spent 120"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The JSON gives the fail rate as a fraction, 0.5 where the text says 50%.
    const std::string json = SummaryJson(s);
    for (const char* part : {"\"sessions\": 2", "\"failRate\": 0.5", "\"failRate\": 1.0",
                             "\"rushScores\": [\n    640,\n    200\n  ]"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

TEST_F(EventLogTest, TheReportRefusesAMissingOrForeignFileInOneLine) {
    AnalyticsSummary s;
    EXPECT_NE(ReadAnalyticsSummary(File(), s).find("no analytics events recorded"), std::string::npos);
    sqlite3* db = nullptr;
    sqlite3_open(File().c_str(), &db);
    // The table has the right name but not the log's columns, so a check of the table name alone
    // would not be enough.
    sqlite3_exec(db, "CREATE TABLE events(x)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_NE(ReadAnalyticsSummary(File(), s).find("it is not the game's event log"), std::string::npos);
}

}  // namespace
}  // namespace qb
