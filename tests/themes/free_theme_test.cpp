// The free theme: the offer two seconds in, ten minutes worn, then back to the defaults; and
// the ways a period could go wrong (one list empty, a kill between its two keys, a start that
// cannot be read, a theme bought meanwhile, a clock set back).
#include <gtest/gtest.h>

#include "effects/fade_in_when_shown.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/sprite_renderer.h"
#include "themes/free_theme_manager.h"
#include "themes/instant_ticks.h"
#include "themes_fixture.h"

namespace qb::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

// Home() can be called again within a test: each call loads the scene anew over the same prefs and
// clock, which stands for a restart of the home screen.
class FreeThemeTest : public ThemesTest {
protected:
    // The home screen on the test's clock, run until its offer check is done.
    FreeThemeManager& Home() {
        Load("HomeScreen");
        FreeThemeManager& free = *world.engine().FindObjectOfType<FreeThemeManager>();
        // Just over the two-second delay, so on return the offer has either come up or been ruled
        // out.
        world.StepSeconds(2.1f);
        return free;
    }
    // Stores 2, the owned status, for the five themes of one kind that can be lent. The default
    // monsters are not in the list because they are never on offer.
    void OwnAll(bool monster) {
        for (const char* key : monster ? kMonsterKeys : kBackgroundKeys)
            prefs().SetInt(key, 2);
    }
    std::string Background() {
        // Reads the sprite that is drawn rather than the stored key, so a test can tell a real
        // repaint from a mere write to the prefs.
        return world.engine().Find("ThemeApplierObject")->GetComponent<SpriteRenderer>()->sprite;
    }

    static constexpr const char* kBackgroundKeys[] = {"beach_theme_bg", "volcano_theme_bg", "desert_theme_bg",
                                                      "chinese_theme_bg", "dark_castle_theme_bg"};
    static constexpr const char* kMonsterKeys[] = {"beach_theme_monsters", "volcano_theme_monsters",
                                                   "desert_theme_monsters", "chinese_theme_monsters",
                                                   "dark_castle_theme_monsters"};
};

TEST_F(FreeThemeTest, TheOfferWaitsTwoSecondsThenLendsAThemeForTenMinutesAndGivesItBack) {
    Load("HomeScreen");
    FreeThemeManager& free = *world.engine().FindObjectOfType<FreeThemeManager>();
    // This step and the 0.2 s one below bracket the delay: nothing may have happened at 1.9 s, and
    // the offer must be up by 2.1 s.
    world.StepSeconds(1.9f);
    EXPECT_FALSE(Shown("FreeThemePanel"));
    EXPECT_FALSE(prefs().HasKey("free_theme_enabled"));
    world.StepSeconds(0.2f);
    EXPECT_TRUE(Shown("FreeThemePanel"));
    // The fallback of -1 tells a stored 0 from a missing key: showing the offer already writes the
    // flag, before anything is accepted.
    EXPECT_EQ(prefs().GetInt("free_theme_enabled", -1), 0);

    free.UnlockRandomThemeForTenMinutes();
    EXPECT_FALSE(Shown("FreeThemePanel"));
    const std::string bg = prefs().GetText("current_theme_bg");
    const std::string monsters = prefs().GetText("current_theme_monsters");
    EXPECT_NE(bg, "beach_theme_bg") << "beach is owned from the start";
    EXPECT_NE(monsters, "default_theme_monsters");
    // Cuts the suffix off the key, so "volcano_theme_bg" must be drawn as "backgrounds/volcano".
    EXPECT_EQ(Background(), "backgrounds/" + bg.substr(0, bg.size() - std::string("_theme_bg").size()));
    EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 1);
    // The start is stored as text and has to decode to the test clock's instant, since the end of
    // the period is worked out from it.
    EXPECT_EQ(DecodeInstantTicks(prefs().GetText("free_theme_start")), clock.Now());
    EXPECT_NE(prefs().GetInt(bg), 2) << "worn, not owned";
    EXPECT_NE(prefs().GetInt(monsters), 2);

    // The period survives a restart of the home screen.
    clock.Advance(minutes(9));
    Home();
    EXPECT_EQ(prefs().GetText("current_theme_bg"), bg);
    EXPECT_FALSE(Shown("FreeThemePanel")) << "no second offer during a period";

    // Nine minutes and one more make the full ten. One short step must then be enough to end the
    // period while the home screen stays loaded.
    clock.Advance(minutes(1));
    world.StepSeconds(0.05f);
    EXPECT_EQ(prefs().GetText("current_theme_bg"), "beach_theme_bg");
    EXPECT_EQ(prefs().GetText("current_theme_monsters"), "default_theme_monsters");
    EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 0);
    EXPECT_EQ(Background(), "backgrounds/beach") << "repainted at once";

    Home();
    EXPECT_TRUE(Shown("FreeThemePanel")) << "a later start offers again";
}

