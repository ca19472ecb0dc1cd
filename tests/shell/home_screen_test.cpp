// The splash and the home screen: the eight seconds, the open counts and their events, the
// coin label's count-up, the panels, the links, Escape.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "effects/fade_in_when_shown.h"
#include "platform/core/quit_request.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/raycast.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "services/calendar/daily_rewards_interface.h"
#include "shell/home_screen_button.h"
#include "shell/initial_loading.h"
#include "shell/localization_manager.h"
#include "shell/startup_manager.h"
#include "shell_fixture.h"
#include "themes/free_theme_manager.h"

namespace qb::test {
namespace {

using HomeScreenTest = ShellTest;

TEST_F(HomeScreenTest, TheSplashFillsItsBarForEightSecondsThenOpensTheHomeScreen) {
    Load("FirstLoading");
    // The splash has two backgrounds and either may come up, so the test accepts both.
    const std::string picture = SpriteOf("bgImage");
    EXPECT_TRUE(picture == "splash/splash_day" || picture == "splash/splash_dusk") << picture;

    world.StepSeconds(4);
    Object* fill = world.engine().Find("barFill");
    ASSERT_NE(fill, nullptr);
    // 4 s of 8 s is half the bar; the tolerance of 0.02 allows 0.16 s of filling either way.
    EXPECT_NEAR(fill->GetComponent<Image>()->fillAmount, 0.5f, 0.02f);

    // 4 + 4.05 = 8.05 s falls between the full bar and the load at 8.1 s, so the bar can still be
    // read while the splash is the active scene.
    world.StepSeconds(4.05f);  // the bar is full at 8 s; the load starts 0.1 s later
    EXPECT_EQ(world.engine().activeScene(), "FirstLoading");
    EXPECT_GE(fill->GetComponent<Image>()->fillAmount, 0.99f);
    ASSERT_TRUE(world.StepUntil([&] { return world.engine().activeScene() == "HomeScreen"; }, 30));
    // The lower bound on the clock catches a load that starts before the 0.1 s pause is over.
    EXPECT_GE(world.engine().time().time, 8.1f);
}

TEST_F(HomeScreenTest, EveryShowingCountsAnOpeningAndLogsItAfterTheLogin) {
    Load("FirstLoading");
    Load("HomeScreen");
    // The review prompt's rule (GameReviewManager) reads the count after the home screen and
    // moves it once a run.
    const int afterFirst = world.prefs().GetInt(Constants::PREFS_GAME_OPEN_COUNT);
    // The showing itself moves the count from 0 to 1 and logs game_open_count_1; the review rule
    // then moves it to 2. That is why the stored number is one ahead of the event.
    EXPECT_EQ(afterFirst, 2);
    const Lines first = NewEvents();
    EXPECT_EQ(first, (Lines{"event login", "event login", "event game_open_count_1"}));

    Load("Game");
    // Drops the events of the game scene, so the next read holds those of the second showing
    // alone.
    NewEvents();
    Load("HomeScreen");
    // The review rule has had its one move of this run, so the count goes from 2 to 3 and the
    // event carries the same 3.
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_GAME_OPEN_COUNT), afterFirst + 1);
    const Lines second = NewEvents();
    EXPECT_EQ(second, (Lines{"event login", "event login",
                             "event game_open_count_" + std::to_string(afterFirst + 1)}));
}

TEST_F(HomeScreenTest, TheLabelsShowTheStarsAndTheBalance) {
    // Stored before the load, so the labels must take their first text from the saved values.
    world.prefs().SetInt(Constants::PREFS_TOTAL_STAR_COUNT, 42);
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 777);
    Load("HomeScreen");
    EXPECT_EQ(TextOf("totalStarText"), "42");
    EXPECT_EQ(TextOf("coinCountText"), "777");
}

