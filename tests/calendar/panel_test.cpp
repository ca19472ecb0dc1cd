// The calendar's panel on the home screen: the button that opens it, the same live panel on
// every visit, a copy that removes itself, the texts in each language.
#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "platform/core/engine.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_palette.h"
#include "scenes/daily_reward_panel.h"
#include "scenes/daily_reward_texts.h"
#include "services/calendar/daily_reward_ui.h"
#include "services/calendar/daily_rewards.h"
#include "services/calendar/daily_rewards_interface.h"
#include "shell/home_screen_button.h"
#include "shell/localization_manager.h"
#include "themes/toggle_button.h"

namespace qb::test {
namespace {

using namespace std::chrono_literals;
using PanelTest = CalendarTest;

// The panel is built once and then carried from scene to scene, so each return to the home screen
// must find the same object at the same address, with the claim still on it.
TEST_F(PanelTest, TheHomeButtonOpensTheSameLivePanelOnEveryVisit) {
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    EXPECT_TRUE(Shown("dailyRewardButton"));
    EXPECT_FALSE(Shown("dailyRewardWindow")) << "no video ready: the panel waits for its button";
    OpenHomeAndPanel();
    // The address is kept as the panel's identity. The loop below compares against it after each
    // scene change, so a rebuilt calendar would show up as a different pointer.
    DailyRewards* first = &Calendar();
    ASSERT_TRUE(world.Tap("buttonClaim"));
    world.Tap("buttonCloseReward");
    world.Tap("buttonCloseWindow");
    EXPECT_FALSE(Shown("dailyRewardWindow"));

    for (const char* away : {"Game", "RushMode", "LevelMapBeach"}) {
        SCOPED_TRACE(away);
        ASSERT_TRUE(world.LoadScene(away));
        ASSERT_TRUE(world.LoadScene("HomeScreen"));
        // The home screen's button is looked up again on each visit, and its reference must point
        // at the panel that survived, not at a fresh one.
        EXPECT_EQ(HomeScreenButton::instance()->DailyRewardsObject.get(), &first->object());
        // Called only to drop the events gathered so far. The comparison after the tap then sees
        // the tap's own event and nothing from the two scene loads.
        NewEvents();
        ASSERT_TRUE(world.Tap("dailyRewardButton"));
        EXPECT_TRUE(Shown("dailyRewardWindow"));
        EXPECT_EQ(NewEvents(), (Lines{"event daily_reward_shown"}));
        EXPECT_EQ(&Calendar(), first);
        EXPECT_EQ(States(), "C------") << "the claim is still shown";
        world.Tap("buttonCloseWindow");
    }
}

TEST_F(PanelTest, ALaterCopyRemovesItselfAndTheLiveOneStays) {
    OpenHomeAndPanel();
    DailyRewards* live = &Calendar();
    // The builder runs a second time while a panel is alive. Its return value is the surviving
    // object, so callers can use the answer without asking which copy won.
    Object& answer = home_scene::BuildDailyRewardPanel(world.engine());
    EXPECT_EQ(&answer, &live->object());
    // One frame lets the removed copy be released before the calendars are counted.
    world.StepFrames(1);
    EXPECT_EQ(world.engine().FindObjectsOfType<DailyRewards>(true).size(), 1u);
    EXPECT_EQ(DailyRewards::instance(), live);
}

TEST_F(PanelTest, AReadyVideoOpensThePanelWhenTheHomeScreenStarts) {
    // Availability is set before the scene loads, so the home screen has to look at it while
    // starting and can't rely on a later change to open the panel.
    world.services().rewardedVideo.SetAvailable(true);
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    world.StepFrames(1);
    EXPECT_TRUE(Shown("dailyRewardWindow"));
    const Lines events = NewEvents();
    // Counted instead of compared as a whole list, since other events of the scene load don't
    // matter here. Opening twice would give 2.
    EXPECT_EQ(std::count(events.begin(), events.end(), "event daily_reward_shown"), 1);
}

// Two rounds with a close between them show that the automatic opening isn't used up by the first
// time.
TEST_F(PanelTest, AVideoBecomingReadyOnTheHomeScreenOpensThePanelEachTime) {
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    NewEvents();
    for (int time = 0; time < 2; ++time) {
        world.services().rewardedVideo.RaiseAvailabilityChanged(true);
        world.StepFrames(2);
        EXPECT_TRUE(Shown("dailyRewardWindow"));
        EXPECT_EQ(NewEvents(), (Lines{"event daily_reward_shown"}));
        world.Tap("buttonCloseWindow");
    }
    // Elsewhere, or when videos go away, it stays closed.
    world.services().rewardedVideo.RaiseAvailabilityChanged(false);
    world.StepFrames(2);
    ASSERT_TRUE(world.LoadScene("Game"));
    // Drops the events of the change to unavailable and of the scene load, so the count at the end
    // covers the Game scene alone.
    NewEvents();
    world.services().rewardedVideo.RaiseAvailabilityChanged(true);
    world.StepFrames(2);
    EXPECT_FALSE(Shown("dailyRewardWindow"));
    const Lines events = NewEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "event daily_reward_shown"), 0);
}

