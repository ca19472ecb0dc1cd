// The SQLite store on disk: durability across reopen and kills, damaged files, failing writes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "platform/core/log.h"
#include "platform/storage/sqlite_preference_store.h"
#include "temp_dir.h"

namespace qb {
namespace {

// Maps each file name in the folder to its contents, so comparing two snapshots reveals changed
// bytes as well as files added or removed, such as a journal left beside the database.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        files[entry.path().filename().string()] = test::ReadFileOrEmpty(entry.path());
    }
    return files;
}

size_t ErrorCount(const LogCapture& log) {
    size_t count = 0;
    for (const LogLine& line : log.Lines()) {
        count += line.level == LogLevel::Error ? 1 : 0;
    }
    return count;
}

// Runs SQL on a database file the way another program would.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only, so the caller carries on unless it checks for
    // fatal failures itself.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so it must be released with sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    std::filesystem::path File() const { return dir_ / SqlitePreferenceStore::kFileName; }

    test::TempDir dir_;
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveCloseAndReopen) {
    LogCapture log;
    {
        // The inner scope closes the store before the file is opened again, so the values below
        // can only come from disk.
        SqlitePreferenceStore store(File());
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("remaining_coins", 1400);
        store.SetText("current_theme_bg", "volcano_theme_bg");
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetText("temporary", "gone soon");
        // Written as an integer and then as text, so the type must be replaced on disk along with
        // the value.
        store.SetInt("dark_mode", 0);
        store.SetText("dark_mode", "now a text");
        store.DeleteKey("temporary");
    }
    SqlitePreferenceStore reopened(File());
    ASSERT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("remaining_coins"), 1400);
    EXPECT_EQ(reopened.GetText("current_theme_bg"), "volcano_theme_bg");
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetText("dark_mode"), "now a text");
    EXPECT_FALSE(reopened.HasKey("temporary"));
    EXPECT_EQ(ErrorCount(log), 0u);
}

// The child writes increasing values and reports each one after SetInt returns; it is
// killed at an arbitrary moment. Whatever it reported must be on disk.
TEST_F(SqlitePreferenceStoreTest, KilledProcessKeepsEveryReportedWrite) {
    // Created before the fork so that both processes hold it. Each side closes the end it does not
    // use.
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves only through _exit or the kill, so it never returns into the test runner as
    // a second copy of it.
    if (child == 0) {
        ::close(reports[0]);
        SqlitePreferenceStore store(File());
        for (std::int32_t coins = 1; coins < 100000; ++coins) {  // bounded in case the parent dies
            store.SetInt("remaining_coins", coins);
            store.SetText("last_coins", std::to_string(coins));
            // The report goes out only after both writes have returned. Four bytes are written to
            // a pipe in one piece, so the parent does not receive half a number.
            if (::write(reports[1], &coins, sizeof coins) != sizeof coins) {
                ::_exit(3);
            }
        }
        ::_exit(4);
    }
    ::close(reports[1]);
    std::int32_t reported = 0;
    int reads = 0;
    // With the parent's write end closed, read returns 0 if the child dies early, and the loop
    // ends instead of waiting forever.
    while (reads < 40 &&
           ::read(reports[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported)) {
        ++reads;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(reports[0]);
    // Checked only after the child has been killed and reaped, so a failure here does not leave it
    // running.
    ASSERT_EQ(reads, 40);
    // Had the child stopped by itself, through a failed report or the end of its loop, it would
    // have exited with 3 or 4 and the kill would have tested nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The last writes only live in the write-ahead log, which the next open must replay.
    EXPECT_TRUE(std::filesystem::exists(File().string() + "-wal"));

    LogCapture log;
    SqlitePreferenceStore store(File());
    ASSERT_TRUE(store.IsPersistent());
    // Values start at 1 and go up by one, so 40 reads mean that 40 was reported last; a stored 40
    // or 43 passes, 39 does not.
    const std::int32_t stored = store.GetInt("remaining_coins");
    // The child keeps writing between the parent's last read and the kill, so later writes may
    // be there too; what must never happen is a reported write missing.
    EXPECT_GE(stored, reported) << "a reported write was lost";
    EXPECT_EQ(ErrorCount(log), 0u);
}

TEST_F(SqlitePreferenceStoreTest, SingleWriteBeforeSigkillIsKept) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The signal follows SetInt directly, so no destructor and no Flush runs: the write must
        // have reached the file by the time SetInt returned.
        SqlitePreferenceStore store(File());
        store.SetInt("total_star_count", 42);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("total_star_count"), 42);
}

