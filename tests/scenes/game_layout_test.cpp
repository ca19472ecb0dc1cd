// The "Game" scene's layout keeps its pieces apart where a player would see them collide: the
// tutorial bubbles stay off the board's cells and off the buttons already unlocked, the lines
// of the game-over card keep a gap, and card titles keep clear of the card's border. And the
// dark-mode switch builds the scene in the dark palette.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/headless/headless_world.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_palette.h"
#include "progress/scene_names.h"
#include "scenes/scenes.h"

namespace qb::test {
namespace {

// Edges in world coordinates with y pointing up, so top is greater than bottom.
struct Box {
    float left, right, bottom, top;
};

class GameLayoutTest : public ::testing::Test {
protected:
    // The scene is loaded anew for each test, and nothing is tapped or stepped afterwards, so the
    // boxes are those of the opening layout.
    GameLayoutTest() {
        RegisterScenes(world.engine());
        EXPECT_TRUE(world.LoadScene(std::string(scene_names::kGame)));
    }

    Object& Named(const std::string& path) {
        // Most panels measured here are hidden when the scene opens, so the search has to include
        // inactive objects.
        Object* object = world.engine().FindIncludingInactive(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    Object& Child(const std::string& parent, const std::string& name) {
        // Names such as frame, title and bubble recur in several panels; searching below the
        // parent picks the right one.
        Object* object = Named(parent).FindDescendant(name);
        EXPECT_NE(object, nullptr) << parent << "/" << name;
        return *object;
    }
    // The position is taken as the object's centre and its size is scaled to world units. A width
    // of 200 at scale 0.5 around x = 100 gives edges at 50 and 150.
    static Box BoxOf(const Object& object) {
        const Vec3 at = object.WorldPosition();
        const Vec3 scale = object.WorldScale();
        const float w = object.size.x * scale.x / 2;
        const float h = object.size.y * scale.y / 2;
        return {at.x - w, at.x + w, at.y - h, at.y + h};
    }
    // Two boxes overlap only if they do so on both axes. The comparisons are strict, so boxes that
    // merely share an edge count as apart.
    static bool Overlap(const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    }

    HeadlessWorld world;
};

TEST_F(GameLayoutTest, TutorialBubblesStayOffTheCellsAndTheUnlockedButtons) {
    const Box cells = BoxOf(Named("emptyNodeRect"));
    const struct {
        const char* tutorial;
        std::vector<const char*> uncovered;  // the button it points at and those unlocked before it
    } cases[] = {
        {"MainTutorial", {}},
        {"TrashTutorial", {"trashButton"}},
        {"ShuffleTutorial", {"trashButton", "shuffleButton"}},
        {"BrickBreakTutorial", {"trashButton", "shuffleButton", "brickBreakButton"}},
    };
    // Each later tutorial comes with more unlocked buttons on screen, so its bubble is tested
    // against a longer list; the cells are off limits to all four.
    for (const auto& c : cases) {
        const Box bubble = BoxOf(Child(c.tutorial, "bubble"));
        EXPECT_FALSE(Overlap(bubble, cells)) << c.tutorial;
        for (const char* button : c.uncovered)
            EXPECT_FALSE(Overlap(bubble, BoxOf(Named(button)))) << c.tutorial << " over " << button;
    }
}

TEST_F(GameLayoutTest, TheGameOverCardsLinesKeepAGap) {
    // The names run from the top of the card down. The gap is measured between neighbours in this
    // list, so a new line has to be entered at its place in that order.
    const char* column[] = {"GameOverLevelText", "GameOverCoinText", "continueHint", "gameOverAdButton",
                            "restartButton"};
    for (size_t i = 0; i + 1 < std::size(column); ++i) {
        const Box upper = BoxOf(Named(column[i]));
        const Box lower = BoxOf(Named(column[i + 1]));
        // The gap runs from the bottom of the upper box to the top of the lower one. An overlap
        // makes it negative, so it fails here as well.
        EXPECT_GE(upper.bottom - lower.top, 20) << column[i] << " above " << column[i + 1];
    }
}

// The box alone bounds only the room reserved for a title. shrinkToFit is needed too, since a
// longer title, for instance in a translation, could otherwise run past its box towards the
// border.
TEST_F(GameLayoutTest, CardTitlesShrinkToKeepClearOfTheBorder) {
    for (const char* panel : {"menuPanel", "levelPanel", "gameOverPanel", "trashPanel",
                              "skipConfirmationPanel", "shopPanel", "congratsPanel"}) {
        const Box card = BoxOf(Child(panel, "frame"));
        Object& titleObject = Child(panel, "title");
        const Box title = BoxOf(titleObject);
        // Left and right are measured separately, so a title that is narrow enough but off centre
        // still fails.
        EXPECT_GE(title.left - card.left, 90) << panel;
        EXPECT_GE(card.right - title.right, 90) << panel;
        EXPECT_TRUE(titleObject.GetComponent<Text>()->shrinkToFit) << panel;
    }
}

TEST_F(GameLayoutTest, GoalCountsShrinkToStayOnTheirDisc) {
    // The first goal indicator stands for the others.
    Object& indicator = *world.engine().FindIncludingInactive("smallMonstersContainer")->children().front();
    const Box disc = BoxOf(*indicator.FindDescendant("countBg"));
    Object& count = *indicator.FindDescendant("monsterCountTextObject");
    const Box box = BoxOf(count);
    EXPECT_TRUE(count.GetComponent<Text>()->shrinkToFit);
    // Only the sides are compared, because a count with more digits grows in width.
    EXPECT_GE(box.left, disc.left);
    EXPECT_LE(box.right, disc.right);
}

// The setting takes effect while the scene is being built, so each case needs a world of its own
// with the value stored before the load. An absent key must give the light palette, just like 0.
TEST(GameDarkModeTest, TheDarkModeSwitchPicksThePaletteTheSceneIsBuiltIn) {
    const struct {
        std::optional<int> darkMode;
        const Palette* palette;
    } cases[] = {
        {std::nullopt, &kLightPalette},
        {0, &kLightPalette},
        {1, &kDarkPalette},
        {2, &kLightPalette},  // a switch is on only at exactly 1
    };
    for (const auto& c : cases) {
        HeadlessWorld world;
        if (c.darkMode)
            world.prefs().SetInt("dark_mode", *c.darkMode);
        RegisterScenes(world.engine());
        ASSERT_TRUE(world.LoadScene(std::string(scene_names::kGame)));
        // Three kinds of object are sampled: a panel's fill, a caption's text colour and the tint
        // of a card's picture. A part that ignored the palette would show up in the dark case.
        const Palette& p = *c.palette;
        Object* goals = world.engine().FindIncludingInactive("goalsPanel");
        // The panel is slightly see-through, so the expected colour carries the alpha of 0.94 on
        // top of the palette's surface colour.
        EXPECT_EQ(goals->GetComponent<RoundedPanel>()->color, p.surface.WithAlpha(0.94f));
        EXPECT_EQ(world.engine().FindIncludingInactive("homeCaption")->GetComponent<Text>()->color,
                  p.onSurface);
        EXPECT_EQ(world.engine()
                      .FindIncludingInactive("menuPanel")
                      ->FindChild("frame")
                      ->GetComponent<Image>()
                      ->color,
                  p.artTint);
    }
}

}  // namespace
}  // namespace qb::test
