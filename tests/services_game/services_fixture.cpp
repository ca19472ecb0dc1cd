/*
 * Builds the "Plain" scene and turns what the game does into lines of text that tests can compare.
 * The constructor only registers the scene; its objects are made when a test loads it.
 */
#include "services_fixture.h"

#include "platform/services/rewarded_video.h"
#include "platform/ui/ui_builders.h"
#include "progress/coin_manager.h"

namespace qb::test {

ServicesTest::ServicesTest() {
    world.engine().RegisterScene("Plain", [](Engine& engine) {
        CreateCanvas(engine, "Canvas");
        engine.CreateObject("Managers").AddComponent<CoinManager>();
    });
}

void ServicesTest::LoadPlain() {
    // A failed ASSERT leaves only this helper, so the calling test runs on.
    ASSERT_TRUE(world.LoadScene("Plain"));
}

Lines ServicesTest::NewLog() {
    Lines lines;
    // TakeNew hands out the lines added since the last call, so calling this and dropping the
    // result clears the log for the next check.
    for (const LogLine& line : world.log().TakeNew())
        lines.push_back(line.text);
    return lines;
}

int ServicesTest::Coins() const {
    const CoinManager* coins = CoinManager::instance();
    // -1 tells a missing manager from a balance of zero.
    return coins != nullptr ? coins->Coins() : -1;
}

// The handlers keep a reference to `seen`, so it must live as long as the video may call them.
void Listen(RewardedVideo& video, Lines& seen) {
    RewardedVideoHandlers handlers;
    handlers.onOpened = [&seen] { seen.push_back("opened"); };
    handlers.onClicked = [&seen](const std::string& placement) { seen.push_back("clicked " + placement); };
    handlers.onClosed = [&seen] { seen.push_back("closed"); };
    handlers.onAvailabilityChanged = [&seen](bool available) {
        seen.push_back(available ? "available" : "unavailable");
    };
    handlers.onStarted = [&seen] { seen.push_back("started"); };
    handlers.onEnded = [&seen] { seen.push_back("ended"); };
    handlers.onRewarded = [&seen](const std::string& placement) { seen.push_back("rewarded " + placement); };
    handlers.onShowFailed = [&seen](const AdError& error) {
        seen.push_back("failed " + std::to_string(error.code) + " " + error.description);
    };
    video.SetHandlers(std::move(handlers));
}

}  // namespace qb::test
