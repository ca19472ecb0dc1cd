#pragma once
// The parts of the "Game" scene, each built by its own function (game_scene.cpp calls them
// in order). Positions are canvas units relative to the canvas centre (1080 x 1920, y up).

#include <functional>
#include <string>

#include "board/board_scene_fields.h"
#include "platform/core/math.h"
#include "platform/ui/ui_widgets.h"

namespace qb {

class Engine;
class Board;

namespace game_scene {

// The top HUD: pause button slot, level number, coins, the time bar with its three stars,
// and the goal indicators' row. Fills the HUD fields of `fields`.
void BuildHud(const Widgets& ui, Object& canvas, BoardSceneFields& fields);

// The board's tray, the cell container and the tile container on "NodeBoard", and the cell
// and tile templates. Returns the "NodeBoard" object (the
// Board is added by the caller, after this).
Object& BuildBoardView(const Widgets& ui, Object& canvas, BoardSceneFields& fields);

// The four power-up buttons below the board with their price tags, the four tutorials, the
// trash toast, the layer the flying coins cross the screen on with the coin template, and the
// puff template of a cleared tile.
void BuildPowerUps(const Widgets& ui, Object& canvas, Board& board);

// The pause button and the pause menu (resume, home, map).
void BuildPauseMenu(const Widgets& ui, Object& canvas, Board& board);

// The level-complete and game-over panels with their video offers, and the message shown
// when there is no level to play.
void BuildLevelEndPanels(const Widgets& ui, Object& canvas, Board& board);

// The trash choice, the skip confirmation, the coin shop and the congratulations.
void BuildPowerUpPanels(const Widgets& ui, Object& canvas, Board& board);

// --- shared by the builders ---

// A button action that calls the board of the scene it belongs to, if that board still lives.
std::function<void()> OnBoard(Board& board, void (Board::*action)());

}  // namespace game_scene
}  // namespace qb
