// Level results: the star total grows by improvements only, the file is written before the
// total moves, damaged or foreign files read as no result, and Mono's BinaryFormatter reads
// our result files and writes ones we read.
#include <fstream>

#include "board/level_save_object.h"
#include "game_scene_fixture.h"
#include "mono_peer.h"
#include "platform/storage/nrbf/nrbf_value.h"
#include "platform/storage/nrbf/nrbf_writer.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"
#include "progress/star_count_manager.h"

namespace qb::test {
namespace {

namespace fs = std::filesystem;

// Creates the parent folder first, because a fresh overlay holds only "levels" and the data folder
// is still absent when a test plants a file. Binary mode keeps the bytes exactly as given.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class LevelResults : public GameSceneTest {
protected:
    // Plays the level to its goal after `seconds` of its 90 s cap (stars: 3 before 30 s, 2
    // before 60 s, 1 after).
    void CompleteAfter(int level, float seconds) {
        // WinnableLevel's own cap is 600 s, so it is cut to 90 s to bring the star limits down to
        // 30 s and 60 s. MeetTheGoal runs more frames after `seconds`, so the true finishing time
        // is somewhat later. Callers therefore pass 1, 35 or 65, well short of the next limit.
        LevelSetup setup = WinnableLevel(level);
        setup.timeCap = 90;
        StartLevel(setup);
        world.StepSeconds(seconds);
        MeetTheGoal();
    }
    fs::path ResultFile(int level) { return dataDirectory.path / LevelResultFileName(level); }
};

// Each win adds only what it gains over the stored result: level 5 goes 2, then 3 (+1), then a
// one-star run adds nothing, and level 6 brings its first star, so the total runs 2, 3, 3, 4.
TEST_F(LevelResults, TheStarTotalGrowsByImprovementsOnly) {
    CompleteAfter(5, 35);
    EXPECT_EQ(StoredStars(5), 2);
    EXPECT_EQ(StarTotal(), 2);
    CompleteAfter(5, 1);
    EXPECT_EQ(StoredStars(5), 3);
    EXPECT_EQ(StarTotal(), 3);
    CompleteAfter(5, 65);
    EXPECT_EQ(StoredStars(5), 3) << "the best stays";
    EXPECT_EQ(StarTotal(), 3);
    CompleteAfter(6, 65);
    EXPECT_EQ(StoredStars(6), 1);
    EXPECT_EQ(StarTotal(), 4);
    // The stored preference has to agree with the live total, not just the manager's own count.
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_TOTAL_STAR_COUNT), 4);
}

TEST_F(LevelResults, AResultThatCannotBeWrittenLeavesTheStarTotalAlone) {
    // The data directory is a plain file: nothing can be created in it.
    fs::create_directories(dataDirectory.path.parent_path());
    // The temporary stream closes at the end of the statement, so the file already blocks the path
    // when the level is completed.
    std::ofstream(dataDirectory.path) << "not a folder";
    LogCapture log;
    CompleteAfter(5, 1);
    EXPECT_EQ(StarTotal(), 0);
    EXPECT_TRUE(log.Contains("Cannot save the result of level 5"));
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 6) << "the level still counts as passed";
}

struct BadFile {
    const char* name;
    std::vector<uint8_t> bytes;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// a dump of the struct.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.name;
}

class BadResultFiles : public LevelResults, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadResultFiles, ReadAsNoResultWithOneLineAndAreReplacedByTheNextSave) {
    WriteBytes(ResultFile(5), GetParam().bytes);
    LogCapture log;
    CompleteAfter(5, 35);
    // Counts the lines instead of looking for one, so a file reported twice fails as well as one
    // dropped silently. The count is taken before StoredStars reads the result again.
    size_t lines = 0;
    for (const LogLine& line : log.Lines())
        lines += line.text.find("level5.save") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(StoredStars(5), 2) << "replaced";
    // The full two stars are added, which shows that nothing from the bad file was taken as an
    // earlier best.
    EXPECT_EQ(StarTotal(), 2);
}

// A well-formed record with believable values for level 5 but another class name, so being
// readable NRBF is not enough to be accepted.
std::vector<uint8_t> Foreign() {
    NrbfObject record("SomethingElse");
    record.AddInt32("levelNumber", 5).AddInt32("levelStars", 3);
    return WriteNrbf(record);
}

INSTANTIATE_TEST_SUITE_P(Board, BadResultFiles,
                         ::testing::Values(BadFile{"Empty", {}},
                                           BadFile{"Garbage", {0x42, 0x13, 0x00, 0xff, 0x7f}},
                                           BadFile{"Truncated",
                                                   [] {
                                                       // Half of a valid save: it begins correctly and then
                                                       // ends too early.
                                                       std::vector<uint8_t> b = EncodeLevelSave({5, 3, 0});
                                                       b.resize(b.size() / 2);
                                                       return b;
                                                   }()},
                                           BadFile{"AnotherClass", Foreign()},
                                           BadFile{"AnotherLevel", EncodeLevelSave({6, 3, 0})},
                                           BadFile{"FourStars", EncodeLevelSave({5, 4, 0})}));

// --- interop with Mono's BinaryFormatter ---

class MonoResults : public LevelResults {
protected:
    // The fixture builds its world in the constructor, so this override drops no setup. A skip
    // here keeps the test body from running.
    void SetUp() override {
        if (!MonoPeerBuilt())
            GTEST_SKIP() << "mcs or mono not found: Mono interop not tested";
    }
};

TEST_F(MonoResults, MonoReadsTheResultFilesTheBoardWrites) {
    CompleteAfter(7, 35);
    const PeerRun run = RunPeer({"read", ResultFile(7).string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "LevelSaveObject levelNumber=7 levelStars=2 levelBestScore=0\n");
}

TEST_F(MonoResults, TheBoardReadsResultFilesMonoWrites) {
    // The peer writes before the board has saved anything, so the folder must be made for it.
    fs::create_directories(dataDirectory.path);
    const PeerRun run = RunPeer({"write", "level-save", ResultFile(9).string(), "9", "2", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    CompleteAfter(9, 1);
    EXPECT_EQ(StoredStars(9), 3);
    // The preference total starts at 0, so a Mono file that went unread would give 3 here, not 3 -
    // 2 = 1.
    EXPECT_EQ(StarTotal(), 1) << "an improvement of one over Mono's two stars";
    EXPECT_EQ(RunPeer({"read", ResultFile(9).string()}).output,
              "LevelSaveObject levelNumber=9 levelStars=3 levelBestScore=0\n");
}

}  // namespace
}  // namespace qb::test
