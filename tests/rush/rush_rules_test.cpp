// The rush board's moves, merges, score, spawns, stuck test, pictures and text picture.
#include <set>

#include "board/play/node_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "rush_scene_fixture.h"

namespace qb::test {
namespace {

// The after text is the row as read straight after the key, before the tiles settle and a new
// monster spawns; scored is the whole score, since each case starts a new game.
struct RowCase {
    std::array<int, 4> row;  // 0: empty
    Key key;
    std::string after;
    int scored;
    bool changed;
};

// Merging starts at the wall the tiles move towards. For 4 4 2 2 to the right, the 2s make the 4
// at x = 3 and score 2, then the 4s make the 8 at x = 2 and score 4, 6 in all. In 2 2 2 2 the two
// new 4s end up side by side but stay apart, because a cell merges once per move.
TEST_F(RushSceneTest, ARowSlidesAndMergesEachCellOnceAndScoresTheValueBeforeTheMerge) {
    const std::vector<RowCase> cases = {
        {{2, 2, 2, 2}, Key::Right, "N N 4 4", 4, true},  {{4, 4, 2, 2}, Key::Right, "N N 8 4", 6, true},
        {{2, 0, 0, 2}, Key::Left, "4 N N N", 2, true},   {{8, 8, 0, 0}, Key::Left, "16 N N N", 8, true},
        {{2, 4, 2, 4}, Key::Right, "2 4 2 4", 0, false}, {{2, 4, 2, 4}, Key::Left, "2 4 2 4", 0, false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row[0] << " " << c.row[1] << " " << c.row[2] << " " << c.row[3]);
        Start();
        std::vector<std::array<int, 3>> tiles;
        for (int x = 0; x < 4; ++x) {
            if (c.row[static_cast<size_t>(x)] != 0)
                tiles.push_back({x, 0, c.row[static_cast<size_t>(x)]});
        }
        SetCells(tiles);
        const int before = TileCount();
        Keys({c.key});
        EXPECT_EQ(Row(0), c.after);
        EXPECT_EQ(RushBoard::score, c.scored);
        EXPECT_EQ(LabelText("scoreText"), std::to_string(c.scored));
        EXPECT_EQ(board().state, c.changed ? RushBoard::State::PROCESSING : RushBoard::State::WAIT);
        // Each merge leaves one value fewer in the row, so merges are the filled cells before
        // minus those after: 2 2 2 2 becomes N N 4 4, 4 - 2 = 2. The row is read before Settle, as
        // the spawn that follows could land in it and hide a merge.
        int merges = 0;
        for (int value : c.row)
            merges += value != 0 ? 1 : 0;
        for (int x = 0; x < 4; ++x)
            merges -= board().NodeAt({x, 0})->value ? 1 : 0;
        Settle();
        // Tile objects outlive the key press and are only right once settled. For 2 2 2 2 that is
        // 4 - 2 + 1 = 3; a key that changes nothing leaves the count as it was and brings no
        // spawn.
        EXPECT_EQ(TileCount(), before - merges + (c.changed ? 1 : 0))
            << "one spawn after a move that changed the board";
    }
}

TEST_F(RushSceneTest, SpawnsAreTwosAndFoursOnFreeCells) {
    Start();
    std::set<int> seen;
    // One round draws one spawn, so forty rounds on the fixture's fixed seed give both values a
    // chance to appear.
    for (int i = 0; i < 40; ++i) {
        SetCells({{0, 0, 2}});
        Keys({i % 2 == 0 ? Key::Right : Key::Up});
        Settle();
        // The placed 2 ends at (3, 0) after Right and at (0, 3) after Up, and it must not pass for
        // a spawn. Both cells are skipped in every round, which at worst drops a sample.
        for (const auto& cell : board().nodeData) {
            if (cell->value && cell->point != GridPoint{3, 0} && cell->point != GridPoint{0, 3})
                seen.insert(*cell->value);
        }
        // The clock keeps running through the rounds; refilling it keeps the game from ending
        // before all forty are played.
        board().timeLeft = RushBoard::kFullTime;
    }
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
}

TEST_F(RushSceneTest, TheGameStartsWithTwoMonstersOnTwoCells) {
    const std::array<unsigned, 3> seeds = {1u, 7u, 99u};
    for (unsigned seed : seeds) {
        // The opening monsters are drawn while the scene loads, so the seed has to be set before
        // Start.
        world.engine().random().Seed(seed);
        Start();
        int monsters = 0;
        for (const auto& cell : board().nodeData) {
            if (cell->value) {
                ++monsters;
                EXPECT_TRUE(*cell->value == 2 || *cell->value == 4);
            }
        }
        // Cells with a value are counted here and tile objects on the next line. Two spawns on the
        // same cell would give 1 here.
        EXPECT_EQ(monsters, 2) << "seed " << seed;
        EXPECT_EQ(TileCount(), 2);
    }
}

// A merge scores the value of one of its two tiles. 8 + 8 brings the score to 8, short of the best
// of 10; 4 + 4 then brings it to 12, and the store must hold 12 straight after the key, with no
// wait for the move to settle or the game to end.
TEST_F(RushSceneTest, MergingPassesTheBestScoreWhichIsStoredAtThatMoment) {
    Start(1400, 10);
    EXPECT_EQ(RushBoard::highScore, 10);
    EXPECT_EQ(LabelText("highScoreText"), "10");
    SetCells({{0, 0, 8}, {1, 0, 8}});
    Keys({Key::Left});
    EXPECT_EQ(RushBoard::score, 8);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_HIGH_SCORE_RUSH), 10) << "8 does not pass 10";
    Settle();
    SetCells({{0, 0, 4}, {1, 0, 4}});
    Keys({Key::Left});
    EXPECT_EQ(RushBoard::score, 12);
    EXPECT_EQ(RushBoard::highScore, 12);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_HIGH_SCORE_RUSH), 12);
    EXPECT_EQ(LabelText("highScoreText"), "12");
}