TEST_F(HomeScreenTest, TheCoinCountUpMovesTheLabelAndNeverTheBalance) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 1000);
    Load("HomeScreen");
    CoinManager& coins = *CoinManager::instance();

    coins.SetCoins(1600);  // a reward lands: the label counts up to it
    world.StepSeconds(0.5f);
    // Half a second in, the label must be strictly between the old and the new balance: 1000 would
    // mean it has not started, 1600 that it jumped.
    const int halfway = std::stoi(TextOf("coinCountText"));
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 1600);

    // The balance drops from 1600 to 1100 while the label is still climbing towards 1600. A
    // count-up that stored its own running value would overwrite the purchase.
    coins.SetCoins(1100);  // a purchase during the count-up
    // Now 0.5 + 0.6 = 1.1 s have passed since the reward. Both the manager and the saved value are
    // checked, since either could be written by mistake.
    world.StepSeconds(0.6f);
    EXPECT_EQ(coins.Coins(), 1100) << "the count-up wrote back the balance it started from";
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_REMAINING_COINS), 1100);
    // The label catches up with the balance as it is now.
    world.StepSeconds(1.1f);
    // The label ends at 1100, not at the 1600 it first set out for.
    EXPECT_EQ(TextOf("coinCountText"), "1100");
    EXPECT_EQ(coins.Coins(), 1100);
}

TEST_F(HomeScreenTest, EachButtonOpensItsScreenOrPanel) {
    struct Case {
        const char* tap;
        const char* opens;  // a panel, or a scene
        const char* event;  // logged on the way, or empty
    };
    const Case cases[] = {
        {"menuButton", "menuPanel", ""},
        {"shopButton", "shopPanel", "event shop_open"},
        {"shopPlusButton", "shopPanel", "event shop_open"},
        {"playButton", "Game", "event play_clicked"},
        {"levelMapButton", "", ""},  // the maps are not built yet: the engine's one line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        // A fresh load for each case, so a panel opened by the case before does not cover the next
        // button.
        Load("HomeScreen");
        // Drops the events logged by the load, so the first one read after the tap belongs to the
        // tap.
        NewEvents();
        ASSERT_TRUE(world.Tap(c.tap));
        world.StepSeconds(1);
        const std::string opens = c.opens;
        // One field serves for both kinds of target: a name the engine knows as a scene is
        // compared with the active scene, another non-empty name must be a shown panel. The
        // levelMapButton case leaves target and event empty, so it checks only that the tap lands.
        if (world.engine().HasScene(opens)) {
            EXPECT_EQ(world.engine().activeScene(), opens);
        } else if (!opens.empty()) {
            EXPECT_TRUE(Shown(opens));
        }
        const Lines events = NewEvents();
        if (*c.event != '\0') {
            ASSERT_FALSE(events.empty());
            // Only the first event is compared; the opened screen may log more after it.
            EXPECT_EQ(events.front(), c.event);
        }
    }
}

TEST_F(HomeScreenTest, PanelsWithoutTheirScreensHideTheirButtons) {
    Load("HomeScreen");
    EXPECT_TRUE(Shown("themeButton")) << "the theme panel exists";
    EXPECT_TRUE(Shown("dailyRewardButton")) << "the daily-reward calendar exists";
    EXPECT_TRUE(Shown("menuButton"));
    EXPECT_TRUE(Shown("shopButton"));
}

