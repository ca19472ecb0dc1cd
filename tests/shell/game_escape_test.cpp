// Escape in a play scene closes the panel shown on top the way its own button does, and goes
// home only with none of them shown.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board.h"
#include "platform/core/engine.h"
#include "progress/scene_names.h"
#include "rush/rush_board.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

using GameEscapeTest = ShellTest;

Board& TheBoard(Engine& engine) {
    // at(0) throws std::out_of_range in a scene without a board, where [0] would be undefined
    // behaviour.
    return *engine.FindObjectsOfType<Board>(true).at(0);
}

TEST_F(GameEscapeTest, EscapeClosesEachPanelOfTheGameAndGivesTheBoardBack) {
    world.prefs().SetInt("remaining_coins", 5000);
    // Panels are opened through the board's own methods, not by taps, so a failure here points at
    // the closing and not at a button.
    const struct {
        const char* panel;
        std::function<void(Board&)> open;
    } kPanels[] = {
        {"menuPanel", [](Board& b) { b.PauseMenu(); }},
        {"trashPanel", [](Board& b) { b.ShowTrashPanel(); }},
        {"skipConfirmationPanel", [](Board& b) { b.SkipLevelConfirmation(); }},
        {"shopPanel", [](Board& b) { b.ShopDialog(); }},
    };
    Load(std::string(scene_names::kGame));
    world.StepSeconds(1);
    for (const auto& entry : kPanels) {
        SCOPED_TRACE(entry.panel);
        // The board is looked up again for each panel rather than kept across the frames.
        entry.open(TheBoard(world.engine()));
        world.StepFrames(1);
        ASSERT_TRUE(Shown(entry.panel));
        world.ReleaseKeys({Key::Escape});
        world.StepFrames(2);
        EXPECT_EQ(world.engine().activeScene(), scene_names::kGame);
        EXPECT_FALSE(Shown(entry.panel));
        // Closing the panel is not enough: the board must be back in WAIT, which is also the state
        // the next panel in the list is opened from.
        EXPECT_EQ(TheBoard(world.engine()).state, Board::State::WAIT) << "the board plays again";
    }
    // The same key as in the loop, now with no panel shown. The loop checked that the scene was
    // still the game after each Escape, so this press is the one that leaves it.
    world.ReleaseKeys({Key::Escape});
    world.StepFrames(2);
    EXPECT_EQ(world.engine().activeScene(), scene_names::kHomeScreen) << "nothing open: home";
}

TEST_F(GameEscapeTest, EscapeClosesTheShopsCongratulationsAndStaysInTheScene) {
    const struct {
        std::string_view scene;
        std::function<void(Engine&)> openShopAndGift;
    } kScenes[] = {
        {scene_names::kGame,
         [](Engine& engine) {
             // The shop is opened first and the reward given over it, so two panels are up when
             // Escape comes. The reward method is called directly, with no video played.
             TheBoard(engine).ShopDialog();
             TheBoard(engine).HundredCoinsReward();
         }},
        {scene_names::kRushMode,
         [](Engine& engine) {
             RushBoard& board = *engine.FindObjectsOfType<RushBoard>(true).at(0);
             board.ShopDialog();
             board.HundredCoinsReward();
         }},
    };
    for (const auto& entry : kScenes) {
        SCOPED_TRACE(entry.scene);
        Load(std::string(entry.scene));
        world.StepSeconds(1);
        entry.openShopAndGift(world.engine());
        world.StepFrames(1);
        ASSERT_TRUE(Shown("congratsPanel"));
        world.ReleaseKeys({Key::Escape});
        // The frames after the key leave time for a change of scene to show, so an Escape that
        // closed the panels and also went home would fail the last check.
        world.StepFrames(2);
        EXPECT_FALSE(Shown("congratsPanel"));
        // One press takes down both the congratulations and the shop beneath them.
        EXPECT_FALSE(Shown("shopPanel"));
        EXPECT_EQ(world.engine().activeScene(), entry.scene) << "the first Escape only closes the panel";
    }
}

}  // namespace
}  // namespace qb::test
