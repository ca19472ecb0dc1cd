/*
 * Exercises DataFiles on a real temporary directory: whole-file replacement, listing, name checks
 * and failing writes. The fixture roots the files in a "data" folder that does not exist until
 * something is written, and Entries() lists what is really on disk, hidden temporary files
 * included. Failures that need a file-size limit or another user run through InChild, which forks,
 * so the test process keeps its own limits and identity and then inspects the files the child
 * left.
 */
#include "platform/storage/data_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "platform/core/log.h"
#include "temp_dir.h"

namespace qb {
namespace {

class DataFilesTest : public testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    // Every entry below the data directory, to show nothing else was left behind.
    std::vector<std::string> Entries() const {
        // Directory iteration has no fixed order, hence the sort. Folders are entries too, so
        // "data" shows up beside "data/level7.save".
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path())) {
            names.push_back(entry.path().lexically_relative(dir_.Path()).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before files_, whose initialiser uses its path.
    test::TempDir dir_;
    DataFiles files_{dir_.Path() / "data"};
};

TEST_F(DataFilesTest, ReplaceThenReadReturnsTheSameBytes) {
    // The length is given because the text holds zero bytes: 3 bytes, 14 characters, a newline and
    // a final zero make 19. Without it the string would end at the first byte and be empty.
    const std::string bytes("\0\x01\xff level record \n\0", 19);
    ASSERT_TRUE(files_.Replace("level7.save", bytes).Ok());  // creates the missing root too
    EXPECT_TRUE(files_.Exists("level7.save"));
    EXPECT_EQ(files_.Read("level7.save").data, bytes);

    // The new content is 7 bytes against 19, so a tail of the old file left behind would show.
    ASSERT_TRUE(files_.Replace("level7.save", "shorter").Ok());
    EXPECT_EQ(files_.Read("level7.save").data, "shorter");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data", "data/level7.save"}));
}

TEST_F(DataFilesTest, ListIsSortedAndSkipsFilesInTheMiddleOfAWrite) {
    ASSERT_TRUE(files_.Replace("level12.save", "b").Ok());
    ASSERT_TRUE(files_.Replace("level2.save", "a").Ok());
    ASSERT_TRUE(files_.Replace("builder/classicgamesave.save", "c").Ok());
    ASSERT_TRUE(files_.CreateDirectories("empty/folder").Ok());
    for (const char* transient :
         {".level2.save.tmp-99-0", "prefs.sqlite-wal", "prefs.sqlite-shm", "x-journal"}) {
        test::WriteFile(files_.Root() / transient, "");
    }
    test::WriteFile(files_.Root() / "prefs.sqlite", "");

    // The order is by characters, not by number: "level12" comes before "level2" because '1' sorts
    // before '2'. The empty folder is not listed, and prefs.sqlite is, unlike its side files.
    EXPECT_EQ(files_.List(), (std::vector<std::string>{"builder/classicgamesave.save", "level12.save",
                                                       "level2.save", "prefs.sqlite"}));
    EXPECT_TRUE(DataFiles(dir_ / "missing").List().empty());
}

TEST_F(DataFilesTest, NamesThatWouldLeaveTheDirectoryAreRefused) {
    // The file really exists just above the root, so a failed read of "../outside.save" comes from
    // the name check and not from a missing file.
    test::WriteFile(dir_ / "outside.save", "secret");
    const char* const badNames[] = {
        "../outside.save", "/etc/passwd", "a/../../outside.save", "..", "", "a//b", "a/",
        "./level1.save",   "a\\..\\b"};
    for (const char* name : badNames) {
        const Status written = files_.Replace(name, "overwritten");
        EXPECT_FALSE(written.Ok()) << name;
        EXPECT_NE(written.error.find("invalid name"), std::string::npos) << written.error;
        EXPECT_FALSE(files_.Read(name).Ok()) << name;
        EXPECT_FALSE(files_.Exists(name)) << name;
        EXPECT_FALSE(files_.CreateDirectories(name).Ok()) << name;
        EXPECT_FALSE(files_.PathOf(name).Ok()) << name;
    }
    // The view is 12 bytes long with a zero after "level1"; a C file call would stop there and
    // open a different name.
    EXPECT_FALSE(files_.Read(std::string_view("level1\0.save", 12)).Ok());
    EXPECT_EQ(test::ReadFileOrEmpty(dir_ / "outside.save"), "secret");
    // Not even the "data" folder appears: names are refused before any folder is created.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"outside.save"}));
}

TEST_F(DataFilesTest, ReadingAMissingFileNamesIt) {
    const ReadResult read = files_.Read("level3.save");
    EXPECT_FALSE(read.Ok());
    EXPECT_NE(read.error.find((files_.Root() / "level3.save").string()), std::string::npos) << read.error;
    EXPECT_NE(read.error.find("No such file"), std::string::npos) << read.error;
}

TEST_F(DataFilesTest, ReplacingAFolderIsRefused) {
    ASSERT_TRUE(files_.CreateDirectories("level5.save").Ok());
    const Status written = files_.Replace("level5.save", "bytes");
    EXPECT_FALSE(written.Ok());
    EXPECT_NE(written.error.find("directory"), std::string::npos) << written.error;
    EXPECT_TRUE(std::filesystem::is_directory(files_.Root() / "level5.save"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data", "data/level5.save"}));
}

// Runs `attempt` in a child process (so limits and identities stay there) and returns the
// status message it reported, or "ok".
std::string InChild(const std::function<Status()>& attempt) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    // The child leaves through _exit, so its copies of the fixture and the test runner are never
    // destroyed and cannot touch the files the parent still checks.
    if (child == 0) {
        ::close(channel[0]);
        const Status status = attempt();
        const std::string message = status.Ok() ? "ok" : status.error;
        const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[256];
    ssize_t count = 0;
    // The parent has closed its own write end, so read returns 0 once the child is gone. Draining
    // the pipe before waitpid also keeps a long message from blocking the child forever.
    while ((count = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        message.append(buffer, static_cast<size_t>(count));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return message;
}

// Fault injection: the disk takes only the first 16 bytes of the new content (a file-size
// limit makes write() fail as a full disk would). The old file must stay whole.
TEST_F(DataFilesTest, FailedWriteLeavesTheOldFileIntact) {
    const std::string old(100, 'o');
    ASSERT_TRUE(files_.Replace("level9.save", old).Ok());

    const std::string outcome = InChild([this] {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, crossing the limit makes write() fail instead of killing the
        // child. The limit applies to files and not to the pipe, so the error message still gets
        // out.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return files_.Replace("level9.save", std::string(4096, 'n'));
    });

    EXPECT_NE(outcome.find("write failed"), std::string::npos) << outcome;
    EXPECT_NE(outcome.find("level9.save"), std::string::npos) << outcome;
    EXPECT_EQ(files_.Read("level9.save").data, old);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data", "data/level9.save"}))
        << "temporary file left behind";
}

TEST_F(DataFilesTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(files_.Replace("level9.save", "old").Ok());
    // The parent folder must be searchable by the unprivileged user, or the failure would come
    // from reaching "data" and not from creating a file in it.
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(files_.Root().c_str(), 0555), 0);

    const std::string outcome = InChild([this] {
        // Root ignores folder permissions; a player does not, so act as an ordinary user.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            // Returned as a message, so the expectation below fails with this text instead of
            // passing for the wrong reason.
            return Status::Failure("cannot drop root");
        }
        return files_.Replace("level9.save", "new");
    });

    EXPECT_NE(outcome.find("cannot create a temporary file"), std::string::npos) << outcome;
    EXPECT_EQ(files_.Read("level9.save").data, "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"data", "data/level9.save"}));
}

}  // namespace
}  // namespace qb
