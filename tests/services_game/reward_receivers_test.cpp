// The reward receivers: which registration a reward reaches, how handles end one, and the ads
// manager handing rewards to them with the analytics event first.
#include "services/ads/reward_receivers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "services/ads/ads_manager.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

TEST(RewardReceivers, TheLatestLiveRegistrationGetsTheReward) {
    Engine engine;
    RewardReceivers& receivers = RewardReceivers::Of(engine);
    EXPECT_EQ(&receivers, &RewardReceivers::Of(engine));
    std::string got;
    EXPECT_FALSE(receivers.Grant("Extra_Coins"));

    RewardReceiverHandle first = RegisterRewardReceiver(engine, "Extra_Coins", [&got] { got += "first "; });
    std::optional<RewardReceiverHandle> second =
        RegisterRewardReceiver(engine, "Extra_Coins", [&got] { got += "second "; });
    EXPECT_TRUE(receivers.Grant("Extra_Coins"));
    EXPECT_FALSE(receivers.Grant("extra_coins"));  // names are exact
    EXPECT_FALSE(receivers.Grant("Continue_Game_Over"));

    second.reset();  // the later one goes: the earlier one takes rewards again
    EXPECT_TRUE(receivers.Grant("Extra_Coins"));

    RewardReceiverHandle moved = std::move(first);  // the registration moves with the handle
    EXPECT_FALSE(first.registered());
    first.Reset();
    EXPECT_TRUE(receivers.Grant("Extra_Coins"));
    moved = RewardReceiverHandle();
    EXPECT_FALSE(receivers.HasReceiver("Extra_Coins"));
    EXPECT_FALSE(receivers.Grant("Extra_Coins"));
    EXPECT_EQ(got, "second first first ");
}

TEST(RewardReceivers, EachEngineHasItsOwnAndHandlesMayOutliveIt) {
    RewardReceiverHandle survivor;
    int grants = 0;
    {
        auto engine = std::make_unique<Engine>();
        Engine other;
        survivor = RegisterRewardReceiver(*engine, "Continue_Game_Over", [&grants] { ++grants; });
        EXPECT_FALSE(RewardReceivers::Of(other).HasReceiver("Continue_Game_Over"));
        EXPECT_TRUE(RewardReceivers::Of(*engine).Grant("Continue_Game_Over"));
        engine.reset();
        EXPECT_FALSE(survivor.registered());
    }
    survivor.Reset();  // its registry is gone: ending it does nothing
    EXPECT_EQ(grants, 1);
}

TEST(RewardReceivers, AGrantMayEndItsOwnRegistration) {
    Engine engine;
    int grants = 0;
    RewardReceiverHandle once;
    once = RegisterRewardReceiver(engine, "Daily_Reward", [&] {
        ++grants;
        once.Reset();
    });
    EXPECT_TRUE(RewardReceivers::Of(engine).Grant("Daily_Reward"));
    EXPECT_FALSE(RewardReceivers::Of(engine).Grant("Daily_Reward"));
    EXPECT_EQ(grants, 1);
}

class AdsToReceiversTest : public ServicesTest {
protected:
    AdsToReceiversTest() {
        world.engine().RegisterScene(
            "Ads", [](Engine& engine) { engine.CreateObject("Ads").AddComponent<AdsManager>(); });
    }
};

// A registered receiver gets its placement's reward once, after the placement's event (when it
// has one); the shop's coins never go to a receiver.
TEST_F(AdsToReceiversTest, TheRewardGoesToTheRegisteredReceiverAfterItsEvent) {
    ASSERT_TRUE(world.LoadScene("Ads"));
    world.StepFrames(1);
    struct Case {
        const char* placement;
        Lines eventsBeforeTheGrant;
    };
    const Case cases[] = {
        {"Extra_Coins", {"event level_up_coins_collected"}},
        {"Continue_Game_Over", {"event game_over_continued"}},
        {"Double_Score_Rush_mode", {"event rush_mode_score_doubled"}},
        {"Daily_Reward", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        NewEvents();
        NewLog();
        int grants = 0;
        Lines seenAtGrant;
        const RewardReceiverHandle handle = RegisterRewardReceiver(world.engine(), c.placement, [&] {
            ++grants;
            seenAtGrant = NewEvents();
        });
        world.services().rewardedVideo.RaiseRewarded(c.placement);
        world.StepFrames(1);
        EXPECT_EQ(grants, 1);
        EXPECT_EQ(seenAtGrant, c.eventsBeforeTheGrant);
        EXPECT_EQ(NewEvents(), Lines{});
        EXPECT_EQ(NewLog(), Lines{});
    }

    int shopGrants = 0;
    const RewardReceiverHandle shop =
        RegisterRewardReceiver(world.engine(), "Shop_Hundred_Coins", [&shopGrants] { ++shopGrants; });
    world.services().rewardedVideo.RaiseRewarded("Shop_Hundred_Coins");
    world.StepFrames(1);
    EXPECT_EQ(shopGrants, 0);
}

}  // namespace
}  // namespace qb::test