// The colours of the panel's pieces, each from the palette the screen was built in.
struct PanelColours {
    // The order matters: the expected and the measured colours are both filled in by position.
    Color frame, claimedDay, laterDay, claim, close;
    // Compares all five colours exactly, with no tolerance. The inequality check in the test below
    // relies on it too.
    bool operator==(const PanelColours&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which would
// otherwise show raw bytes.
void PrintTo(const PanelColours& c, std::ostream* out) {
    for (const Color& colour : {c.frame, c.claimedDay, c.laterDay, c.claim, c.close})
        *out << "(" << colour.r << " " << colour.g << " " << colour.b << " " << colour.a << ") ";
}

// The expected colours for one palette. A claimed day and the claim button share the accent, so
// five pieces draw on four palette entries.
PanelColours ColoursIn(const Palette& p) {
    // A day not reached yet sits on the card's own fill, under texts drawn for the card.
    return {p.artTint, p.accent, p.surface, p.accent, p.negative};
}

// A theme switch replaces the panel's pieces but must keep the calendar component and its
// progress. The test checks both sides after each switch, then claims through the new buttons.
TEST_F(PanelTest, TheLivePanelFollowsTheDarkModeSwitchAndKeepsItsState) {
    // One day is claimed and the claim is 30 hours old, which is past the 24-hour wait.
    StoreClaim(1, 30);  // day 2 on offer
    OpenHomeAndPanel();
    DailyRewards* live = &Calendar();
    // Searches for the pieces afresh on each call, because the switch rebuilds them and pointers
    // kept from before would no longer name what is on screen.
    const auto colours = [&] {
        Engine& engine = world.engine();
        const auto colour = [&](const std::string& path) {
            Object* found = engine.FindIncludingInactive("DailyRewards")->FindChild(path);
            const Graphic* g = found != nullptr ? found->GetComponent<Graphic>() : nullptr;
            // A missing piece or one without a graphic reads as the clear colour, so the
            // comparison reports it instead of the test dereferencing null.
            return g != nullptr ? g->color : Color::Clear();
        };
        const auto plate = [&](size_t day) {
            // Days count from 1 and the list from 0, so plate(3) reads entry 2. A list that is too
            // short throws here.
            return Panel().dailyRewardsUI.at(day - 1)->imageRewardBackground->color;
        };
        // Day 1 stands for the claimed days and day 3 for those not reached. Day 2 is on offer and
        // is left out.
        return PanelColours{colour("dailyRewardWindow/frame"), plate(1), plate(3),
                            colour("dailyRewardWindow/frame/buttonClaim"),
                            colour("dailyRewardWindow/frame/buttonCloseWindow")};
    };
    EXPECT_EQ(colours(), ColoursIn(kLightPalette));
    // Guards the test itself: if both palettes gave the same five colours, the checks after a
    // switch would pass without any recolouring.
    ASSERT_NE(ColoursIn(kLightPalette), ColoursIn(kDarkPalette));
    world.Tap("buttonCloseWindow");

    // The game starts light, so the rows must alternate from dark. Three switches cover both
    // directions and a second change to dark.
    const struct {
        bool dark;
        const Palette* palette;
    } kSwitches[] = {{true, &kDarkPalette}, {false, &kLightPalette}, {true, &kDarkPalette}};
    for (const auto& to : kSwitches) {
        SCOPED_TRACE(to.dark ? "to dark" : "to light");
        // The player's way: the theme panel's switch, then its close button.
        ASSERT_TRUE(world.Tap("themeButton"));
        world.StepFrames(1);
        // The toggle flips whatever state it is in and takes no target, which is why the order of
        // the table counts.
        world.engine().FindIncludingInactive("DarkModeToggle")->GetComponent<ToggleButton>()->ToggleState();
        ASSERT_TRUE(world.Tap("themePanelClose"));
        world.StepFrames(2);
        // Confirms that the flip went the intended way before any colour is judged.
        ASSERT_EQ(world.prefs().GetInt("dark_mode"), to.dark ? 1 : 0);

        EXPECT_EQ(&Calendar(), live) << "the same calendar, not a new one";
        EXPECT_FALSE(Shown("dailyRewardWindow"));
        ASSERT_TRUE(world.Tap("dailyRewardButton"));
        world.StepFrames(1);
        EXPECT_TRUE(Shown("dailyRewardWindow"));
        EXPECT_EQ(colours(), ColoursIn(*to.palette));
        EXPECT_EQ(States(), "CA-----") << "one entry per day, day 1 claimed, day 2 on offer";
        for (const Ref<DailyRewardUI>& day : Panel().dailyRewardsUI) {
            // Both texts are measured against their own day's plate, since the ground differs
            // between claimed and later days.
            const Color ground = day->imageRewardBackground->color;
            for (const Text* text : {day->textDay.get(), day->textReward.get()})
                EXPECT_GE(ContrastRatio(text->color, ground), 4.5f)
                    << "day " << day->day << ": " << text->text;
        }
        EXPECT_EQ(TextOf("textTimeDue"), "You can claim your reward!");
        // Inactive days are counted too. A set left over from before the switch would make this
        // 14.
        EXPECT_EQ(world.engine().FindObjectsOfType<DailyRewardUI>(true).size(), 7u)
            << "the old days are gone";
        ASSERT_TRUE(world.Tap("buttonCloseWindow")) << "the new close button closes the live panel";
        EXPECT_FALSE(Shown("dailyRewardWindow"));
    }

    // The rebuilt buttons still claim and collect.
    const int before = Coins();
    ASSERT_TRUE(world.Tap("dailyRewardButton"));
    world.StepFrames(1);
    // Day 1 was stored as claimed, so this tap claims day 2, worth 75 coins, and the states go
    // from CA to CC.
    ASSERT_TRUE(world.Tap("buttonClaim"));
    world.StepFrames(1);
    EXPECT_TRUE(Shown("panelReward"));
    EXPECT_EQ(TextOf("panelRewardText"), "You got 75 coins!");
    EXPECT_EQ(Coins(), before + 75);
    ASSERT_TRUE(world.Tap("buttonCloseReward"));
    EXPECT_FALSE(Shown("panelReward"));
    EXPECT_EQ(States(), "CC-----");
}

TEST_F(PanelTest, TheTextsFollowTheLanguage) {
    // Two days are claimed, the last one 24 h minus 2 h 5 min 9 s ago, about 21.914 hours. That
    // leaves exactly 02:05:09 of the 24-hour wait, and day 3 comes next.
    StoreClaim(2, 24 - (2 + 5 / 60.0 + 9 / 3600.0));
    const struct {
        const char* file;
        const char* day;
        const char* countdown;
    } kLanguages[] = {
        {"en.json", "Day 3", "Come back in 02:05:09 for your next reward"},
        {"es.json", "Día 3", "Vuelve en 02:05:09 para tu próximo premio"},
        {"de.json", "Tag 3", "Komm in 02:05:09 wieder für deine nächste Belohnung"},
    };
    OpenHomeAndPanel();
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.file);
        LocalizationManager::instance()->LoadLocalizedText(language.file);
        // The panel is closed and opened again after the language changes, so the checks read the
        // texts of a newly opened panel.
        world.Tap("buttonCloseWindow");
        world.Tap("dailyRewardButton");
        world.StepFrames(1);
        // Entry 2 of the list is day 3.
        EXPECT_EQ(Panel().dailyRewardsUI[2]->textDay->text, language.day);
        EXPECT_EQ(TextOf("textTimeDue"), language.countdown);
    }
}

TEST_F(PanelTest, EveryTextOfThePanelIsInEveryLanguage) {
    // A scene is loaded first because the localization manager's instance is dereferenced on the
    // next line.
    ASSERT_TRUE(world.LoadScene("HomeScreen"));
    LocalizationManager& manager = *LocalizationManager::instance();
    for (const char* file : {"en.json", "es.json", "de.json"}) {
        manager.LoadLocalizedText(file);
        // The table pairs each key with its English text, which decides the placeholders: one
        // found in English must be in the translation, and one absent from English must be absent
        // there too.
        for (const UiText& text : daily_reward_texts::kTable) {
            const std::string value = manager.GetLocalizedValue(text.key);
            EXPECT_NE(value, LocalizationManager::kMissingText) << text.key << " in " << file;
            // The placeholders the panel fills stay in every translation.
            for (const char* slot : {"{0}", "{1}"})
                EXPECT_EQ(value.find(slot) != std::string::npos,
                          text.english.find(slot) != std::string_view::npos)
                    << text.key << " in " << file;
        }
    }
}

}  // namespace
}  // namespace qb::test
