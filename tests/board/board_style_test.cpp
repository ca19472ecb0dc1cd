// Pictures: the tile's set follows the monster theme, goal indicators show the same set, a
// value without a picture logs the style line, and the colour table.
#include "board/board_probe.h"
#include "board/color_manager.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "game_scene_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"

namespace qb::test {
namespace {

struct ThemeCase {
    const char* theme;  // nullptr: the key is absent
    int value;
    const char* sprite;
};

class TilePictures : public GameSceneTest, public ::testing::WithParamInterface<ThemeCase> {};

// The theme is changed after the level has started and before the tile is placed, so a theme
// remembered from scene load would show the wrong set.
TEST_P(TilePictures, FollowTheMonsterThemeReadWhenTheValueIsSet) {
    StartLevel();
    ClearBoard(board());
    const ThemeCase& c = GetParam();
    if (c.theme == nullptr) {
        world.prefs().DeleteKey(Constants::PREFS_CURRENT_THEME_MONSTER);
    } else {
        world.prefs().SetText(Constants::PREFS_CURRENT_THEME_MONSTER, c.theme);
    }
    // The value goes through the same placing call for monsters and bricks; 0 stands for a brick
    // and selects the set's brick picture.
    ASSERT_EQ(PlaceTile(board(), 0, 0, c.value), "");
    EXPECT_EQ(board().NodeAt({0, 0})->realNodeObj->monImage->sprite, c.sprite);
}

INSTANTIATE_TEST_SUITE_P(
    Board, TilePictures,
    ::testing::Values(ThemeCase{"default_theme_monsters", 8, "monsters/default/monster_8"},
                      ThemeCase{"beach_theme_monsters", 8, "monsters/beach/monster_8"},
                      ThemeCase{"desert_theme_monsters", 65536, "monsters/desert/monster_65536"},
                      ThemeCase{"volcano_theme_monsters", 2, "monsters/volcano/monster_2"},
                      ThemeCase{"chinese_theme_monsters", 1024, "monsters/chinese/monster_1024"},
                      ThemeCase{"dark_castle_theme_monsters", 0, "monsters/dark_castle/brick"},
                      ThemeCase{"beach_theme_monsters", 0, "monsters/beach/brick"},
                      ThemeCase{"default_theme_monsters", 0, "monsters/default/brick"},
                      // Absent: the tile keeps the picture it was made with.
                      ThemeCase{nullptr, 64, "monsters/default/monster_2"}));

TEST_F(GameSceneTest, AThemeChangeShowsOnTheNextTileWhoseValueChanges) {
    // Spawns are 4096 here, so the one that follows the move cannot merge with the 4s, the 8 or
    // the 16.
    StartLevel({.initialMonsters = {4096}});
    SetCells({{0, 0, 4}, {1, 0, 4}, {3, 3, 16}});
    world.prefs().SetText(Constants::PREFS_CURRENT_THEME_MONSTER, Constants::PREFS_BEACH_THEME_MONSTERS);
    // The two 4s merge at (3, 0) into an 8, which is a value change and picks up the new theme.
    // The 16 already sits at the right edge and keeps its value, so it keeps its old picture.
    Keys({Key::Right});
    Settle();
    EXPECT_EQ(board().NodeAt({3, 0})->realNodeObj->monImage->sprite, "monsters/beach/monster_8");
    EXPECT_EQ(board().NodeAt({3, 3})->realNodeObj->monImage->sprite, "monsters/default/monster_16");
}

// Merging two 65536 tiles gives 131072, one doubling past the last picture. The value and the text
// move on while the picture stays behind, and play does not stop.
TEST_F(GameSceneTest, AValueWithoutAPictureKeepsTheOldOneAndLogsTheStyleLine) {
    StartLevel({.initialMonsters = {4096}});
    SetCells({{0, 0, 65536}, {1, 0, 65536}});
    LogCapture log;
    Keys({Key::Right});
    Settle();
    NodeObject& tile = *board().NodeAt({3, 0})->realNodeObj;
    EXPECT_EQ(tile.value(), 131072);
    EXPECT_EQ(tile.valueText->text, "131072");
    EXPECT_EQ(tile.monImage->sprite, "monsters/default/monster_65536");
    EXPECT_TRUE(log.Contains("Check the numbers that you pass to style"));

    // No array position for it: it never counts as a 2.
    EXPECT_FALSE(Board::getArrayPositionFromMonsterValue(131072));
    EXPECT_FALSE(Board::getArrayPositionFromMonsterValue(3));
    EXPECT_EQ(Board::getArrayPositionFromMonsterValue(2), 0);
    // Position p stands for 2 << p: 2 is at 0 and 65536 at 15. Going back, a position outside 0 to
    // 15 gives 0.
    EXPECT_EQ(Board::getArrayPositionFromMonsterValue(65536), 15);
    EXPECT_EQ(Board::getMonsterValueFromArrayPosition(15), 65536);
    EXPECT_EQ(Board::getMonsterValueFromArrayPosition(16), 0);
    EXPECT_EQ(Board::getMonsterValueFromArrayPosition(-1), 0);
}

TEST_F(GameSceneTest, GoalIndicatorsShowTheMonsterSetTheBoardWears) {
    // Set before the level starts, because the goal indicators are made while the scene loads.
    world.prefs().SetText(Constants::PREFS_CURRENT_THEME_MONSTER, Constants::PREFS_DESERT_THEME_MONSTERS);
    StartLevel({.monsterTypes = {16, 32, 0, 0, 0}, .monsterCount = {3, 2, 0, 0, 0}});
    // Of the five goal slots, the three with type 0 make no indicator.
    ASSERT_EQ(board().level().smallMonsterObjectsList.size(), 2u);
    SmallMonsterObject& goal = *board().level().smallMonsterObjectsList[0];
    EXPECT_EQ(goal.monsterImage->sprite, "goals/desert/goal_16");
    EXPECT_EQ(goal.monsterCountText->text, "3");
    EXPECT_FALSE(goal.tickObject->activeSelf());
    // The value 1 has the special badge (no level may ask for it: no merge makes a 1).
    board().level().smallMonsterObjectsList[1]->SetValue(1);
    EXPECT_EQ(board().level().smallMonsterObjectsList[1]->monsterImage->sprite, "goals/goal_special");

    LogCapture log;
    // A goal indicator treats 0 as a value without a picture, unlike a tile, which shows a brick
    // for it. It keeps goal_16 and logs the style line.
    goal.SetValue(0);
    EXPECT_EQ(goal.monsterImage->sprite, "goals/desert/goal_16");
    EXPECT_TRUE(log.Contains("Check the numbers that you pass to style"));
}

// Checks both ends of the table, then a brick's 0, a number that is no power of two, and a value
// past the top, all of which fall back to black.
TEST_F(GameSceneTest, EachValueHasItsColourAndEverythingElseIsBlack) {
    StartLevel();
    const ColorManager& colors = *ColorManager::instance();
    EXPECT_EQ(colors.GetMonsterColor(2), Color::Hex(0xA5DC68));
    EXPECT_EQ(colors.GetMonsterColor(65536), Color::Hex(0xF5B120));
    EXPECT_EQ(colors.GetMonsterColor(0), Color::Black());
    EXPECT_EQ(colors.GetMonsterColor(3), Color::Black());
    EXPECT_EQ(colors.GetMonsterColor(131072), Color::Black());
}

}  // namespace
}  // namespace qb::test
