// Which day the calendar offers: first use, the 24-48 hour window, a lost streak, the end of the
// sequence, a clock set back, a stored day outside the sequence, summer time, the countdown.
#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "services/calendar/daily_rewards.h"
#include "services/calendar/daily_rewards_interface.h"

namespace qb::test {
namespace {

using namespace std::chrono_literals;
class AvailabilityTest : public CalendarTest {
protected:
    // Closed and opened again: the panel reads what is stored.
    void Reopen() {
        world.Tap("buttonCloseWindow");
        world.Tap("dailyRewardButton");
        world.StepFrames(1);
    }
};

TEST_F(AvailabilityTest, TheDayOnOfferFollowsTheTimeSinceTheLastClaim) {
    const struct Case {
        const char* what;
        int storedDay;  // 0: no claim stored
        double hoursAgo;
        int available;
        const char* states;
    } kCases[] = {
        {"first use", 0, 0, 1, "A------"},
        {"23 h after day 3", 3, 23, 0, "CCC----"},
        {"30 h after day 3", 3, 30, 4, "CCCA---"},
        {"50 h after day 3: the streak is lost", 3, 50, 1, "A------"},
        {"30 h after the last day: the week starts again", 7, 30, 1, "A------"},
        {"23 h after the last day", 7, 23, 0, "CCCCCCC"},
        {"the clock set back to 30 h before the claim of day 3", 3, -30, 4, "CCCA---"},
        {"the clock set back 10 h", 3, -10, 0, "CCC----"},
        {"a stored day beyond the week counts as its end", 9, 30, 1, "A------"},
        {"a stored day below 0 counts as the end", -2, 30, 1, "A------"},
        {"a stored day beyond the week, within the day", 12, 2, 0, "CCCCCCC"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        world.prefs().DeleteAll();
        if (c.storedDay != 0)
            StoreClaim(c.storedDay, c.hoursAgo);
        OpenHomeAndPanel();
        EXPECT_EQ(Calendar().availableReward, c.available);
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(Shown("buttonClaim"), c.available != 0);
        EXPECT_EQ(Shown("buttonClose"), c.available == 0);
        world.Tap("buttonCloseWindow");
        world.StepFrames(1);
        EXPECT_FALSE(Shown("dailyRewardWindow"));
    }
}

TEST_F(AvailabilityTest, TheCountdownShowsHoursMinutesAndSecondsLeft) {
    StoreClaim(3, 24 - (2 + 5 / 60.0 + 9 / 3600.0));
    OpenHomeAndPanel();
    EXPECT_EQ(TextOf("textTimeDue"), "Come back in 02:05:09 for your next reward");
    Advance(2h);
    EXPECT_EQ(TextOf("textTimeDue"), "Come back in 00:05:09 for your next reward");
    // 23 h after a claim: about an hour left.
    StoreClaim(3, 23);
    Reopen();
    EXPECT_EQ(TextOf("textTimeDue"), "Come back in 01:00:00 for your next reward");

    const struct {
        std::chrono::seconds left;
        const char* shown;
    } kTimes[] = {
        {7509s, "02:05:09"}, {59s, "00:00:59"}, {23h + 59min + 59s, "23:59:59"}, {25h + 1s, "01:00:01"}};
    for (const auto& t : kTimes)
        EXPECT_EQ(DailyRewardsInterface::CountdownText(t.left), t.shown);
}

TEST_F(AvailabilityTest, TheClockIsReadEveryFrameNotSummedFromFrameTimes) {
    StoreClaim(3, 23);
    OpenHomeAndPanel();
    ASSERT_EQ(Calendar().availableReward, 0);
    // An hour passes in one long frame (a stall, a laptop lid): the next frame already knows.
    clock.Advance(1h);
    world.engine().Step(0.1f);
    EXPECT_EQ(Calendar().availableReward, 4);
    EXPECT_EQ(TextOf("textTimeDue"), "You can claim your reward!");
    EXPECT_TRUE(Shown("buttonClaim"));
    // And frames alone do not make time pass.
    StoreClaim(4, 1);
    Reopen();
    world.StepSeconds(5);
    EXPECT_EQ(TextOf("textTimeDue"), "Come back in 23:00:00 for your next reward");
}

TEST_F(AvailabilityTest, SummerTimeDoesNotShiftTheDay) {
    // Claimed at noon the day before the clocks went forward (Central Europe, 29 March 2026):
    // noon the next day, local time, is only 23 hours later.
    world.prefs().SetInt(DailyRewards::kLastRewardKey, 3);
    world.prefs().SetText(DailyRewards::kLastRewardTimeKey, "2026-03-28T12:00:00.0000000+01:00");
    clock.Set(At("2026-03-29T12:00:00+02:00"));
    OpenHomeAndPanel();
    EXPECT_EQ(Calendar().availableReward, 0);
    EXPECT_EQ(TextOf("textTimeDue"), "Come back in 01:00:00 for your next reward");
    Advance(1h);
    EXPECT_EQ(Calendar().availableReward, 4);
}

TEST_F(AvailabilityTest, TheTestOffsetCountsAsTime) {
    world.prefs().SetInt(DailyRewards::kDebugTimeKey, 30);
    StoreClaim(2, 0);
    OpenHomeAndPanel();
    EXPECT_EQ(Calendar().availableReward, 3);
}

}  // namespace
}  // namespace qb::test
