#pragma once
// The parts of the "RushMode" scene, each built by its own function (rush_scene.cpp calls them
// in order). Positions are canvas units relative to the canvas centre (1080 x 1920, y up).

#include <functional>

#include "platform/ui/ui_widgets.h"
#include "rush/rush_scene_fields.h"

namespace qb {

class RushBoard;

namespace rush_scene {

// The top rows: pause-button slot, score, coins, the best-score line, the timer bar with its
// tick. Fills the HUD fields of `fields`.
void BuildHud(const Widgets& ui, Object& canvas, RushSceneFields& fields);

// The digit of the last seconds, big over the board (so made after it), sliding down as it
// fades.
void BuildCountDown(const Widgets& ui, Object& canvas, RushBoard& board);

// The two boosts below the board, each with its price tag (a coin and the price).
void BuildBoosts(const Widgets& ui, Object& canvas, RushBoard& board);

// The pause button and menu, the shop and congratulations, the game-over panel.
void BuildPanels(const Widgets& ui, Object& canvas, RushBoard& board);

// A button action that calls the board, if that board still lives.
std::function<void()> OnRushBoard(RushBoard& board, void (RushBoard::*action)());

}  // namespace rush_scene
}  // namespace qb
