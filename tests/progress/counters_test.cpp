/*
 * Checks the coin, star and level counters against the preference store behind them, through real
 * scene loads. The fixture gives the engine an in-memory store and a scene that builds the holder
 * object; nothing is created until a test loads it, so values are seeded before the load and the
 * managers are read after it. Loading again in the same test makes a second holder, but the first
 * managers stay in charge.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/storage/memory_preference_store.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"
#include "progress/star_count_manager.h"
#include "progress/static_script_instance_manager.h"

namespace qb {
namespace {

// A scene that carries the long-lived holder, as every game scene does.
void AddHolder(Engine& engine) {
    Object& holder = engine.CreateObject("StaticScriptInstanceManager");
    holder.AddComponent<StaticScriptInstanceManager>();
    holder.AddComponent<CoinManager>();
    holder.AddComponent<StarCountManager>();
    holder.AddComponent<LevelsManager>();
}

struct CountersTest : ::testing::Test {
    // Declared before the engine, which is given its address: members are destroyed in reverse
    // order, so the store outlives the engine.
    MemoryPreferenceStore prefs;
    Engine engine;
    CountersTest() {
        engine.Provide<PreferenceStore>(&prefs);
        engine.RegisterScene("Game", [](Engine& e) { AddHolder(e); });
    }
};

TEST_F(CountersTest, AFirstRunEstablishesTheDefaultsInTheStore) {
    engine.LoadSceneNow("Game");
    EXPECT_EQ(CoinManager::instance()->Coins(), 1400);
    EXPECT_EQ(StarCountManager::instance()->StarCount(), 0);
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 1);
    EXPECT_EQ(LevelsManager::instance()->maxUnlockedLevel, 1);
    EXPECT_EQ(prefs.GetInt(Constants::PREFS_REMAINING_COINS), 1400);
    EXPECT_TRUE(prefs.HasKey(Constants::PREFS_TOTAL_STAR_COUNT));
    EXPECT_EQ(prefs.GetInt(Constants::PREFS_CURRENT_LEVEL), 1);
    // The unlocked level reads as 1 above without being stored, unlike the other defaults.
    EXPECT_FALSE(prefs.HasKey(Constants::PREFS_UNLOCKED_LEVEL));
}

TEST_F(CountersTest, AReloadKeepsOneHolderAndTheCountersWriteThrough) {
    engine.LoadSceneNow("Game");
    CoinManager* coins = CoinManager::instance();
    coins->SetCoins(250);
    engine.LoadSceneNow("Game");
    EXPECT_EQ(CoinManager::instance(), coins);
    engine.Step(1.0f / 60);  // the duplicate holder is released at the end of the frame
    EXPECT_EQ(engine.longLivedRoots().size(), 1u);
    EXPECT_EQ(coins->Coins(), 250);
    EXPECT_EQ(prefs.GetInt(Constants::PREFS_REMAINING_COINS), 250);
}

TEST_F(CountersTest, CurrentLevelFallsBackToTheUnlockedLevel) {
    prefs.SetInt(Constants::PREFS_UNLOCKED_LEVEL, 4);
    engine.LoadSceneNow("Game");
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 4);
    // The fallback reaches only the field: the store holds the default 1 while currentLevel is 4.
    EXPECT_EQ(prefs.GetInt(Constants::PREFS_CURRENT_LEVEL), 1);
}

TEST_F(CountersTest, AdvancingRaisesTheUnlockedLevelOnlyFromTheFrontier) {
    struct Case {
        int current, unlocked, wantCurrent, wantUnlocked;
    };
    // Level 5 with 9 unlocked is a replay, so only the current level moves, to 6. At 9 of 9 and 1
    // of 1 the player is at the frontier and both go up.
    for (const Case c : {Case{5, 9, 6, 9}, Case{9, 9, 10, 10}, Case{1, 1, 2, 2}}) {
        prefs.SetInt(Constants::PREFS_CURRENT_LEVEL, c.current);
        prefs.SetInt(Constants::PREFS_UNLOCKED_LEVEL, c.unlocked);
        engine.LoadSceneNow("Game");
        LevelsManager& levels = *LevelsManager::instance();
        // From the second case on, the load keeps the manager made in the first, so the refresh
        // has to come after the seeding and before the advance.
        levels.RefreshLevels();
        levels.AdvanceLevel();
        EXPECT_EQ(prefs.GetInt(Constants::PREFS_CURRENT_LEVEL), c.wantCurrent);
        EXPECT_EQ(prefs.GetInt(Constants::PREFS_UNLOCKED_LEVEL), c.wantUnlocked);
        // The cached value follows the store at once, so a map shows the new level open.
        EXPECT_EQ(levels.maxUnlockedLevel, c.wantUnlocked);
    }
}

}  // namespace
}  // namespace qb