// The offer comes up by itself while the player may be tapping: it takes touches only once
// fully shown, and none once closed.
TEST_F(FreeThemeTest, TheOfferTakesTouchesOnlyWhileFullyShown) {
    // Takes the event lines gathered since the last take. The log is therefore emptied before each
    // press that is checked, or an older play_clicked could answer for it.
    const auto played = [this] {
        for (const std::string& line : world.services().analytics.TakeNewEventLines()) {
            if (line == "event play_clicked")
                return true;
        }
        return false;
    };
    const auto screenPoint = [this](const char* name) { return ScreenPointOf(*world.engine().Find(name)); };
    Input& input = world.engine().input();

    // A press on Play just before the offer appears, released as it comes up: Play.
    Load("HomeScreen");
    // Stops 0.05 s short of the delay, so the finger goes down before the panel exists on screen
    // and is lifted after it has appeared.
    world.StepSeconds(FreeThemeManager::kOfferDelaySeconds - 0.05f);
    world.services().analytics.TakeNewEventLines();
    input.QueueTouchDown(0, screenPoint("playButton"));
    ASSERT_TRUE(world.StepUntil([this] { return Shown("FreeThemePanel"); }, 10));
    input.QueueTouchUp(0, screenPoint("playButton"));
    world.StepFrames(1);
    EXPECT_TRUE(played()) << "the press went to Play";

    // A tap on "Try it" while the offer fades in reaches the home screen, not the offer;
    // once it is fully shown the same tap takes it.
    prefs().DeleteAll();
    // With the prefs emptied, the new load behaves like a first start and makes the offer again.
    Load("HomeScreen");
    ASSERT_TRUE(world.StepUntil([this] { return Shown("FreeThemePanel"); }, 200));
    // Taps a position instead of a named object, so the touch goes to whatever accepts it there.
    // The panel is shown by now but still fading in.
    world.TapAt(screenPoint("freeThemeAccept"));
    EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 0);
    EXPECT_TRUE(Shown("FreeThemePanel"));
    world.StepSeconds(FadeInWhenShown::kSeconds);
    ASSERT_TRUE(world.engine().Find("FreeThemePanel")->GetComponent<FadeInWhenShown>()->Settled());
    world.TapAt(screenPoint("freeThemeAccept"));
    EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 1);

    // Once closed it takes nothing: Play under it plays.
    prefs().DeleteAll();
    Load("HomeScreen");
    // The delay, the whole fade and a small margin: the offer has to be settled before its close
    // button accepts the tap below.
    world.StepSeconds(FreeThemeManager::kOfferDelaySeconds + FadeInWhenShown::kSeconds + 0.05f);
    // Measured while the panel is still up, then tapped once it has closed, to prove that the
    // hidden button no longer reacts.
    const Vec2 accept = screenPoint("freeThemeAccept");
    ASSERT_TRUE(world.Tap("freeThemeClose"));
    EXPECT_FALSE(Shown("FreeThemePanel"));
    world.TapAt(accept);
    EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 0);
    world.services().analytics.TakeNewEventLines();
    ASSERT_TRUE(world.Tap("playButton"));
    EXPECT_TRUE(played());
}

// The two lists are independent: owning every background still leaves monsters to lend, and the
// other way round. Only when both lists are empty does the offer stay away.
TEST_F(FreeThemeTest, TheOfferDrawsOnlyFromANonEmptyListAndShowsOnlyWhenThereIsSomething) {
    const struct {
        bool ownBackgrounds, ownMonsters, offered;
    } kCases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const auto& c : kCases) {
        prefs().DeleteAll();
        // Both worn themes differ from the defaults, so a theme that was left alone cannot be
        // confused with one that was reset.
        prefs().SetText("current_theme_bg", "volcano_theme_bg");
        prefs().SetText("current_theme_monsters", "desert_theme_monsters");
        if (c.ownBackgrounds)
            OwnAll(false);
        if (c.ownMonsters)
            OwnAll(true);
        FreeThemeManager& free = Home();
        EXPECT_EQ(Shown("FreeThemePanel"), c.offered) << c.ownBackgrounds << c.ownMonsters;
        if (!c.offered)
            continue;
        free.UnlockRandomThemeForTenMinutes();
        const std::string bg = prefs().GetText("current_theme_bg");
        const std::string monsters = prefs().GetText("current_theme_monsters");
        if (c.ownBackgrounds) {
            EXPECT_EQ(bg, "volcano_theme_bg") << "nothing to lend: the worn one stays";
            EXPECT_NE(monsters, "desert_theme_monsters");
            // Whatever was lent must come from the themes not owned, and lending must not mark it
            // as owned.
            EXPECT_NE(prefs().GetInt(monsters), 2);
        } else {
            EXPECT_EQ(monsters, "desert_theme_monsters");
            EXPECT_NE(bg, "volcano_theme_bg");
            EXPECT_NE(prefs().GetInt(bg), 2);
        }
    }
}

