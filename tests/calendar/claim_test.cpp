// A claim: what it grants, stores and logs and in which order, the refused second claim, the
// doubling video, the end of the week, a reward that is not coins, an empty sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "calendar_fixture.h"
#include "progress/constants.h"
#include "services/ads/ads_manager.h"
#include "services/ads/placements.h"
#include "services/calendar/daily_rewards.h"
#include "services/calendar/daily_rewards_interface.h"
#include "services/calendar/integration_daily_rewards.h"

namespace qb::test {
namespace {

using namespace std::chrono_literals;
using ClaimTest = CalendarTest;

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Follows one balance through claim, video and second video: 1000, 1050, 1100, 1150.
TEST_F(ClaimTest, AFiftyCoinDayGrantsStoresLogsAndArmsTheDoublingVideo) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1000);
    OpenHomeAndPanel();
    ASSERT_EQ(Calendar().GetReward(1)->reward, 50);
    // Both calls drop what loading and opening produced, so the checks below see only what the
    // claim adds.
    NewEvents();
    NewLog();

    ASSERT_TRUE(world.Tap("buttonClaim"));
    EXPECT_EQ(Coins(), 1050);
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_REMAINING_COINS), 1050);
    // Compares the whole list, so a second event from the same claim would fail here.
    EXPECT_EQ(NewEvents(), (Lines{"event daily_reward_claimed reward_coins=50 coins_left=1050 day=1"}));
    // The claim leaves its amount with the ads manager, and the video further down pays out that
    // same 50.
    EXPECT_EQ(AdsManager::instance()->DailyRewardCoins, 50);
    EXPECT_TRUE(Shown("panelReward"));
    EXPECT_EQ(TextOf("panelRewardText"), "You got 50 coins!");
    EXPECT_EQ(world.prefs().GetInt(IntegrationDailyRewards::kTotalKey), 50);
    EXPECT_TRUE(Has(NewLog(), "Daily reward: coins 50"));
    EXPECT_EQ(world.prefs().GetInt(DailyRewards::kLastRewardKey), 1);
    const std::string stamp = world.prefs().GetText(DailyRewards::kLastRewardTimeKey);
    // The stored time needs seven fraction digits and a numeric offset; a trailing Z would not
    // match. The next check parses it back to the exact instant, which works because the clock
    // stands still during the test.
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{7}[+-]\d\d:\d\d)")))
        << stamp;
    EXPECT_EQ(ParseIsoInstant(stamp), clock.Now());
    EXPECT_EQ(States(), "C------");
    EXPECT_FALSE(Shown("buttonClaim"));
    // The reminder, a day after the claim.
    const auto& scheduled = world.services().notifications.Scheduled();
    // Must stop the test when the list is empty, since back() is read next.
    ASSERT_FALSE(scheduled.empty());
    EXPECT_EQ(scheduled.back().notification.title, "Daily reward available!");
    EXPECT_EQ(scheduled.back().notification.deliveryTime, clock.Now() + 24h);

    // The video doubles it: 50 more, and its own event.
    world.services().rewardedVideo.SetAvailable(true);
    ASSERT_TRUE(world.Tap("buttonDouble"));
    world.StepFrames(2);
    EXPECT_EQ(Coins(), 1100);
    EXPECT_TRUE(Has(NewEvents(), "event daily_reward_doubled reward_coins=50 coins_left=1100"));
    // A second video after the same claim grants the amount again.
    world.services().rewardedVideo.RaiseRewarded(placements::kDailyReward);
    world.StepFrames(1);
    EXPECT_EQ(Coins(), 1150);

    ASSERT_TRUE(world.Tap("buttonCloseReward"));
    EXPECT_FALSE(Shown("panelReward"));
    EXPECT_TRUE(Shown("dailyRewardWindow")) << "the calendar stays open (keepOpen)";
}

TEST_F(ClaimTest, ThePanelDoublesAClaimOnceAndOffersItAgainForTheNextClaim) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1000);
    world.services().rewardedVideo.SetAvailable(true);
    OpenHomeAndPanel();
    // The balance runs 1000, 1050, 1100 for day 1, then 1175, 1250 for day 2. The day number only
    // labels a failure.
    const struct {
        int day;
        int coins;
    } kClaims[] = {{1, 50}, {2, 75}};
    int balance = 1000;
    for (const auto& claim : kClaims) {
        SCOPED_TRACE(claim.day);
        ASSERT_TRUE(world.Tap("buttonClaim"));
        balance += claim.coins;
        ASSERT_TRUE(Shown("buttonDouble")) << "a new claim can be doubled";
        ASSERT_TRUE(world.Tap("buttonDouble"));
        world.StepFrames(2);
        balance += claim.coins;
        EXPECT_EQ(Coins(), balance);
        EXPECT_TRUE(Shown("panelReward")) << "the reward stays up to be collected";
        EXPECT_FALSE(Shown("buttonDouble")) << "doubled once: no button to double it again";
        // The tap has to fail on the hidden button, and the balance is checked again after two
        // frames in case a grant arrives late.
        EXPECT_FALSE(world.Tap("buttonDouble"));
        world.StepFrames(2);
        EXPECT_EQ(Coins(), balance);
        ASSERT_TRUE(world.Tap("buttonCloseReward"));
        // Thirty hours lies between 24 and 48, so the streak holds and the following day is
        // offered.
        Advance(30h);  // the next day on offer
    }
}

