/*
 * Sets up a headless world for the calendar tests and gives them short ways to act on it and read
 * it back. The constructor hands the engine the test's own clock, texts and settings; a test may
 * then store an earlier claim, open the panel and check texts, visibility, coins and day states.
 * Stored claims are dated from that same clock, so a claim's age is exact.
 */
#include "calendar_fixture.h"

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "scenes/scenes.h"
#include "services/calendar/daily_reward_ui.h"
#include "services/calendar/daily_rewards.h"
#include "services/calendar/daily_rewards_interface.h"
#include "services/calendar/round_trip_time.h"

namespace qb::test {

namespace {

std::unique_ptr<PreferenceStore> MakeStore(WriteOrderStore*& out) {
    // The raw pointer is taken before ownership moves to the caller, so a test can still read the
    // write list.
    auto store = std::make_unique<WriteOrderStore>();
    out = store.get();
    return store;
}

}  // namespace

CalendarTest::CalendarTest() : world(MakeStore(store)), resources({}, QB_SOURCE_DATA_DIR) {
    // Done in the body because the clock, resources and settings are declared after the world and
    // do not exist yet while it is being built.
    world.engine().Provide<WallClock>(&clock);
    world.engine().Provide<TextResources>(&resources);
    world.engine().Provide<ServiceSettings>(&settings);
    RegisterScenes(world.engine());
}

WallTime CalendarTest::At(std::string_view iso) {
    return ParseIsoInstant(iso).value();
}

void CalendarTest::OpenHomeAndPanel() {
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    ASSERT_TRUE(world.Tap("dailyRewardButton"));
    world.StepFrames(1);
    ASSERT_TRUE(Shown("dailyRewardWindow"));
}

void CalendarTest::StoreClaim(int day, double hoursAgo) {
    world.prefs().SetInt(DailyRewards::kLastRewardKey, day);
    // With the clock at 09:00 on 10 June, 23 hours gives 10:00 on 9 June; a negative value gives a
    // time after the clock.
    const auto ago = std::chrono::duration_cast<WallTime::duration>(
        std::chrono::duration<double, std::ratio<3600>>(hoursAgo));
    world.prefs().SetText(DailyRewards::kLastRewardTimeKey, RoundTripText(clock.Now() - ago));
}

DailyRewards& CalendarTest::Calendar() {
    DailyRewards* calendar = DailyRewards::instance();
    EXPECT_NE(calendar, nullptr);
    return *calendar;
}

DailyRewardsInterface& CalendarTest::Panel() {
    return *Calendar().object().GetComponent<DailyRewardsInterface>();
}

Lines CalendarTest::NewLog() {
    Lines lines;
    for (const LogLine& line : world.log().TakeNew())
        lines.push_back(line.text);
    return lines;
}

std::string CalendarTest::TextOf(const std::string& name) {
    // Hidden labels are found too, and a missing one yields a readable marker that shows up in the
    // failed comparison.
    const Object* object = world.engine().FindIncludingInactive(name);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "<no label " + name + ">";
}

bool CalendarTest::Shown(const std::string& name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    return object != nullptr && object->activeInHierarchy();
}

int CalendarTest::Coins() {
    return CoinManager::instance()->Coins();
}

std::string CalendarTest::States() {
    std::string out;
    for (const Ref<DailyRewardUI>& entry : Panel().dailyRewardsUI) {
        switch (entry->state) {
            case DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE:
                out += 'A';
                break;
            case DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE:
                out += '-';
                break;
            case DailyRewardUI::DailyRewardState::CLAIMED:
                out += 'C';
                break;
        }
    }
    return out;
}

}  // namespace qb::test