TEST_F(RushSceneTest, AFirstGameStoresABestOfZeroAndANewGameStartsItsScoreAtZero) {
    Start(1400, -1);
    EXPECT_TRUE(world.prefs().HasKey(Constants::PREFS_HIGH_SCORE_RUSH));
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_HIGH_SCORE_RUSH), 0);
    SetCells({{0, 0, 4}, {1, 0, 4}});
    Keys({Key::Left});
    ASSERT_EQ(RushBoard::score, 4);
    // The score is a static member that outlives the scene, so the load itself has to put it back
    // to 0. The best of 4 here comes from the argument, not from the game before.
    Start(1400, 4);
    EXPECT_EQ(RushBoard::score, 0);
    EXPECT_EQ(LabelText("scoreText"), "0");
    EXPECT_EQ(LabelText("highScoreText"), "4");
}

TEST_F(RushSceneTest, AFullBoardEndsOnlyWithTheNextMoveAttemptWhenNoPairIsLeft) {
    Start();
    // A full board with one pair is not over.
    FillStuck();
    // FillStuck puts a 2 at (0, 0); replacing it with a 4 makes the only pair on a board that
    // stays full.
    board().removeSpecificNode(board().NodeAt({0, 0}));
    board().CreateSpecificBlock(0, 0, 4);  // next to the 4 at (1, 0)
    Settle();
    EXPECT_FALSE(board().IsGameOver());
    EXPECT_FALSE(board().gameOver());

    // Filled by a spawn without a pair left: the spawn does not end it, the next attempt does.
    FillStuck();
    // The freed (3, 3) is the only empty cell, so the random spawn must land there. It held a 4,
    // with 16 below and 2 to the left: a spawned 4 restores the stuck board, while a spawned 2
    // pairs with its neighbour and ends the test early.
    board().removeSpecificNode(board().NodeAt({3, 3}));
    const int32_t below = *board().NodeAt({3, 2})->value;
    const int32_t left = *board().NodeAt({2, 3})->value;
    board().CreateRandom();
    const int32_t spawned = *board().NodeAt({3, 3})->value;
    world.StepFrames(1);
    if (spawned == below || spawned == left) {
        EXPECT_FALSE(board().gameOver()) << "the spawn made a pair";
        return;
    }
    EXPECT_FALSE(board().gameOver()) << "the filling spawn does not end the game";
    // No tile can move or merge, so this key changes nothing on the board; the attempt alone ends
    // the game.
    Keys({Key::Up});
    EXPECT_TRUE(board().gameOver());
}

TEST_F(RushSceneTest, TwoKeysInOneFrameMakeTwoMovesAndNoCellMergesTwice) {
    Start();
    SetCells({{0, 0, 2}, {1, 0, 2}, {3, 0, 4}});
    Keys({Key::Right, Key::Left});
    // Right: 2 2 _ 4 -> _ _ 4 4 (the 4 at (2, 0) received a merge); Left on that board: the
    // merged 4 slides to the wall, and the marked cell stops the other 4 where it is.
    EXPECT_EQ(Row(0), "4 N N 4");
    // Only the first key scores. Had the two 4s merged on the second, the row would hold an 8 and
    // the score would be 2 + 4 = 6.
    EXPECT_EQ(RushBoard::score, 2);
    Settle();
    // After settling, no merge mark may remain to block the next move, and each tile must show the
    // value its cell holds.
    for (const auto& cell : board().nodeData) {
        EXPECT_FALSE(cell->combined);
        if (cell->value) {
            ASSERT_TRUE(cell->realNodeObj);
            EXPECT_EQ(cell->realNodeObj->value(), *cell->value);
        }
    }
}

TEST_F(RushSceneTest, TilesShowTheDefaultMonstersWhateverTheMonsterTheme) {
    // The theme is stored before Start so that it is already in place when the scene builds its
    // tiles.
    world.prefs().SetText(Constants::PREFS_CURRENT_THEME_MONSTER, "beach_theme_monsters");
    Start();
    SetCells({{0, 0, 2}, {1, 0, 2}, {3, 3, 64}});
    const NodeObject* tile = board().NodeAt({3, 3})->realNodeObj.get();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->monImage->sprite, "monsters/default/monster_64");
    // The 2s merge at (0, 0), and the surviving tile must change both picture and number to 4.
    Keys({Key::Left});
    Settle();
    EXPECT_EQ(board().NodeAt({0, 0})->realNodeObj->monImage->sprite, "monsters/default/monster_4");
    EXPECT_EQ(board().NodeAt({0, 0})->realNodeObj->valueText->text, "4");
}

TEST_F(RushSceneTest, SpaceWritesTheBoardFromTheTopRowDown) {
    Start();
    SetCells({{0, 0, 2}, {3, 3, 16}, {1, 2, 4}});
    // Clearing the log ensures that the picture found below was written by the Space key.
    world.log().Clear();
    Keys({Key::Space});
    // Row 3 comes first, and every cell, the last of a row included, is followed by a space.
    const std::string picture = "N N N 16 \nN 4 N N \nN N N N \n2 N N N \n";
    EXPECT_TRUE(world.log().Contains(picture));
    EXPECT_EQ(board().Picture(), picture);
}

}  // namespace
}  // namespace qb::test
