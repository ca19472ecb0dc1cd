// The theme panel: first opening, the statuses, buying, applying, the dark-mode switch and
// how its two states look.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_palette.h"
#include "progress/coin_manager.h"
#include "themes/theme_item_script.h"
#include "themes/theme_manager.h"
#include "themes/toggle_button.h"
#include "themes_fixture.h"

namespace qb::test {
namespace {

using ThemePanelTest = ThemesTest;

// Item objects are named after their prefs key, so one string serves for both lookups. Inactive
// objects are searched too, so the item is found whether or not it is on show.
ThemeItemScript& Item(Engine& engine, const std::string& key) {
    Object* object = engine.FindIncludingInactive(key);
    EXPECT_NE(object, nullptr) << key;
    return *object->GetComponent<ThemeItemScript>();
}

std::string HomeBackground(Engine& engine) {
    return engine.Find("ThemeApplierObject")->GetComponent<SpriteRenderer>()->sprite;
}

// What an item shows: "buy", "apply" or "in use" (exactly one of its three controls).
std::string Showing(ThemesTest& t, const std::string& key, bool (ThemesTest::*shown)(const std::string&)) {
    // The controls are found by suffix, such as "beach_theme_bg_buy". Shown arrives as a member
    // pointer, so this free function needs no access of its own to the fixture's member.
    const bool buy = (t.*shown)(key + "_buy");
    const bool apply = (t.*shown)(key + "_apply");
    const bool active = (t.*shown)(key + "_active");
    // The three bools add up as integers. Any sum but 1 returns all the flags, for instance "buy 1
    // apply 1 active 0", so the failed comparison prints which controls were visible.
    if (buy + apply + active != 1)
        return "buy " + std::to_string(buy) + " apply " + std::to_string(apply) + " active " +
               std::to_string(active);
    return buy ? "buy" : apply ? "apply" : "in use";
}

class ThemePanelShowing : public ThemePanelTest {
protected:
    // The pointer is formed here, inside the fixture class, and Showing then calls it on this same
    // test.
    std::string Of(const std::string& key) { return Showing(*this, key, &ThemePanelShowing::Shown); }
};

TEST_F(ThemePanelShowing, AFirstOpeningStoresTheStatusesAndWearsBeachAndTheDefaultMonsters) {
    OpenThemePanel();
    // Stored 2 means owned and 1 means for sale. "in use" is no stored status: beach holds 2 like
    // any owned theme and is shown as worn because current_theme_bg names it.
    const struct {
        const char* key;
        int stored;
        const char* shows;
    } kCases[] = {
        {"beach_theme_bg", 2, "in use"},
        {"volcano_theme_bg", 1, "buy"},
        {"desert_theme_bg", 1, "buy"},
        {"chinese_theme_bg", 1, "buy"},
        {"dark_castle_theme_bg", 1, "buy"},
        {"default_theme_monsters", 2, "in use"},
        {"beach_theme_monsters", 1, "buy"},
        {"volcano_theme_monsters", 1, "buy"},
        {"desert_theme_monsters", 1, "buy"},
        {"chinese_theme_monsters", 1, "buy"},
        {"dark_castle_theme_monsters", 1, "buy"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(prefs().GetInt(c.key), c.stored) << c.key;
        EXPECT_EQ(Of(c.key), c.shows) << c.key;
    }
    EXPECT_EQ(prefs().GetText("current_theme_bg"), "beach_theme_bg");
    EXPECT_EQ(prefs().GetText("current_theme_monsters"), "default_theme_monsters");
    EXPECT_EQ(TextOf("price"), std::to_string(Item(world.engine(), "beach_theme_bg").CoinsToUnlock));
}

TEST_F(ThemePanelShowing, BuyingNeedsThePriceAndTakesItWithTheStatusInOneCommit) {
    OpenThemePanel();
    ThemeItemScript& castle = Item(world.engine(), "dark_castle_theme_monsters");
    // The price is read from the item, so the two balances stay right at the limit if the price
    // changes.
    const int price = castle.CoinsToUnlock;
    const struct {
        int balance;
        int after;
        int stored;
        const char* shows;
    } kCases[] = {
        {price - 1, price - 1, 1, "buy"},  // one coin short: nothing happens
        {price, 0, 2, "apply"},            // exactly the price
    };
    for (const auto& c : kCases) {
        prefs().SetInt("dark_castle_theme_monsters", 1);
        // The status was written straight to the prefs, so the item has to read it again before it
        // can offer the sale.
        castle.UpdateThemeItemStatus();
        CoinManager::instance()->SetCoins(c.balance);
        // Cleared after SetCoins, so that the record holds the writes of the purchase alone.
        store->writes.clear();
        castle.PurchaseTheme();
        EXPECT_EQ(CoinManager::instance()->Coins(), c.after) << c.balance;
        EXPECT_EQ(prefs().GetInt("remaining_coins"), c.after) << c.balance;
        EXPECT_EQ(prefs().GetInt("dark_castle_theme_monsters"), c.stored) << c.balance;
        EXPECT_EQ(Of("dark_castle_theme_monsters"), c.shows) << c.balance;
    }
    // The last purchase: the coins and the status were written in the same group.
    ASSERT_EQ(store->writes.size(), 2u);
    // Both writes are grouped and saw the same number of commits before them, so none fell between
    // the two. Otherwise a kill could leave the coins spent and the theme not owned.
    for (const auto& write : store->writes) {
        EXPECT_TRUE(write.grouped) << write.key;
        EXPECT_EQ(write.commitsBefore, store->writes.front().commitsBefore) << write.key;
    }
}

TEST_F(ThemePanelShowing, ApplyingWearsTheItemRepaintsAtOnceAndGivesTheOldOneItsApplyButton) {
    prefs().SetInt("volcano_theme_bg", 2);
    prefs().SetInt("chinese_theme_monsters", 2);
    OpenThemePanel();
    EXPECT_EQ(HomeBackground(world.engine()), "backgrounds/beach");

    // Called directly and with no step before the checks, so the pref, the picture and the buttons
    // of both items must all be up to date when the call returns.
    Item(world.engine(), "volcano_theme_bg").ApplyTheme();
    EXPECT_EQ(prefs().GetText("current_theme_bg"), "volcano_theme_bg");
    EXPECT_EQ(HomeBackground(world.engine()), "backgrounds/volcano") << "without waiting a frame";
    EXPECT_EQ(Of("volcano_theme_bg"), "in use");
    EXPECT_EQ(Of("beach_theme_bg"), "apply");
    EXPECT_EQ(prefs().GetInt("volcano_theme_bg"), 2) << "in use is never stored";
    EXPECT_EQ(Of("default_theme_monsters"), "in use") << "the other type is untouched";

    Item(world.engine(), "chinese_theme_monsters").ApplyTheme();
    EXPECT_EQ(prefs().GetText("current_theme_monsters"), "chinese_theme_monsters");
    EXPECT_EQ(Of("default_theme_monsters"), "apply");
    // Monsters are shown on the home screen as well, so applying a set has to change that picture
    // along with the panel.
    EXPECT_EQ(SpriteOf("homeMonster"), "monsters/chinese/monster_2048");
    EXPECT_EQ(Of("volcano_theme_bg"), "in use");
}

TEST_F(ThemePanelShowing, AWornThemeThatIsNotOwnedShowsInUseAndAStrangeKeyLeavesTheBackground) {
    prefs().SetText("current_theme_bg", "volcano_theme_bg");
    // Worn but not owned is the state a lent theme leaves. What is worn is decided before the
    // stored status, or the item would show its buy button here.
    prefs().SetInt("volcano_theme_bg", 1);
    OpenThemePanel();
    EXPECT_EQ(Of("volcano_theme_bg"), "in use");
    EXPECT_EQ(HomeBackground(world.engine()), "backgrounds/volcano");

    prefs().SetText("current_theme_bg", "moon_theme_bg");
    // A fresh load, so the beach picture comes from the scene itself and is not left over from the
    // volcano theme painted above.
    Load("HomeScreen");
    world.StepSeconds(0.1f);
    EXPECT_EQ(HomeBackground(world.engine()), "backgrounds/beach") << "as the scene set it";
}

TEST_F(ThemePanelTest, TheSwitchFiresAtOnceAndSlidesNinetyUnitsInWholeStepsOverAThirdOfASecond) {
    OpenThemePanel();
    ToggleButton& toggle =
        *world.engine().FindIncludingInactive("DarkModeToggle")->GetComponent<ToggleButton>();
    Object& knob = *toggle.ToggleCircle.get();
    // Taken before the first toggle, as the resting place that the knob must return to exactly at
    // the end.
    const Vec3 off = knob.WorldPosition();
    EXPECT_EQ(toggle.enabledPosition.x - toggle.disabledPosition.x, 90);
    EXPECT_EQ(toggle.disabledPosition, off);
    ASSERT_FALSE(toggle.Active());

    toggle.ToggleState();
    EXPECT_TRUE(toggle.Active());
    EXPECT_TRUE(ThemeManager::instance()->DARK_MODE()) << "the callback runs at once";
    EXPECT_EQ(prefs().GetInt("dark_mode"), 1);
    // Ten frames of 1/60 s are about 0.17 s, half of the slide, so the knob has to be strictly
    // between its two ends in each of them.
    for (int frame = 0; frame < 10; ++frame) {
        world.StepSeconds(1.0f / 60);
        const float x = knob.WorldPosition().x;
        // The knob moves in whole units only; a fractional position in any frame fails here.
        EXPECT_EQ(x, std::round(x)) << "frame " << frame;
        EXPECT_GT(x, off.x);
        EXPECT_LT(x, off.x + 90);
    }
    // Brings the total to about 0.42 s, past the third of a second. The knob must then be exactly
    // at its end, with no rounding left over.
    world.StepSeconds(0.25f);
    EXPECT_EQ(knob.WorldPosition(), toggle.enabledPosition);

    toggle.ToggleState();
    EXPECT_FALSE(ThemeManager::instance()->DARK_MODE());
    EXPECT_EQ(prefs().GetInt("dark_mode"), 0);
    world.StepSeconds(0.4f);
    EXPECT_EQ(knob.WorldPosition(), off);
}

// What "dark_mode" holds at start (-1: missing) and whether dark mode is on.
// The card's frame picture stretches with the card, its top border too (56 of its 960 units).
// The theme panel's tall card keeps its title as far below that border as the home menu's.
TEST_F(ThemePanelTest, TheTitleSitsAsFarBelowTheCardsTopBorderAsOnTheOtherPanels) {
    OpenThemePanel();
    const auto margin = [this](const char* name) {
        // Frame and title are both children of the panel, so their local positions can be compared
        // directly and the panel's own place on screen does not matter.
        const Object& panel = *world.engine().FindIncludingInactive(name);
        const Object& card = *panel.FindChild("frame");
        const Object& title = *panel.FindChild("title");
        // Positions are centres with y pointing up, so half the height leads to the top edge. The
        // border grows with the card: at a height of 960 it takes 56 units, at 1440 it takes 84.
        const float borderBottom = card.localPosition.y + card.size.y / 2 - card.size.y * 56 / 960;
        return borderBottom - (title.localPosition.y + title.size.y / 2);
    };
    // One unit of play allows for rounding in the layout.
    EXPECT_NEAR(margin("themePanel"), margin("menuPanel"), 1.0f);
    EXPECT_NEAR(margin("themePanel"), margin("LanguagePanel"), 1.0f);
}

struct DarkStart {
    int stored;
    bool on;
};

// ThemesTest is already a test fixture, so only the parameter interface is added; deriving from
// TestWithParam would bring in a second Test base.
class DarkModeAtStart : public ThemesTest, public ::testing::WithParamInterface<DarkStart> {};

TEST_P(DarkModeAtStart, OnlyAStoredOneShowsTheSwitchOnAndTheFlagIsWrittenBack) {
    // A stored value of -1 writes nothing, which leaves the key missing and not holding -1.
    if (GetParam().stored >= 0)
        prefs().SetInt("dark_mode", GetParam().stored);
    OpenThemePanel();
    ToggleButton& toggle =
        *world.engine().FindIncludingInactive("DarkModeToggle")->GetComponent<ToggleButton>();
    EXPECT_EQ(toggle.Active(), GetParam().on);
    EXPECT_EQ(ThemeManager::instance()->DARK_MODE(), GetParam().on);
    // The fallback of -1 shows that the key now exists even where it was missing. A stored 2 is
    // brought back to 0.
    EXPECT_EQ(prefs().GetInt("dark_mode", -1), GetParam().on ? 1 : 0);
    // Longer than a slide, so the knob is checked at rest and not on its way.
    world.StepSeconds(0.5f);
    EXPECT_EQ(toggle.ToggleCircle->WorldPosition(),
              GetParam().on ? toggle.enabledPosition : toggle.disabledPosition);
}

// The switch's two states, seen on a panel built in either palette: the track's colour (well
// apart from each other, and each set off from the card by its edge), the knob's picture and
// its place all change.
TEST_P(DarkModeAtStart, TheSwitchLooksPlainlyDifferentOnAndOff) {
    if (GetParam().stored >= 0)
        prefs().SetInt("dark_mode", GetParam().stored);
    OpenThemePanel();
    Object& track = *world.engine().FindIncludingInactive("DarkModeToggle");
    ToggleButton& toggle = *track.GetComponent<ToggleButton>();
    // Chosen by the state at the start, which is the palette the panel was built in. Both looks
    // are measured against that one card colour.
    const Palette& palette = PaletteFor(GetParam().on);
    struct Look {
        Color fill, edge;
        std::string icon;
        Vec3 knob;
    };
    const auto look = [&] {
        // Waits out the slide with a margin, since a look taken earlier could catch the knob
        // between its two places.
        world.StepSeconds(ToggleButton::kSlideSeconds + 0.05f);
        const RoundedPanel& fill = *track.GetComponent<RoundedPanel>();
        return Look{fill.color, fill.borderColor,
                    toggle.ToggleCircle->FindChild("icon")->GetComponent<Image>()->sprite,
                    toggle.ToggleCircle->WorldPosition()};
    };
    Look states[2];
    // Active() serves as the index, off in 0 and on in 1. With a stored 1 the first look fills
    // slot 1 and the toggle leads to slot 0, so the checks below need not know which came first.
    states[toggle.Active()] = look();
    toggle.ToggleState();
    states[toggle.Active()] = look();
    const Look& off = states[0];
    const Look& on = states[1];
    EXPECT_GE(ContrastRatio(on.fill, off.fill), 3.0f);
    for (const Look* state : {&off, &on})
        EXPECT_GE(ContrastRatio(state->edge, palette.surface), 3.0f) << "the track stands out on the card";
    EXPECT_EQ(off.icon, "ui/icon_sun");
    EXPECT_EQ(on.icon, "ui/icon_moon");
    EXPECT_EQ(on.knob, toggle.enabledPosition);
    EXPECT_EQ(off.knob, toggle.disabledPosition);
}

// Four starts for each of the two tests, so eight runs. The 2 shows that only exactly 1 counts as
// on, not just any value other than 0.
INSTANTIATE_TEST_SUITE_P(Stored, DarkModeAtStart,
                         ::testing::Values(DarkStart{-1, false}, DarkStart{0, false}, DarkStart{1, true},
                                           DarkStart{2, false}));

}  // namespace
}  // namespace qb::test