// With the start written first, a stop between the two writes leaves a start without a set flag,
// never a set flag without its start.
TEST_F(FreeThemeTest, AFlagWithoutAReadableStartEndsThePeriodAndTheStartIsWrittenFirst) {
    FreeThemeManager& free = Home();
    // Drops the writes made while loading, so the order below comes from the unlock alone.
    store->writes.clear();
    free.UnlockRandomThemeForTenMinutes();
    std::vector<std::string> order;
    for (const auto& write : store->writes) {
        if (write.key == "free_theme_start" || write.key == "free_theme_enabled")
            order.push_back(write.key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"free_theme_start", "free_theme_enabled"}));

    // The empty string stands for a missing key. "yesterday" is no number at all, and "-12x"
    // begins like one but has a letter left over.
    for (const char* start : {"", "yesterday", "-12x"}) {
        prefs().SetInt("free_theme_enabled", 1);
        prefs().SetText("current_theme_bg", "desert_theme_bg");
        if (*start == 0)
            prefs().DeleteKey("free_theme_start");
        else
            prefs().SetText("free_theme_start", start);
        Home();
        // No time is advanced on the clock here: without a readable start the period ends at once
        // instead of lasting for good.
        world.StepSeconds(0.05f);
        EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 0) << '"' << start << '"';
        EXPECT_EQ(prefs().GetText("current_theme_bg"), "beach_theme_bg") << '"' << start << '"';
    }
}

TEST_F(FreeThemeTest, TheEndKeepsAThemeBoughtAndWornDuringThePeriod) {
    FreeThemeManager& free = Home();
    free.UnlockRandomThemeForTenMinutes();
    const std::string lentMonsters = prefs().GetText("current_theme_monsters");
    // Meanwhile the player buys and wears another background.
    prefs().SetInt("chinese_theme_bg", 2);
    // The random draw may have lent this very background. It is stored as owned by now, so it has
    // to stay on in either case.
    prefs().SetText("current_theme_bg", "chinese_theme_bg");
    clock.Advance(minutes(10));
    world.StepSeconds(0.05f);
    EXPECT_EQ(prefs().GetText("current_theme_bg"), "chinese_theme_bg");
    // Each kind is judged by itself: the monsters were lent and not bought, so they go back
    // although the background stays. The lent key only serves the failure message.
    EXPECT_EQ(prefs().GetText("current_theme_monsters"), "default_theme_monsters") << lentMonsters;
    EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 0);
}

TEST_F(FreeThemeTest, APeriodEndsAfterTenMinutesOrWhenTheClockReadsBeforeItsStart) {
    const auto start = clock.Now();
    // The limit itself counts as over: 599 s is still inside, 600 s is not. An instant even one
    // second before the start is over as well.
    const struct {
        seconds offset;
        bool over;
    } kCases[] = {{seconds(0), false}, {seconds(599), false},     {seconds(600), true},
                  {seconds(-1), true}, {minutes(-60 * 24), true}, {minutes(60 * 24 * 30), true}};
    for (const auto& c : kCases)
        EXPECT_EQ(FreeThemeManager::PeriodOver(start, start + c.offset), c.over) << c.offset.count();

    FreeThemeManager& free = Home();
    free.UnlockRandomThemeForTenMinutes();
    // The clock now reads five minutes before the start. Waiting for it to reach start plus ten
    // would lend the theme for fifteen minutes more, so the period is ended instead.
    clock.Set(clock.Now() - minutes(5));  // the clock is set back
    world.StepSeconds(0.05f);
    EXPECT_EQ(prefs().GetInt("free_theme_enabled"), 0);
    EXPECT_EQ(prefs().GetText("current_theme_bg"), "beach_theme_bg");
}

}  // namespace
}  // namespace qb::test
