// Each monster theme dresses the classic board in its own set, and the goal indicators and the
// trash panel's discs follow the same set, so a goal shows the monster the board shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/play/node_object.h"
#include "board/play/tile_style_holder.h"
#include "board/small_monster_object.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "themes_fixture.h"

namespace qb::test {
namespace {

using MonsterSetsTest = ThemesTest;

// Sprite names carry neither root nor extension: "monsters/beach/monster_8" is looked up as
// art/monsters/beach/monster_8.svg in the source data. A name that is built correctly but has no
// picture therefore fails too.
bool ArtExists(const std::string& sprite) {
    return std::filesystem::exists(std::filesystem::path(QB_SOURCE_DATA_DIR) / "art" / (sprite + ".svg"));
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

TEST_F(MonsterSetsTest, EveryThemeShowsItsOwnSetOnTilesGoalsAndTrash) {
    // The folder rule is not uniform: default tiles have a folder of their own,
    // "monsters/default/", while default goals and trash discs sit directly under "goals/" and
    // "trash/".
    const struct {
        const char* key;
        const char* tiles;
        const char* badges;
        const char* trash;
    } kCases[] = {
        {"default_theme_monsters", "monsters/default/", "goals/goal_", "trash/round_"},
        {"beach_theme_monsters", "monsters/beach/", "goals/beach/goal_", "trash/beach/round_"},
        {"volcano_theme_monsters", "monsters/volcano/", "goals/volcano/goal_", "trash/volcano/round_"},
        {"desert_theme_monsters", "monsters/desert/", "goals/desert/goal_", "trash/desert/round_"},
        {"chinese_theme_monsters", "monsters/chinese/", "goals/chinese/goal_", "trash/chinese/round_"},
        {"dark_castle_theme_monsters", "monsters/dark_castle/", "goals/dark_castle/goal_",
         "trash/dark_castle/round_"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        // Stored before the load, so the board, the goals and the trash discs are all built with
        // this theme.
        prefs().SetText("current_theme_monsters", c.key);
        Load("Game");
        world.StepSeconds(0.5f);

        int tiles = 0;
        for (const NodeObject* tile : world.engine().FindObjectsOfType<NodeObject>()) {
            const std::string sprite = tile->monImage->sprite;
            EXPECT_TRUE(StartsWith(sprite, c.tiles)) << sprite;
            EXPECT_TRUE(ArtExists(sprite)) << sprite;
            ++tiles;
        }
        // Without this, a board with no tiles would pass the loop above with nothing checked.
        EXPECT_GT(tiles, 0);

        for (const SmallMonsterObject* goal : world.engine().FindObjectsOfType<SmallMonsterObject>()) {
            const std::string sprite = goal->monsterImage->sprite;
            if (goal->value() == 1)
                continue;  // the special goal has one picture for every set
            // The number in the name is the goal's value: a goal of 8 in the beach set must show
            // "goals/beach/goal_8".
            EXPECT_EQ(sprite, c.badges + std::to_string(goal->value())) << sprite;
            EXPECT_TRUE(ArtExists(sprite)) << sprite;
        }

        const TileStyleHolder& styles = *TileStyleHolder::instance();
        for (size_t i = 0; i < styles.circleMonsterTiles.size(); ++i) {
            const std::string sprite = styles.circleMonsterTiles[i].monsterSprite;
            // The discs follow the powers of two from 2 upwards: 2 << i gives 2, 4, 8, so entry 2
            // of the desert set is "trash/desert/round_8".
            EXPECT_EQ(sprite, c.trash + std::to_string(2 << i));
            EXPECT_TRUE(ArtExists(sprite)) << sprite;
        }
        // The last entry is left out of the art check. Writing the bound as i + 1 < size() also
        // keeps an empty list from wrapping round, as the unsigned size() - 1 would.
        for (size_t i = 0; i + 1 < styles.smallMonsterTiles.size(); ++i)
            EXPECT_TRUE(ArtExists(styles.smallMonsterTiles[i].monsterSprite)) << i;
    }
}

TEST_F(MonsterSetsTest, ATileFollowsTheWornThemeAndAnUnknownOneWearsTheDefaultSet) {
    // The board starts in a set that none of the cases expects, so a tile that kept its old
    // picture would fail every one of them.
    prefs().SetText("current_theme_monsters", "volcano_theme_monsters");
    Load("Game");
    world.StepSeconds(0.5f);
    NodeObject& tile = *world.engine().FindObjectOfType<NodeObject>();
    const struct {
        const char* key;
        const char* sprite;
    } kCases[] = {{"chinese_theme_monsters", "monsters/chinese/monster_8"},
                  {"dark_castle_theme_monsters", "monsters/dark_castle/monster_8"},
                  {"moon_theme_monsters", "monsters/default/monster_8"}};
    for (const auto& c : kCases) {
        prefs().SetText("current_theme_monsters", c.key);
        // Setting the value chooses the picture again from the theme stored at that moment,
        // without a reload. The unknown moon theme comes last, after the dark castle, so it must
        // really fall back to the default set and not keep the previous one.
        tile.SetValue(8);
        EXPECT_EQ(tile.monImage->sprite, c.sprite);
    }
}

}  // namespace
}  // namespace qb::test