// With no claim made, the amount to double is zero: the balance stays at 700 while the event is
// still logged.
TEST_F(ClaimTest, AVideoBeforeAnyClaimOfTheRunAddsNothingAndStillLogs) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 700);
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    NewEvents();
    world.services().rewardedVideo.RaiseRewarded(placements::kDailyReward);
    world.StepFrames(1);
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(NewEvents(), (Lines{"event daily_reward_doubled reward_coins=0 coins_left=700"}));
}

TEST_F(ClaimTest, TheDayIsStoredBeforeItsCoinsInOneCommit) {
    OpenHomeAndPanel();
    // Drops the writes made while loading and opening, so the search below finds the group
    // belonging to the claim.
    store->writes.clear();
    ASSERT_TRUE(world.Tap("buttonClaim"));
    // The day, its time and the coins must share one group, with the balance written last.
    // Changing the order of writes in the claim breaks this test.
    const std::vector<std::string> expected = {
        "begin",
        std::string(IntegrationDailyRewards::kTotalKey),
        std::string(DailyRewards::kLastRewardKey),
        std::string(DailyRewards::kLastRewardTimeKey),
        std::string(DailyRewards::kDebugTimeKey),
        std::string(Constants::PREFS_REMAINING_COINS),
        "commit",
    };
    // Compares seven entries from the first "begin" on; writes after the "commit" are not checked.
    auto begin = std::find(store->writes.begin(), store->writes.end(), "begin");
    ASSERT_NE(begin, store->writes.end());
    EXPECT_EQ(std::vector<std::string>(
                  begin, std::min(begin + static_cast<long>(expected.size()), store->writes.end())),
              expected);
}

TEST_F(ClaimTest, ASecondClaimOfTheSameDayIsRefusedWithItsLogLine) {
    OpenHomeAndPanel();
    ASSERT_TRUE(world.Tap("buttonClaim"));
    const int after = Coins();
    NewEvents();
    NewLog();
    // Called directly because the claim button is hidden once the day is claimed.
    Calendar().ClaimPrize();
    EXPECT_EQ(Coins(), after);
    EXPECT_TRUE(NewEvents().empty());
    EXPECT_TRUE(Has(NewLog(), "Error! The player is trying to claim the same reward twice."));
    EXPECT_EQ(world.prefs().GetInt(DailyRewards::kLastRewardKey), 1);

    // The same after the game is started again: the claim was stored with its coins.
    Advance(23h);
    // Leaving for another scene and coming back stands in for a restart; the stored preferences
    // stay. At 23 hours the day is still claimed, so the refusal has to come from what was stored.
    ASSERT_TRUE(world.LoadScene("Game"));
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    Panel().Claim();
    EXPECT_EQ(Coins(), after);
    // The log was emptied by the earlier check, so this line can only come from the second
    // refusal.
    EXPECT_TRUE(Has(NewLog(), "Error! The player is trying to claim the same reward twice."));
}

// Day 6 claimed 30 hours ago puts day 7 on offer. Its 500 coins take the balance from 0 to 500,
// and day 1 after the wrap adds 50 for 550.
TEST_F(ClaimTest, TheLastDayOfTheWeekThenDayOneAgain) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 0);
    StoreClaim(6, 30);
    OpenHomeAndPanel();
    ASSERT_EQ(Calendar().availableReward, 7);
    NewEvents();
    ASSERT_TRUE(world.Tap("buttonClaim"));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(States(), "CCCCCCC");
    world.Tap("buttonCloseReward");

    Advance(30h);
    EXPECT_EQ(Calendar().availableReward, 1);
    EXPECT_EQ(States(), "A------");
    ASSERT_TRUE(world.Tap("buttonClaim"));
    EXPECT_EQ(Coins(), 550);
    // Events were last emptied before the first claim, so both claims appear here in order.
    EXPECT_EQ(NewEvents(), (Lines{"event daily_reward_claimed reward_coins=500 coins_left=500 day=7",
                                  "event daily_reward_claimed reward_coins=50 coins_left=550 day=1"}));
    EXPECT_EQ(States(), "C------");
}

TEST_F(ClaimTest, ARewardThatIsNotCoinsShowsItsUnit) {
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    // Replaced after the scene has loaded but before the panel is opened, so the entry is shown
    // with the new reward. Its amount is 0, which is why the balance must not move and the text
    // carries only the unit.
    Calendar().rewards[0] = {"a golden hat", 0, "ui/icon_gift", ""};
    const int before = Coins();
    ASSERT_TRUE(world.Tap("dailyRewardButton"));
    world.StepFrames(1);
    EXPECT_EQ(TextOf("textReward"), "a golden hat") << "the first day's entry";
    ASSERT_TRUE(world.Tap("buttonClaim"));
    EXPECT_EQ(TextOf("panelRewardText"), "You got a golden hat!");
    EXPECT_EQ(Coins(), before);
}

// With no days there are no entries to show, and a claim forced past the button is refused with
// the same log line as a repeated one, storing no day.
TEST_F(ClaimTest, AnEmptySequenceOpensAndGrantsNothing) {
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    Calendar().rewards.clear();
    const int before = Coins();
    ASSERT_TRUE(world.Tap("dailyRewardButton"));
    world.StepFrames(2);
    EXPECT_TRUE(Shown("dailyRewardWindow"));
    EXPECT_TRUE(Panel().dailyRewardsUI.empty());
    NewLog();
    Panel().Claim();
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(world.prefs().HasKey(DailyRewards::kLastRewardKey));
    EXPECT_TRUE(Has(NewLog(), "Error! The player is trying to claim the same reward twice."));
}

}  // namespace
}  // namespace qb::test
