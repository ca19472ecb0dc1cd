// The builder board in its scene: presses through the value cycle, the snapshot and the level
// record across restarts, the fixed layout, and what a hostile snapshot file may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/score_tracker.h"
#include "builder_fixture.h"
#include "platform/storage/data_files.h"
#include "progress/constants.h"

namespace qb::test {
namespace {

// The cell's value and its tile are checked apart: after seventeen presses the cell reads 0, the
// tile still exists, and the saved file mentions neither.
TEST_F(BuilderTest, PressesWalkTheCycleToZeroWhichTheSnapshotLeavesOut) {
    Start();
    Press(0, 0);
    EXPECT_EQ(Row(0), "2 N N N");
    // Fifteen passes, from 4 = 2^2 to 65536 = 2^16, so sixteen presses have been made when the
    // loop ends.
    for (int value = 4; value <= 65536; value *= 2) {
        Press(0, 0);
        ASSERT_EQ(Row(0), std::to_string(value) + " N N N");
    }
    Press(0, 0);  // the 17th press: 65536 -> 0, the tile stays
    EXPECT_EQ(Row(0), "0 N N N");
    EXPECT_EQ(LiveTiles(), 1);
    EXPECT_TRUE(Logged("Check the numbers that you pass to style"));

    world->engine().SetApplicationPaused(true);
    const std::vector<uint8_t> bytes = ReadDataFile("classicgamesave.save");
    BuilderSnapshot saved;
    ASSERT_TRUE(DecodeSnapshot(std::string(bytes.begin(), bytes.end()), saved).Ok());
    // An empty list, a list that is not null, and a count of 0: the tile counted above is left out
    // of both list and count.
    EXPECT_EQ(saved, (BuilderSnapshot{{}, false, 0}));

    // The cycle closes here: the cell showing 0 goes back to 2, and the count of one rules out a
    // second tile on top of the first.
    Press(0, 0);
    EXPECT_EQ(Row(0), "2 N N N");
    EXPECT_EQ(LiveTiles(), 1);
}

TEST_F(BuilderTest, ASnapshotOfTwoMonstersIsRestoredExactly) {
    WriteDataFile("classicgamesave.save", EncodeSnapshot({{{8, 0, 0}, {2048, 3, 3}}, false, 2}));
    Start();
    EXPECT_EQ(Row(3), "N N N 2048");
    EXPECT_EQ(Row(2), "N N N N");
    EXPECT_EQ(Row(1), "N N N N");
    EXPECT_EQ(Row(0), "8 N N N");
    EXPECT_EQ(LiveTiles(), 2);
    // Row reads the value kept by the cell; this asks the tile standing on it, which would differ
    // if the restore set just one of them.
    EXPECT_EQ(board().NodeAt({3, 3})->realNodeObj->value(), 2048);

    // What the builder saves it reads back the same at the next start.
    world->engine().SetApplicationPaused(true);
    Start();
    EXPECT_EQ(board().Snapshot(), (BuilderSnapshot{{{8, 0, 0}, {2048, 3, 3}}, false, 2}));
}

TEST_F(BuilderTest, PausingAndResumingBothSaveTheLayoutAndTheScores) {
    Start();
    ScoreTracker::instance()->SetScore(120);
    ScoreTracker::instance()->SetTotalScore(900);
    Press(1, 2, 3);
    world->engine().SetApplicationPaused(true);
    EXPECT_EQ(world->prefs().GetInt(Constants::PREFS_SCORE_CLASSIC), 120);
    EXPECT_EQ(world->prefs().GetInt(Constants::PREFS_TOTAL_SCORE_CLASSIC), 900);
    EXPECT_EQ(LoggedCount("Game Saved"), 1);
    Press(2, 2);
    world->engine().SetApplicationPaused(false);
    // The count runs over the whole log of this world, so 2 means one save for the pause and one
    // for the resume.
    EXPECT_EQ(LoggedCount("Game Saved"), 2);
    Start();
    // The 2 at x = 2 was pressed after the first save, so its return shows that the resume wrote
    // the layout too.
    EXPECT_EQ(Row(2), "N 8 2 N");
}

TEST_F(BuilderTest, AMissingLevelRecordIsCreatedOnceInsideTheDataDirectory) {
    Start(7);
    EXPECT_EQ(LoggedCount("File Created"), 1);
    EXPECT_EQ(ReadDataFile("7.level"), EncodeLevelRecord(DefaultLevelRecord()));
    ASSERT_TRUE(board().levelData.has_value());
    EXPECT_EQ(*board().levelData, DefaultLevelRecord());
    // Nothing beside the directory: the record is inside it.
    const std::string sibling = dataDir.path.filename().string() + "7.level";
    // Joining folder and file name without a separator would give this sibling, for example
    // qb_builder_4711_07.level for process 4711 and serial 0.
    EXPECT_FALSE(std::filesystem::exists(dataDir.path.parent_path() / sibling));

    Start(7);
    // A new world has a new log, so 0 means that this run found the record and created none.
    EXPECT_EQ(LoggedCount("File Created"), 0);
    EXPECT_EQ(*board().levelData, DefaultLevelRecord());
}

TEST_F(BuilderTest, TheFixedLayoutKeepsATileAlreadyThere) {
    Start();
    Press(1, 0, 3);  // an 8 where the layout puts a 2
    board().StartTutorial();
    EXPECT_EQ(Row(3), "8 N 8 N");
    EXPECT_EQ(Row(2), "N 16 N 8");
    EXPECT_EQ(Row(1), "4 N N 4");
    EXPECT_EQ(Row(0), "N 8 2 N");
    // Two tiles in each row: the 8 that was there counts once, with no second tile put on its
    // cell.
    EXPECT_EQ(LiveTiles(), 8);
}

TEST_F(BuilderTest, TheScoreTrackerStartsFromTheStoredBest) {
    Start(5);
    const ScoreTracker* tracker = ScoreTracker::instance();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->CurrentLevel(), 5);
    EXPECT_EQ(world->prefs().GetInt(Constants::PREFS_HIGH_SCORE_CLASSIC), 0);
    EXPECT_TRUE(world->prefs().HasKey(Constants::PREFS_HIGH_SCORE_CLASSIC));
}

// --- a snapshot is untrusted ---

struct HostileSnapshot {
    // GoogleTest takes this as part of the test's name, so it must be unique and made of letters,
    // digits and underscores.
    const char* name;
    BuilderSnapshot snapshot;
    std::vector<std::string> rows;  // y = 3 first
    // Whole lines, each expected once. Other log lines are not checked, so an empty list says
    // nothing about the log.
    std::vector<std::string> logged;
};

// GoogleTest finds this through its argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const HostileSnapshot& c, std::ostream* out) {
    *out << c.name;
}

// BuilderTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class BuilderSnapshotInput : public BuilderTest, public ::testing::WithParamInterface<HostileSnapshot> {};

TEST_P(BuilderSnapshotInput, PlacesWhatIsSoundAndSaysWhatItSkips) {
    WriteDataFile("classicgamesave.save", EncodeSnapshot(GetParam().snapshot));
    Start();
    const std::vector<std::string> rows = {Row(3), Row(2), Row(1), Row(0)};
    EXPECT_EQ(rows, GetParam().rows);
    for (const std::string& line : GetParam().logged)
        EXPECT_EQ(LoggedCount(line), 1) << line;
}

const std::vector<std::string> kEmptyRows = {"N N N N", "N N N N", "N N N N", "N N N N"};

// An entry reads value, x, y; after the list come its null flag and the count. Count and list both
// limit what is placed: a count of 2 with three entries places the first two, a count of 9 with
// one entry places that one. Coordinates run from 0 to 3. Values are powers of two from 2 to
// 65536, so 131072 is one doubling too far and 1 is one too few. A skipped entry does not stop the
// ones after it, which is why both lists of bad entries end with a sound one.
INSTANTIATE_TEST_SUITE_P(
    Files, BuilderSnapshotInput,
    ::testing::Values(
        HostileSnapshot{"count_zero_with_a_list", {{{4, 1, 1}, {2, 0, 3}}, false, 0}, kEmptyRows, {}},
        HostileSnapshot{"count_below_the_list",
                        {{{4, 1, 1}, {2, 0, 3}, {16, 2, 2}}, false, 2},
                        {"2 N N N", "N N N N", "N 4 N N", "N N N N"},
                        {}},
        HostileSnapshot{"count_above_the_list",
                        {{{4, 1, 1}}, false, 9},
                        {"N N N N", "N N N N", "N 4 N N", "N N N N"},
                        {"The board snapshot counts 9 monsters but lists 1; placing what it lists"}},
        HostileSnapshot{"negative_count",
                        {{{4, 1, 1}}, false, -3},
                        kEmptyRows,
                        {"The board snapshot counts -3 monsters but lists 1; placing what it lists"}},
        HostileSnapshot{"null_list",
                        {{}, true, 2},
                        kEmptyRows,
                        {"The board snapshot counts 2 monsters but lists 0; placing what it lists"}},
        HostileSnapshot{"points_off_the_grid",
                        {{{2, 4, 0}, {4, -1, 2}, {8, 0, 2147483647}, {16, 3, 3}}, false, 4},
                        {"N N N 16", "N N N N", "N N N N", "N N N N"},
                        {"The board snapshot's entry 0 (2 at (4, 0)) lies off the grid; skipped",
                         "The board snapshot's entry 1 (4 at (-1, 2)) lies off the grid; skipped",
                         "The board snapshot's entry 2 (8 at (0, 2147483647)) lies off the grid; skipped"}},
        HostileSnapshot{"values_that_are_no_monsters",
                        {{{0, 0, 0}, {3, 1, 0}, {131072, 2, 0}, {-8, 3, 0}, {1, 0, 1}, {64, 1, 1}}, false, 6},
                        {"N N N N", "N N N N", "N 64 N N", "N N N N"},
                        {"The board snapshot's entry 0 (0 at (0, 0)) is not a monster value; skipped",
                         "The board snapshot's entry 1 (3 at (1, 0)) is not a monster value; skipped",
                         "The board snapshot's entry 2 (131072 at (2, 0)) is not a monster value; skipped",
                         "The board snapshot's entry 3 (-8 at (3, 0)) is not a monster value; skipped",
                         "The board snapshot's entry 4 (1 at (0, 1)) is not a monster value; skipped"}},
        HostileSnapshot{"a_cell_twice_keeps_the_first",
                        {{{8, 2, 2}, {32, 2, 2}}, false, 2},
                        {"N N N N", "N N 8 N", "N N N N", "N N N N"},
                        {}}),
    [](const ::testing::TestParamInfo<HostileSnapshot>& param) { return std::string(param.param.name); });

