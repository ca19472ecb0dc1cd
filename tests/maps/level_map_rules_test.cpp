// The rules of the level maps that need no scene: which name is a level button's, how many
// stars a count fills, which map holds a level and which maps neighbour it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/game_button.h"
#include "progress/level_map/level_button.h"
#include "progress/level_maps.h"

namespace qb::test {
namespace {

TEST(LevelButtonNameTest, OnlyLevelAndADecimalNumberFromOneUpNameALevel) {
    // Everything after "Level" must be digits, so signs, blanks and trailing characters are
    // refused, and the prefix is case-sensitive. Leading zeros are allowed: Level007 is 7. A
    // refusal is an empty optional, distinct from any number.
    const struct {
        std::string name;
        std::optional<int> level;
    } cases[] = {
        {"Level1", 1},
        {"Level37", 37},
        {"Level520", 520},
        {"Level007", 7},
        {"Level0", std::nullopt},
        {"Level", std::nullopt},
        {"Level-3", std::nullopt},
        {"Level+3", std::nullopt},
        {"Level 3", std::nullopt},
        {"Level3a", std::nullopt},
        {"Level3.5", std::nullopt},
        {"level3", std::nullopt},
        {"Lvl37", std::nullopt},
        {"", std::nullopt},
        {"Level99999999999", std::nullopt},  // beyond int: refused, not wrapped
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelButton::LevelOfName(c.name), c.level) << '"' << c.name << '"';
}

TEST(LevelButtonStarsTest, OneToThreeFillThatManyAndAnythingElseNone) {
    const struct {
        // Counts above three are not cut down to three: 4 fills none, as 0 does.
        int count;
        int filled;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {7, 0}, {1000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelButton::FilledStars(c.count), c.filled) << c.count;
}

TEST(MapChoiceTest, TheFirstBoundNotExceededPicksTheMap) {
    // The cases take the first and last level of each map, where a bound that is off by one would
    // show. The first eight maps hold 60 levels each and the last 40, from 481 to 520.
    const struct {
        int level;
        // Empty when no map holds the level.
        std::string_view scene;
    } cases[] = {
        {1, "LevelMapBeach"},
        {60, "LevelMapBeach"},
        {61, "LevelMapVolcano"},
        {120, "LevelMapVolcano"},
        {121, "LevelMapDesert"},
        {180, "LevelMapDesert"},
        {181, "LevelMapChina"},
        {240, "LevelMapChina"},
        {241, "LevelMapDarkCastle"},
        {300, "LevelMapDarkCastle"},
        {301, "LevelMap360"},
        {360, "LevelMap360"},
        {361, "LevelMap420"},
        {420, "LevelMap420"},
        {421, "LevelMap480"},
        {480, "LevelMap480"},
        {481, "LevelMap520"},
        {520, "LevelMap520"},
        {521, ""},
        {100000, ""},
    };
    for (const auto& c : cases) {
        // The board's choice and the map table are separate lookups and have to agree on every
        // level here.
        EXPECT_EQ(GameButton::MapSceneOfLevel(c.level), c.scene) << c.level;
        const LevelMap* map = MapOfLevel(c.level);
        // A level past 520 must give null, and the same test keeps the checks below from following
        // a null pointer.
        ASSERT_EQ(map != nullptr, !c.scene.empty()) << c.level;
        if (map != nullptr) {
            EXPECT_LE(map->firstLevel, c.level);
            EXPECT_GE(map->lastLevel, c.level);
            // Compares addresses: looking up by scene and by level must lead to the same table
            // entry, not to an equal copy.
            EXPECT_EQ(MapOfScene(c.scene), map);
        }
    }
}

TEST(MapChoiceTest, TheMapsFollowEachOtherWithoutGapsAndLinkToTheirNeighbours) {
    const auto maps = LevelMaps();
    // Calling front or back on an empty range is undefined, so the test stops here if there are no
    // maps.
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps.front().firstLevel, 1);
    EXPECT_EQ(maps.back().lastLevel, 520);
    EXPECT_EQ(PreviousMap(maps.front()), nullptr);
    EXPECT_EQ(NextMap(maps.back()), nullptr);
    // Starts at 1 because each map is compared with the one before it.
    for (size_t i = 1; i < maps.size(); ++i) {
        // Equality excludes overlaps as well as gaps: a map ending at 60 is followed by one
        // starting at 61.
        EXPECT_EQ(maps[i].firstLevel, maps[i - 1].lastLevel + 1) << maps[i].scene;
        // Again by address, so the neighbour functions must return entries of the very table that
        // LevelMaps gives.
        EXPECT_EQ(PreviousMap(maps[i]), &maps[i - 1]) << maps[i].scene;
        EXPECT_EQ(NextMap(maps[i - 1]), &maps[i]) << maps[i - 1].scene;
    }
}

}  // namespace
}  // namespace qb::test