// A process that dies inside a big rollback-journal transaction leaves a hot journal and a
// half-written file. Opening must replay the journal (not call the file damaged) and show
// the state before that transaction.
TEST_F(SqlitePreferenceStoreTest, HotJournalFromAnInterruptedTransactionIsReplayed) {
    {
        // Commits the state that must come back, and closes the store before the child opens the
        // file by itself.
        SqlitePreferenceStore store(File());
        store.SetInt("remaining_coins", 1400);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        // Leaving write-ahead logging makes SQLite keep the old pages in a journal and change the
        // database file in place. The tiny cache forces changed pages out to the file before any
        // commit; with a roomy cache they could stay in memory and the kill would leave nothing to
        // undo.
        sqlite3_exec(db, "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN;", nullptr, nullptr,
                     nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2)", -1, &insert, nullptr);
        // 2000 values of 300 bytes come to 600,000 bytes, far more than the cache holds.
        for (int i = 0; i < 2000; ++i) {
            const std::string key = "bulk" + std::to_string(i);
            sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // SQLITE_TRANSIENT makes SQLite copy the text at once, which is needed because the
            // temporary string is gone when this statement ends.
            sqlite3_bind_text(insert, 2, std::string(300, 'x').c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // A statement must be reset before new values can be bound to it.
            sqlite3_reset(insert);
        }
        // Changes the value checked later, so 0 would mean the unfinished transaction leaked
        // through and 1400 that it was undone.
        sqlite3_exec(db, "UPDATE prefs SET value = 0 WHERE key = 'remaining_coins'", nullptr, nullptr,
                     nullptr);
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Confirms the premise: without a journal on disk there would be nothing to replay.
    ASSERT_TRUE(std::filesystem::exists(File().string() + "-journal"));

    LogCapture log;
    SqlitePreferenceStore store(File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("remaining_coins"), 1400);
    EXPECT_FALSE(store.HasKey("bulk0"));
    EXPECT_EQ(ErrorCount(log), 0u);
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileIsTreatedAsANewStore) {
    // SQLite accepts a file of zero bytes as an empty database, so this must not count as damage.
    test::WriteFile(File(), "");
    LogCapture log;
    {
        SqlitePreferenceStore store(File());
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("game_open_count", 1);
    }
    // A second store reads the value back, which shows that the first one wrote to the file and
    // not just to memory.
    EXPECT_EQ(SqlitePreferenceStore(File()).GetInt("game_open_count"), 0 + 1);
    EXPECT_EQ(ErrorCount(log), 0u);
}

// Each way a file can be unusable. The store must log one line, serve defaults, keep writes
// in memory, and leave the directory byte for byte as it found it.
struct DamageCase {
    const char* name;
    // A part of the log line, not the whole of it.
    const char* expectedReason;
    // Creates the unusable file at the given path, which does not exist yet when it is called.
    std::function<void(const std::filesystem::path& file)> damage;
};

// Writes 300 values of 200 bytes, 60,000 bytes in all, so the file spans many pages and a case can
// spoil one without touching the first. The store closes on return, before the file is read back.
void WriteRealDatabase(const std::filesystem::path& file) {
    SqlitePreferenceStore store(file);
    for (int i = 0; i < 300; ++i) {
        store.SetText("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
    }
}

const DamageCase kDamageCases[] = {
    {"GarbageBytes", "not a database",
     [](const std::filesystem::path& file) {
         // Computed and not random, so each run sees the same bytes, beginning 13, 252.
         std::string garbage;
         for (int i = 0; i < 5000; ++i) {
             garbage += static_cast<char>((i * 7919 + 13) & 0xff);
         }
         test::WriteFile(file, garbage);
     }},
    {"ShortText", "not a database",
     [](const std::filesystem::path& file) { test::WriteFile(file, "coins=12\n"); }},
    {"TruncatedDatabase", "damaged",
     [](const std::filesystem::path& file) {
         WriteRealDatabase(file);
         const std::string bytes = test::ReadFileOrEmpty(file);
         // Above 8192 bytes, the remaining half still holds more than 4096, so the file header
         // survives and the file still looks like SQLite with pages missing.
         ASSERT_GT(bytes.size(), 8192u);
         test::WriteFile(file, std::string_view(bytes).substr(0, bytes.size() / 2));
     }},
    {"OverwrittenPage", "damaged",
     [](const std::filesystem::path& file) {
         WriteRealDatabase(file);
         std::string bytes = test::ReadFileOrEmpty(file);
         // Needs more than three 4096-byte blocks so that the second, overwritten below, lies
         // inside the file; the header at the start stays intact.
         ASSERT_GT(bytes.size(), 3 * 4096u);
         for (size_t i = 4096; i < 2 * 4096; ++i) {
             bytes[i] = static_cast<char>(0xA5);
         }
         test::WriteFile(file, bytes);
     }},
    {"AnotherProgramsDatabase", "not a Quibblox preferences database",
     [](const std::filesystem::path& file) {
         // A healthy SQLite file with someone else's tables, so it is refused for its contents and
         // not for damage.
         RunSql(file, "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('a', '1');");
     }},
    {"NewerSchemaVersion", "unsupported preferences schema version 2",
     [](const std::filesystem::path& file) {
         WriteRealDatabase(file);
         // Leaving write-ahead logging first puts the new version number into the main file and
         // removes the side files.
         RunSql(file, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 2;");
     }},
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedStoreTest : public SqlitePreferenceStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, ServesDefaultsAndNeverTouchesTheFile) {
    GetParam().damage(File());
    // An ASSERT inside a damage function returns only from that function, so its failure has to be
    // picked up here.
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // Taken after the damage is done and before a store sees the file, so later differences come
    // from the store.
    const auto before = Snapshot(dir_.Path());

    LogCapture log;
    {
        SqlitePreferenceStore store(File());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("remaining_coins", 1400), 1400);
        EXPECT_EQ(store.GetText("key1", "fallback"), "fallback");
        // Differs from the default of 1400 used above, so the read below must come from the stored
        // entry.
        store.SetInt("remaining_coins", 1300);
        store.SetText("current_theme_bg", "desert_theme_bg");
        EXPECT_EQ(store.GetInt("remaining_coins"), 1300);
        EXPECT_EQ(store.GetText("current_theme_bg"), "desert_theme_bg");
        store.DeleteAll();
        store.Flush();
        EXPECT_FALSE(store.HasKey("remaining_coins"));
    }

    // Counts over the whole life of the store, closing included: the reads, writes, DeleteAll and
    // Flush must not add to the one line.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(File().string()), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find(GetParam().expectedReason), std::string::npos) << log.Lines()[0].text;
    // Compared inside EXPECT_TRUE so that a mismatch does not print whole database files.
    EXPECT_TRUE(Snapshot(dir_.Path()) == before) << "the damaged file or its folder changed";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

TEST_F(SqlitePreferenceStoreTest, UnopenablePathFallsBackToMemory) {
    std::filesystem::create_directory(File());  // a folder where the file should be
    LogCapture log;
    SqlitePreferenceStore store(File());
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("sound_on", 1);
    EXPECT_EQ(store.GetInt("sound_on"), 1);
    EXPECT_EQ(ErrorCount(log), 1u);
    // Nothing may be created inside the folder that blocks the path.
    EXPECT_TRUE(std::filesystem::is_empty(File()));
}

// A write that the disk refuses (here: a file-size limit, as on a full disk) must not lose
// the value for this run: the store logs once and goes on in memory with what it had.
TEST_F(SqlitePreferenceStoreTest, FailingWriteContinuesInMemory) {
    // The file-size limit and the ignored signal apply to a whole process, so they are confined to
    // a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetEcho(false);
        LogCapture log;
        SqlitePreferenceStore store(File());
        store.SetInt("remaining_coins", 1400);
        store.SetText("current_theme_bg", "beach_theme_bg");
        ::signal(SIGXFSZ, SIG_IGN);
        // Both limits are one byte, so a write past the first byte of a file fails. Because
        // SIGXFSZ is ignored, the write returns an error instead of ending the process.
        const rlimit limit{1, 1};
        if (!store.IsPersistent() || ::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(10);
        }
        store.SetInt("remaining_coins", 1500);
        // Each check adds its own bit, so the exit status tells which failed: 6 is 2 + 4, a wrong
        // coin count and a lost theme.
        int failures = 0;
        failures += store.IsPersistent() ? 1 : 0;
        failures += store.GetInt("remaining_coins") == 1500 ? 0 : 2;
        // Written before the limit, so this entry must have been carried over into memory when the
        // store gave up on the file.
        failures += store.GetText("current_theme_bg") == "beach_theme_bg" ? 0 : 4;
        store.SetInt("total_star_count", 3);
        failures += store.GetInt("total_star_count") == 3 ? 0 : 8;
        // The second write comes after the switch to memory and must not log again.
        failures += ErrorCount(log) == 1 ? 0 : 16;
        ::_exit(failures);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bit mask): " << WEXITSTATUS(status);

    // What was committed before the failure is still there.
    SqlitePreferenceStore store(File());
    // The parent has no size limit and opens the file afresh. It finds 1400, since 1500 and the
    // star count existed only in the child's memory.
    EXPECT_EQ(store.GetInt("remaining_coins"), 1400);
    EXPECT_FALSE(store.HasKey("total_star_count"));
}

}  // namespace
}  // namespace qb