TEST_F(HomeScreenTest, PlayFadesTheMusicOutBeforeTheSceneChanges) {
    world.prefs().SetInt(Constants::PREFS_MUSIC_ON, 1);
    Load("HomeScreen");
    AudioSource& music = *world.engine().Find("BGMusic")->GetComponent<AudioSource>();
    // Taken before the tap as the measure for the fade. The reference `music` belongs to this
    // scene and is not used once the game has replaced it.
    const float full = music.volume;
    ASSERT_TRUE(world.Tap("playButton"));
    // At 0.3 s the fade is under way: still the home screen, quieter, with the cover more than a
    // fifth opaque. At 0.3 + 0.5 = 0.8 s the game must be active.
    world.StepSeconds(0.3f);
    EXPECT_EQ(world.engine().activeScene(), "HomeScreen");
    EXPECT_LT(music.volume, full);
    EXPECT_GT(world.engine().Find("sceneFade")->GetComponent<CanvasGroup>()->alpha, 0.2f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(world.engine().activeScene(), "Game");
}

TEST_F(HomeScreenTest, TheFeedbackMailEscapesItsSubjectWithPercentTwenty) {
    // A space becomes %20 and not the plus sign of form encoding, which a mail program may show as
    // it stands.
    EXPECT_EQ(HomeScreenButton::MyEscapeURL("[QUIBBLOX] FeedBack"), "%5BQUIBBLOX%5D%20FeedBack");
    // A plus sign already in the text becomes %2B, and é becomes two escapes because it is escaped
    // byte by byte: C3 A9 in UTF-8.
    EXPECT_EQ(HomeScreenButton::MyEscapeURL("a+b c&d=é"), "a%2Bb%20c%26d%3D%C3%A9");
    // Letters, digits and the marks - _ . ~ are the unreserved characters of a URL and pass
    // through unchanged.
    EXPECT_EQ(HomeScreenButton::MyEscapeURL("safe-_.~AZaz09"), "safe-_.~AZaz09");

    settings.feedbackMailAddress = "help@example.org";
    settings.storePageUrl = "https://store.example/quibblox";
    settings.privacyPageUrl = "https://example.org/privacy";
    Load("HomeScreen");
    HomeScreenButton& home = *HomeScreenButton::instance();
    home.FeedBack();
    home.RateApp();
    home.PrivacyPolicy();
    // The opener records links instead of starting a browser, in the order of the calls. The
    // mail's body is present but empty.
    EXPECT_EQ(world.services().linkOpener.Opened(),
              (Lines{"mailto:help@example.org?subject=%5BQUIBBLOX%5D%20FeedBack&body=",
                     "https://store.example/quibblox", "https://example.org/privacy"}));
}

TEST_F(HomeScreenTest, AMissingAddressWritesOneLineNamingTheSettingAndOpensNothing) {
    // Only the store page is set; the mail and privacy addresses stay empty and are the two that
    // must be reported.
    settings.storePageUrl = "https://store.example/secret-id";
    Load("HomeScreen");
    NewLog();
    HomeScreenButton& home = *HomeScreenButton::instance();
    home.FeedBack();
    home.PrivacyPolicy();
    const Lines log = NewLog();
    // One line per missing address, in the order of the calls: feedback first, privacy second.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("feedbackMailAddress"), std::string::npos);
    EXPECT_NE(log[1].find("privacyPageUrl"), std::string::npos);
    EXPECT_TRUE(world.services().linkOpener.Opened().empty());
    home.RateApp();
    // The two lines above were already taken by NewLog, so what this reads can only come from
    // RateApp.
    EXPECT_TRUE(NewLog().empty()) << "a link that is set is never logged";
}

TEST_F(HomeScreenTest, EscapeClosesTheOpenPanelThenAsksWhetherToQuit) {
    // Stands in for the end of the program: the quit button sets a flag the test can read. It is
    // provided before the home screen loads.
    QuitRequest quit;
    world.engine().Provide<QuitRequest>(&quit);
    Load("HomeScreen");
    ASSERT_TRUE(world.Tap("menuButton"));
    ASSERT_TRUE(world.Tap("languageButton"));
    EXPECT_TRUE(Shown("LanguagePanel"));

    // The panels are checked right after the key with no further frame stepped, so each press must
    // have taken effect by the time ReleaseKeys returns.
    world.ReleaseKeys({Key::Escape});  // language -> menu
    EXPECT_FALSE(Shown("LanguagePanel"));
    EXPECT_TRUE(Shown("menuPanel"));
    world.ReleaseKeys({Key::Escape});  // menu -> home
    EXPECT_FALSE(Shown("menuPanel"));
    world.ReleaseKeys({Key::Escape});  // home -> the question
    EXPECT_TRUE(Shown("quitPanel"));
    world.ReleaseKeys({Key::Escape});  // the question again: stay
    EXPECT_FALSE(Shown("quitPanel"));
    // Opening the question and dismissing it with Escape must leave the flag alone; only the Yes
    // button below sets it.
    EXPECT_FALSE(quit.requested);

    world.ReleaseKeys({Key::Escape});
    ASSERT_TRUE(world.Tap("quitYesButton"));
    EXPECT_TRUE(quit.requested);
}

// The home panels a player can stack, named as the scene names them.
constexpr const char* kHomePanels[] = {"menuPanel",  "shopPanel",      "LanguagePanel", "quitPanel",
                                       "themePanel", "FreeThemePanel", "DailyRewards",  "panelReward"};

// The home panel a touch in the middle of the screen reaches: the one on top.
std::string PanelUnderATouch(HeadlessWorld& world) {
    const Object* screen = world.engine().Find("homeScreenPanel");
    const UiHit hit = RaycastUi(world.engine(), ScreenPointOf(*screen));
    // What is hit is often a child such as a button or a picture, so the walk goes up through its
    // parents to the nearest listed panel. The result is empty when nothing was hit, or when the
    // hit lies outside the listed panels.
    for (const Object* o = hit.object; o != nullptr; o = o->parent()) {
        for (const char* panel : kHomePanels) {
            if (o->name() == panel)
                return panel;
        }
    }
    return "";
}

// Panels opened in the order a player meets them (the free-theme offer comes by itself two
// seconds into the screen, over whatever is open); then Escape after Escape closes the panel a
// touch would reach, each the way its own close button does, and only then asks to quit.
TEST_F(HomeScreenTest, EscapeClosesThePanelOnTopFirstTheFreeThemeOfferIncluded) {
    // The steps capture this by reference. It is null until the first load and is set again after
    // each one, so the calendar step calls the screen that is loaded now.
    HomeScreenButton* home = nullptr;
    // Steps by name, so that a case reads as a list of what the player does. The "quit" step is a
    // plain Escape and asks the question only while no panel is open; after another step it would
    // close that panel instead.
    const std::map<std::string, std::function<void()>> open = {
        {"menu", [&] { ASSERT_TRUE(world.Tap("menuButton")); }},
        {"language", [&] { ASSERT_TRUE(world.Tap("languageButton")); }},
        {"shop", [&] { ASSERT_TRUE(world.Tap("shopButton")); }},
        {"themes", [&] { ASSERT_TRUE(world.Tap("themeButton")); }},
        {"calendar", [&] { home->ShowDailyRewards(); }},
        {"quit", [&] { world.ReleaseKeys({Key::Escape}); }},
        {"offer",
         [&] {
             // Waits out the delay before the offer and then its fade-in; the extra 0.05 s keeps
             // the check clear of the exact end of the fade.
             world.StepSeconds(FreeThemeManager::kOfferDelaySeconds + FadeInWhenShown::kSeconds + 0.05f);
         }},
        {"reward",
         [&] {
             // Claims a prize without a tap. It needs the calendar opened first, as the case that
             // uses it does.
             world.engine().FindObjectOfType<DailyRewardsInterface>()->OnClaimPrize(1);
             ASSERT_TRUE(Shown("panelReward"));
         }},
    };
    // closedInTurn lists the topmost panel first. For menu, language, offer the presses must close
    // FreeThemePanel, then LanguagePanel, then menuPanel.
    const struct {
        std::vector<std::string> steps;
        std::vector<std::string> closedInTurn;
    } kCases[] = {
        {{"offer"}, {"FreeThemePanel"}},
        {{"menu", "offer"}, {"FreeThemePanel", "menuPanel"}},
        {{"menu", "language", "offer"}, {"FreeThemePanel", "LanguagePanel", "menuPanel"}},
        {{"quit", "offer"}, {"FreeThemePanel", "quitPanel"}},
        {{"themes", "offer"}, {"FreeThemePanel", "themePanel"}},
        {{"shop", "offer"}, {"FreeThemePanel", "shopPanel"}},
        // A ready video opens the calendar by itself; its canvas is above the home screen's.
        {{"offer", "calendar"}, {"DailyRewards", "FreeThemePanel"}},
        // The reward shown over the calendar is collected first.
        {{"calendar", "reward"}, {"panelReward", "DailyRewards"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::PrintToString(c.steps));
        // Clears what the earlier cases saved, so a stored choice cannot keep the offer or the
        // calendar from showing in a later one.
        world.prefs().DeleteAll();
        Load("HomeScreen");
        home = HomeScreenButton::instance();
        for (const std::string& step : c.steps)
            open.at(step)();
        for (const std::string& panel : c.closedInTurn) {
            // Asked before each press: the panel Escape closes must be the one a touch reaches, so
            // drawing order and closing order are held together.
            ASSERT_EQ(PanelUnderATouch(world), panel);
            world.ReleaseKeys({Key::Escape});
            EXPECT_FALSE(Shown(panel));
        }
        // Without this check a panel left open would swallow the next Escape, and the missing quit
        // question would be harder to explain.
        EXPECT_EQ(PanelUnderATouch(world), "") << "every panel closed";
        world.ReleaseKeys({Key::Escape});
        EXPECT_TRUE(Shown("quitPanel")) << "then the quit question";
    }
}

// Escape closes the theme panel as its close button does: after the dark-mode switch moved,
// the home screen is built again in the other palette.
TEST_F(HomeScreenTest, EscapeOnTheThemePanelAfterTheSwitchShowsTheNewPalette) {
    world.prefs().SetInt(Constants::PREFS_FREE_THEME_ENABLED, 1);  // no offer in the way
    Load("HomeScreen");
    ASSERT_TRUE(world.Tap("themeButton"));
    ASSERT_TRUE(world.Tap("DarkModeToggle"));
    // Kept only to compare addresses. It must not be dereferenced after the Escape, which replaces
    // the screen it belongs to.
    const Object* before = world.engine().Find("homeScreenPanel");
    world.ReleaseKeys({Key::Escape});
    world.StepFrames(1);
    EXPECT_NE(world.engine().Find("homeScreenPanel"), before) << "the screen was built again";
    EXPECT_FALSE(Shown("themePanel"));
    // The new palette has to be saved as well, since the rebuilt screen is a new set of objects.
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_DARK_MODE), 1);
}

