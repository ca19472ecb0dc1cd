// Storage under strain: kills inside a group of writes, a full disk, a file-size limit, a
// read-only data directory, a long session on a small disk, leftovers of killed writes and
// files far too large to be ours.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "mount_sandbox.h"
#include "platform/core/log.h"
#include "platform/storage/data_files.h"
#include "platform/storage/sqlite_preference_store.h"
#include "temp_dir.h"

namespace qb {
namespace {

using test::ChildChecks;

// True when some captured line contains the text; the rest of the line and its level do not
// matter.
bool LogHas(const LogCapture& log, std::string_view text) {
    for (const LogLine& line : log.Lines()) {
        if (line.text.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// Counts lines of level Error alone, so a notice such as the recovery message does not add to it.
size_t ErrorCount(const LogCapture& log) {
    size_t count = 0;
    for (const LogLine& line : log.Lines())
        count += line.level == LogLevel::Error ? 1 : 0;
    return count;
}

// A missing file counts as 0 bytes. Without the error check, file_size would report a failure as
// the largest possible number, and a write-ahead log that does not exist would look enormous.
std::uintmax_t SizeOr0(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// Runs `body` sandboxed; skips the test where namespaces are not allowed.
#define RUN_SANDBOXED(...)                                                   \
    do {                                                                     \
        const int status = test::RunSandboxed(__VA_ARGS__);                  \
        if (status == test::kNoSandbox)                                      \
            GTEST_SKIP() << "private mounts are not available here";         \
        ASSERT_EQ(status, 0) << "failed checks in the sandbox (see stderr)"; \
    } while (false)

// Each test opens its own store, often inside a forked child or a sandbox, so the fixture supplies
// just the directory and the path. What one process leaves in dir_ is what the next one finds.
class DegradedStorageTest : public testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    std::filesystem::path File() const { return dir_ / SqlitePreferenceStore::kFileName; }
    test::TempDir dir_;
};

// A group is one transaction: killed before it ends, none of it is there; killed right after,
// all of it is.
TEST_F(DegradedStorageTest, KilledGroupLeavesAllOrNothing) {
    // The first round kills the child while the group is open, the second just after its closing
    // brace. The database and both side files are removed first, or the second round would start
    // from what the first one left.
    for (const bool killInside : {true, false}) {
        std::filesystem::remove(File());
        std::filesystem::remove(File().string() + "-wal");
        std::filesystem::remove(File().string() + "-shm");
        // The fork comes before any store is opened, because a SQLite connection must not be
        // carried into a child process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqlitePreferenceStore store(File());
            // Committed by itself before the group, so this is the value that must come back when
            // the group is lost.
            store.SetInt("remaining_coins", 1400);
            {
                PreferenceStore::Transaction win(store);
                store.SetInt("total_star_count", 3);
                store.SetInt("unlocked_level", 2);
                store.SetInt("remaining_coins", 1420);
                // Leaving with a code instead of a signal makes the parent's WIFSIGNALED check
                // fail and print the 5.
                if (store.GetInt("remaining_coins") != 1420)
                    ::_exit(5);  // reads inside the group see its writes
                // SIGKILL cannot be caught, so no destructor runs and the group is never ended.
                if (killInside)
                    ::raise(SIGKILL);
            }
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited " << WEXITSTATUS(status);

        // Created before the store so that messages from opening it are captured; picking up after
        // a kill must not log an error.
        LogCapture log;
        SqlitePreferenceStore store(File());
        ASSERT_TRUE(store.IsPersistent());
        if (killInside) {
            EXPECT_EQ(store.GetInt("remaining_coins"), 1400);
            EXPECT_FALSE(store.HasKey("total_star_count"));
            EXPECT_FALSE(store.HasKey("unlocked_level"));
        } else {
            EXPECT_EQ(store.GetInt("remaining_coins"), 1420);
            EXPECT_EQ(store.GetInt("total_star_count"), 3);
            EXPECT_EQ(store.GetInt("unlocked_level"), 2);
        }
        EXPECT_EQ(ErrorCount(log), 0u);
    }
}

// Writes the disk refuses (a file-size limit) wait in memory; the first write after the
// limit is lifted saves all of them, the group included, and the store says so.
TEST_F(DegradedStorageTest, BacklogIsSavedOnceTheDiskTakesWritesAgain) {
    // The limit and the ignored signal would affect the whole process, so they are set in a child.
    // Its checks are collected in ChildChecks and reach the parent as the exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ChildChecks check;
        LogCapture log;
        SqlitePreferenceStore store(File());
        store.SetInt("remaining_coins", 1400);
        ::signal(SIGXFSZ, SIG_IGN);
        // The old limit is saved, and only the soft value is lowered to 1 byte. The hard value
        // stays, so an ordinary user can raise the limit again.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit tight{1, limit.rlim_max};
        check.Expect(::setrlimit(RLIMIT_FSIZE, &tight) == 0, "setrlimit");
        {
            PreferenceStore::Transaction win(store);
            store.SetInt("total_star_count", 3);
            store.SetInt("remaining_coins", 1420);
        }
        // One more write during the outage, outside the group. It must not add a second error line
        // to the one counted below.
        store.DeleteKey("pending");
        check.Expect(!store.IsPersistent(), "the store admits it is behind");
        check.Expect(!store.UnsavedReason().empty(), "a reason for the notice");
        check.Expect(store.GetInt("remaining_coins") == 1420, "memory holds the group");
        check.Expect(::setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit back");
        // This write brings the backlog to disk along with its own value; the checks for a
        // recovered store come after it, not straight after the limit is lifted.
        store.SetInt("unlocked_level", 2);
        check.Expect(store.IsPersistent(), "saving again");
        check.Expect(store.UnsavedReason().empty(), "no reason left");
        check.Expect(ErrorCount(log) == 1, "one error line for the whole episode");
        check.Expect(LogHas(log, "saved again"), "the recovery is logged");
        // _exit does not flush stdio buffers, so pending output would be lost without this.
        std::fflush(nullptr);
        ::_exit(check.Status());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // A new store in the parent can know only what is in the file: 1420 and 3 come from the group
    // written under the limit, 2 from the write after it.
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("remaining_coins"), 1420);
    EXPECT_EQ(store.GetInt("total_star_count"), 3);
    EXPECT_EQ(store.GetInt("unlocked_level"), 2);
}

// A nearly full disk: the error says the disk is full (for the store and for result files),
// nothing committed before is lost, and once space returns the backlog is saved.
TEST_F(DegradedStorageTest, FullDiskIsNamedAndNothingIsLostOnceSpaceReturns) {
    const std::filesystem::path disk = dir_ / "disk";
    std::filesystem::create_directory(disk);
    RUN_SANDBOXED([&] {
        ChildChecks check;
        // The disk holds 262144 bytes, small enough to fill quickly. A non-empty result is a mount
        // error, which ends in a skipped test and not in a failure.
        const std::string mounted = test::MountRamDisk(disk, 256 * 1024);
        if (!mounted.empty())
            return test::kNoSandbox;
        LogCapture log;
        const std::filesystem::path file = disk / SqlitePreferenceStore::kFileName;
        {
            // The inner scope closes this store before the file is opened again below, so the
            // final values are read from disk.
            SqlitePreferenceStore store(file);
            store.SetInt("remaining_coins", 1400);
            store.SetInt("total_star_count", 6);
            // Fill the disk to the last block.
            {
                // Blocks are written until the stream fails; leaving the scope closes the file.
                std::ofstream filler(disk / "filler", std::ios::binary);
                const std::string block(4096, 'x');
                while (filler.write(block.data(), block.size()))
                    ;
            }
            // Twenty single writes and then a group on the full disk. In memory this ends at 1420
            // coins, 9 stars and level 4, while 6 stars were stored before.
            for (int coins = 1401; coins <= 1420; ++coins)
                store.SetInt("remaining_coins", coins);
            {
                PreferenceStore::Transaction win(store);
                store.SetInt("total_star_count", 9);
                store.SetInt("unlocked_level", 4);
            }
            check.Expect(store.UnsavedReason() == "the disk is full", "reason: " + store.UnsavedReason());
            check.Expect(LogHas(log, "the disk is full"), "the log names the full disk");
            // SQLite has separate errors for a full disk and for failed I/O; the player should be
            // told the first.
            check.Expect(!LogHas(log, "disk I/O error"), "no generic I/O error");
            const Status result = DataFiles(disk).Replace("level3.save", std::string(8192, 'r'));
            check.Expect(result.error.find("the disk is full") != std::string::npos,
                         "result: " + result.error);
            check.Expect(DataFiles(disk).List() == std::vector<std::string>{"filler", "prefs.sqlite"},
                         "the failed result write left nothing behind");

            // Freeing the space is followed by one more write, which takes the waiting values with
            // it: the reopened store shows 1425 coins as well as the 9 stars and level 4 from the
            // group.
            std::filesystem::remove(disk / "filler");
            store.SetInt("remaining_coins", 1425);
            check.Expect(store.IsPersistent() && store.UnsavedReason().empty(), "saving again");
        }
        SqlitePreferenceStore reopened(file);
        check.Expect(reopened.GetInt("remaining_coins") == 1425, "coins kept");
        check.Expect(reopened.GetInt("total_star_count") == 9, "stars kept");
        check.Expect(reopened.GetInt("unlocked_level") == 4, "level kept");
        return check.Status();
    });
}

// A read-only data directory shows what is stored (the last commits in the log included),
// writes stay in memory, one line says progress is not saved, and no file changes.
TEST_F(DegradedStorageTest, ReadOnlyDirectoryShowsTheStoredProgress) {
    for (const bool leftLog : {false, true}) {
        SCOPED_TRACE(leftLog ? "a write-ahead log left by a kill" : "a cleanly closed store");
        // A directory for each round, so the second does not inherit the first one's files.
        const test::TempDir data;
        const std::filesystem::path file = data / SqlitePreferenceStore::kFileName;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            {
                SqlitePreferenceStore store(file);
                store.SetInt("remaining_coins", 990);
                store.SetInt("total_star_count", 18);
                store.SetText("current_theme_bg", "volcano_theme_bg");
                // Without the kill, the closing brace destroys the store and shuts it down
                // properly. With it, the three values stay in the write-ahead log, which the
                // reader must then take into account.
                if (leftLog)
                    ::raise(SIGKILL);
            }
            ::_exit(0);
        }
        int childStatus = 0;
        ASSERT_EQ(::waitpid(child, &childStatus, 0), child);
        // Confirms the setup: SQLite removes the log when the last connection closes cleanly, and
        // a kill leaves it behind.
        ASSERT_EQ(std::filesystem::exists(file.string() + "-wal"), leftLog);
        // File names and sizes before the read-only run; a file that was added, removed or resized
        // would make the later map differ.
        std::map<std::string, std::uintmax_t> sizes;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            sizes[entry.path().filename().string()] = SizeOr0(entry.path());

        RUN_SANDBOXED([&] {
            ChildChecks check;
            if (!test::MakeReadOnly(data.Path()).empty())
                return test::kNoSandbox;
            LogCapture log;
            SqlitePreferenceStore store(file);
            check.Expect(store.GetInt("remaining_coins") == 990, "coins shown");
            check.Expect(store.GetInt("total_star_count") == 18, "stars shown");
            check.Expect(store.GetText("current_theme_bg") == "volcano_theme_bg", "theme shown");
            check.Expect(store.UnsavedReason() == "the data directory is read-only",
                         "reason: " + store.UnsavedReason());
            store.SetInt("remaining_coins", 1000);
            check.Expect(store.GetInt("remaining_coins") == 1000, "writes kept in memory");
            // The one line has to cover both the opening and the refused write of 1000, so the
            // capture starts before the store is opened.
            check.Expect(log.Lines().size() == 1 && LogHas(log, "will not be saved"), "one line");
            std::map<std::string, std::uintmax_t> after;
            for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
                after[entry.path().filename().string()] = SizeOr0(entry.path());
            check.Expect(after == sizes, "no file changed");
            return check.Status();
        });
    }
}

// Sixty levels' worth of writes on a 1 MiB disk: the log never grows past a small bound, a
// checkpoint empties it, and the disk never fills.
TEST_F(DegradedStorageTest, WriteAheadLogStaysSmallOverSixtyLevels) {
    const std::filesystem::path disk = dir_ / "disk";
    std::filesystem::create_directory(disk);
    RUN_SANDBOXED([&] {
        ChildChecks check;
        if (!test::MountRamDisk(disk, 1024 * 1024).empty())
            return test::kNoSandbox;
        const std::filesystem::path file = disk / SqlitePreferenceStore::kFileName;
        const std::filesystem::path wal = file.string() + "-wal";
        SqlitePreferenceStore store(file);
        // The highest size seen, sampled after each of the 7200 single writes, because every
        // checkpoint brings the log back to nothing.
        std::uintmax_t largest = 0;
        for (int level = 1; level <= 60; ++level) {
            for (int coin = 0; coin < 120; ++coin) {
                store.SetInt("remaining_coins", level * 1000 + coin);
                largest = std::max(largest, SizeOr0(wal));
            }
            {
                PreferenceStore::Transaction win(store);
                store.SetInt("total_star_count", level * 3);
                store.SetInt("unlocked_level", level + 1);
                store.SetInt("current_level", level + 1);
            }
            DataFiles(disk).Replace("level" + std::to_string(level) + ".save", std::string(172, 'r'));
            // Called once per level, after the group has ended, so its writes are moved into the
            // database too. SizeOr0 accepts either an emptied or a removed log.
            store.Checkpoint();
            check.Expect(SizeOr0(wal) == 0,
                         "a checkpoint empties the log after level " + std::to_string(level));
        }
        // 96 KiB is 98304 bytes, less than a tenth of the 1 MiB disk.
        check.Expect(largest <= 96 * 1024, "largest log: " + std::to_string(largest) + " bytes");
        check.Expect(store.IsPersistent(), "the disk never filled");
        std::printf("largest write-ahead log over 60 levels: %ju bytes\n", largest);
        return check.Status();
    });
}

TEST_F(DegradedStorageTest, LeftoverTemporaryFilesAreRemovedAtStart) {
    const DataFiles files(dir_.Path());
    ASSERT_TRUE(files.Replace("level3.save", "kept").Ok());
    // The number in the name is the writer's process id. Nothing is being written at this point,
    // so even a file with our own id is a leftover, as when an id is used again.
    const std::string ours = ".level3.save.tmp-" + std::to_string(::getpid()) + "-0";
    // Far above the highest process id Linux gives out, so this writer cannot be running.
    const std::string deadWriter = ".level4.save.tmp-999999999-3";
    const std::string liveWriter = ".level5.save.tmp-1-0";  // init never goes away
    std::filesystem::create_directory(dir_ / "sub");
    for (const std::string& name :
         {ours, deadWriter, liveWriter, std::string("sub/.level1.save.tmp-999999999-1")})
        test::WriteFile(dir_ / name, "torn");
    // Three go: our own, the dead writer's and the one in "sub", which shows that subfolders are
    // searched. The file of process 1 stays because that process is alive.
    EXPECT_EQ(files.RemoveLeftoverTemporaryFiles(), 3);
    EXPECT_FALSE(std::filesystem::exists(dir_ / ours));
    EXPECT_FALSE(std::filesystem::exists(dir_ / deadWriter));
    EXPECT_TRUE(std::filesystem::exists(dir_ / liveWriter));
    EXPECT_EQ(files.Read("level3.save").data, "kept");
}

// A result file is a few hundred bytes; one of 2 GiB is refused from its size, unread.
TEST_F(DegradedStorageTest, HugeRecordFileIsRefusedUnread) {
    const std::filesystem::path huge = dir_ / "level7.save";
    test::WriteFile(huge, "");
    // 2 shifted left by 30 is 2147483648, the number the error must quote.
    std::filesystem::resize_file(huge, std::uintmax_t{2} << 30);  // sparse: no disk space used
    const DataFiles files(dir_.Path());
    const ReadResult read = files.Read("level7.save");
    EXPECT_FALSE(read.Ok());
    EXPECT_TRUE(read.data.empty());
    EXPECT_NE(read.error.find("2147483648 bytes"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("not read"), std::string::npos) << read.error;

    // The same file shrunk to exactly the limit; the bound is inclusive, and Read does not object
    // to content that is all zeros.
    std::filesystem::resize_file(huge, DataFiles::kMaxRecordBytes);
    EXPECT_TRUE(files.Read("level7.save").Ok()) << "the limit itself is allowed";
}

}  // namespace
}  // namespace qb