TEST_F(BuilderTest, AFileOfAnotherRecordStopsTheLoadAndIsReplacedAtTheNextPause) {
    // A level record where the snapshot belongs: refused whole, the grid starts empty.
    WriteDataFile("classicgamesave.save", EncodeLevelRecord(DefaultLevelRecord()));
    Start();
    EXPECT_EQ(LiveTiles(), 0);
    EXPECT_TRUE(Logged("Cannot read the board snapshot: classicgamesave.save:"));
    Press(3, 0);
    // The failed load does not block saving: the pause writes a whole snapshot over the foreign
    // file, and the next Start can read it.
    world->engine().SetApplicationPaused(true);
    Start();
    EXPECT_EQ(Row(0), "N N N 2");
}

TEST_F(BuilderTest, AnUnreadableLevelRecordStopsTheLoadBeforeTheSnapshot) {
    WriteDataFile("1.level", {0x00, 0x01, 0x02});
    // This snapshot is sound, so the empty grid below can only mean that the load stopped at the
    // level record.
    WriteDataFile("classicgamesave.save", EncodeSnapshot({{{8, 0, 0}}, false, 1}));
    Start();
    EXPECT_TRUE(Logged("Cannot read the level record: 1.level:"));
    EXPECT_FALSE(board().levelData.has_value());
    EXPECT_EQ(LiveTiles(), 0);
    // Nothing is written back until a pause.
    EXPECT_EQ(ReadDataFile("1.level"), (std::vector<uint8_t>{0x00, 0x01, 0x02}));
}

TEST_F(BuilderTest, SavingLeavesNoTemporaryFileBehind) {
    Start();
    Press(0, 0);
    world->engine().SetApplicationPaused(true);
    EXPECT_EQ(DataFiles(dataDir.path).List(), (std::vector<std::string>{"1.level", "classicgamesave.save"}));
    // Walks the folder itself, so the check does not depend on which files List reports.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace qb::test
