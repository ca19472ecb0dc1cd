// The text tables: every text the "Game" scene puts on a label from its table is in that table, word for
// word, so a translation keyed by the table reaches every one of them; the table's keys are unique and in the
// scene's namespace.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/engine.h"
#include "platform/headless/headless_world.h"
#include "platform/services/local/local_review.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/ui/text.h"
#include "progress/scene_names.h"
#include "scenes/daily_reward_texts.h"
#include "scenes/game_texts.h"
#include "scenes/level_map_texts.h"
#include "scenes/scenes.h"

namespace qb::test {
namespace {

TEST(TextTablesTest, KeysAreUniqueAndNamedForTheirScreen) {
    const struct {
        UiTextTable table;
        std::string_view prefix;
    } tables[] = {
        {game_texts::kTable, "game."},          {level_map_texts::kTable, "map."},
        {daily_reward_texts::kTable, "daily."}, {LocalRewardedVideo::Texts(), "rewarded_video."},
        {LocalReview::Texts(), "review."},
    };
    std::set<std::string_view> keys;
    for (const auto& [table, prefix] : tables) {
        for (const UiText& entry : table) {
            EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
            EXPECT_TRUE(entry.key.starts_with(prefix)) << entry.key;
            EXPECT_FALSE(entry.english.empty()) << entry.key;
        }
    }
}

TEST(GameTextsTest, EveryKeyedLabelOfTheSceneIsInTheTable) {
    HeadlessWorld world;
    RegisterScenes(world.engine());
    ASSERT_TRUE(world.LoadScene(std::string(scene_names::kGame)));
    int keyed = 0;
    for (const Text* label : world.engine().FindObjectsOfType<Text>(true)) {
        if (label->textKey.empty())
            continue;
        ++keyed;
        EXPECT_EQ(label->text, EnglishOf(game_texts::kTable, label->textKey))
            << label->object().name() << " says " << label->text << " under " << label->textKey;
    }
    EXPECT_GT(keyed, 20);
}

}  // namespace
}  // namespace qb::test
