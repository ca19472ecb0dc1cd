// The shipped game's world: real store, desktop services, no recorders anywhere.
#include "app/game_world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/local/local_review.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/services/recording/recording_analytics.h"
#include "platform/storage/sqlite_preference_store.h"
#include "platform/ui/recording_audio_device.h"
#include "progress/coin_manager.h"

namespace qb::test {
namespace {

// Names the data directory after the process id and removes it before and after each test, so no
// test reads what another one left.
class GameWorldTest : public ::testing::Test {
protected:
    GameWorldTest() {
        dataDir = std::filesystem::temp_directory_path() / ("qb_world_" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        options.dataDir = dataDir.string();
        options.seed = 5u;
        // The directory has just been removed, so this names a file that does not exist.
        options.settings = (dataDir / "no-settings.json").string();
        Log::SetEcho(false);
    }
    ~GameWorldTest() override {
        Log::SetEcho(echoWas);
        std::filesystem::remove_all(dataDir);
    }

    // Member initialisers run before the constructor's body, so this holds the echo setting from
    // before SetEcho(false), and the destructor can put it back.
    const bool echoWas = Log::Echo();
    std::filesystem::path dataDir;
    AppOptions options;
};

TEST_F(GameWorldTest, TheGameRunsOnTheStoreAndTheDesktopServices) {
    GameWorld world(options, {});
    ASSERT_EQ(world.error(), "");
    Engine& engine = world.engine();
    ASSERT_TRUE(engine.LoadSceneNow("Game"));
    // 120 steps of 1/60 s make two seconds of game time.
    for (int frame = 0; frame < 120; ++frame)
        world.Step(1.0f / 60.0f);

    // The casts check the concrete type behind each interface: a match gives a pointer, another
    // type gives null. So the desktop services and the SQLite store must be non-null, and the
    // recorders null.
    EXPECT_NE(dynamic_cast<LocalRewardedVideo*>(&Services::GetRewardedVideo()), nullptr);
    EXPECT_NE(dynamic_cast<LocalReview*>(&Services::GetReview()), nullptr);
    EXPECT_EQ(dynamic_cast<RecordingAnalytics*>(&Services::GetAnalytics()), nullptr);
    EXPECT_EQ(dynamic_cast<RecordingAudioDevice*>(engine.Get<AudioDevice>()), nullptr);
    EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(engine.Get<PreferenceStore>()), nullptr);
    // The engine must hand out the same store object as prefs(), not a second one.
    EXPECT_EQ(engine.Get<PreferenceStore>(), &world.prefs());
    ASSERT_NE(CoinManager::instance(), nullptr);
}

// What one run writes, the next one reads from the data directory.
TEST_F(GameWorldTest, ProgressOutlivesTheWorld) {
    {
        // The inner block destroys the first world before the second opens the same directory, so
        // 4321 has to come back through the stored data.
        GameWorld world(options, {});
        ASSERT_EQ(world.error(), "");
        ASSERT_TRUE(world.engine().LoadSceneNow("Game"));
        world.Step(1.0f / 60.0f);
        ASSERT_NE(CoinManager::instance(), nullptr);
        CoinManager::instance()->SetCoins(4321);
    }
    GameWorld again(options, {});
    ASSERT_EQ(again.error(), "");
    ASSERT_TRUE(again.engine().LoadSceneNow("Game"));
    again.Step(1.0f / 60.0f);
    ASSERT_NE(CoinManager::instance(), nullptr);
    EXPECT_EQ(CoinManager::instance()->Coins(), 4321);
}

}  // namespace
}  // namespace qb::test
