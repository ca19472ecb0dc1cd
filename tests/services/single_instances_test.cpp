// The run's single instances are found per engine, and a missing one says so once.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/memory_preference_store.h"
#include "progress/coin_manager.h"
#include "progress/levels_manager.h"
#include "progress/star_count_manager.h"

namespace qb {
namespace {

size_t LinesWith(const LogCapture& log, std::string_view fragment) {
    size_t count = 0;
    for (const LogLine& line : log.Lines())
        count += line.text.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

// Asked for many times with nothing there: null each time, and one line for each manager.
TEST(SingleInstances, AMissingManagerLogsOneLineAndIsNull) {
    const bool echo = Log::Echo();
    Log::SetEcho(false);
    LogCapture log;
    {
        Engine engine;
        for (int ask = 0; ask < 3; ++ask) {
            EXPECT_EQ(CoinManager::instance(), nullptr);
            EXPECT_EQ(LevelsManager::instance(), nullptr);
            EXPECT_EQ(StarCountManager::instance(), nullptr);
        }
        EXPECT_EQ(log.Lines().size(), 3u);
        EXPECT_EQ(LinesWith(log, "CoinManager"), 1u);
        EXPECT_EQ(LinesWith(log, "LevelsManager"), 1u);
        EXPECT_EQ(LinesWith(log, "StarCountManager"), 1u);
    }
    Engine next;  // a new run reports again
    EXPECT_EQ(CoinManager::instance(), nullptr);
    EXPECT_EQ(LinesWith(log, "CoinManager"), 2u);
    Log::SetEcho(echo);
}

TEST(SingleInstances, EachEngineFindsItsOwn) {
    MemoryPreferenceStore firstPrefs;
    MemoryPreferenceStore secondPrefs;
    Engine first;
    first.Provide<PreferenceStore>(&firstPrefs);
    CoinManager& firstCoins = first.CreateObject("Managers").AddComponent<CoinManager>();
    firstCoins.SetCoins(7);
    {
        Engine second;
        second.Provide<PreferenceStore>(&secondPrefs);
        EXPECT_EQ(CoinManager::instance(), nullptr);  // the first engine's is not this run's
        CoinManager& secondCoins = second.CreateObject("Managers").AddComponent<CoinManager>();
        EXPECT_EQ(CoinManager::instance(), &secondCoins);
        EXPECT_EQ(secondCoins.Coins(), CoinManager::kFirstRunCoins);
    }
    EXPECT_EQ(CoinManager::instance(), &firstCoins);
    EXPECT_EQ(CoinManager::instance()->Coins(), 7);
}

}  // namespace
}  // namespace qb