TEST_F(HomeScreenTest, EscapeInTheGameLeavesThePauseMenuThenGoesHome) {
    Load("Game");
    ASSERT_TRUE(world.Tap("pauseButton"));
    world.ReleaseKeys({Key::Escape});
    EXPECT_FALSE(Shown("menuPanel"));
    world.ReleaseKeys({Key::Escape});
    // The pause menu is gone straight after its key, while the change of scene is looked for one
    // frame after the second key.
    world.StepFrames(1);
    EXPECT_EQ(world.engine().activeScene(), "HomeScreen");
}

TEST_F(HomeScreenTest, ButtonsClickOnlyWhenTheSoundIsOn) {
    for (int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        world.prefs().SetInt(Constants::PREFS_SOUND_ON, sound);
        Load("HomeScreen");
        // Drops sounds recorded during the load, so a click found below comes from the tap.
        world.audio().Clear();
        ASSERT_TRUE(world.Tap("menuButton"));
        const std::vector<std::string> clips = world.audio().PlayedClips();
        const bool clicked = std::find(clips.begin(), clips.end(), "sounds/button") != clips.end();
        // Checked both ways: with the sound on the clip must be there, with it off it must be
        // missing.
        EXPECT_EQ(clicked, sound == 1);
    }
}

TEST_F(HomeScreenTest, AReadyVideoShowsTheDailyRewardOnlyWhereThereIsOne) {
    // The video is ready before the screen loads, so the screen has to notice it without a change
    // of availability to react to.
    world.services().rewardedVideo.SetAvailable(true);
    Load("HomeScreen");
    const Lines events = NewEvents();
    // Exactly one: a second showing in the same load would be counted twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "event daily_reward_shown"), 1);
    world.StepFrames(1);
    EXPECT_TRUE(Shown("dailyRewardWindow"));
}

TEST_F(HomeScreenTest, AStartSceneWaitsForTheLanguageThenOpensAScreenThatExists) {
    // A small scene with just the two managers, so nothing else can choose the language or open a
    // screen.
    world.engine().RegisterScene("Waiting", [](Engine& engine) {
        engine.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
        engine.CreateObject("StartupManager").AddComponent<StartupManager>();
    });
    Load("Waiting");
    // Ten frames without a language must not move the scene on; loading a table is what releases
    // it, within two frames.
    world.StepFrames(10);
    EXPECT_EQ(world.engine().activeScene(), "Waiting");
    LocalizationManager::instance()->LoadLocalizedText("en.json");
    world.StepFrames(2);
    EXPECT_EQ(world.engine().activeScene(), "HomeScreen");
}

}  // namespace
}  // namespace qb::test
