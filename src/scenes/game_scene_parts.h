#pragma once
// The parts of the "Game" scene, each built by its own function (game_scene.cpp calls them
// in order). Positions are canvas units relative to the canvas centre (1080 x 1920, y up).

#include "board/board_scene_fields.h"

namespace qb {

class Engine;
class Board;

namespace game_scene {

// The top HUD: pause button slot, level number, coins, the time bar with its three stars,
// and the goal indicators' row. Fills the HUD fields of `fields`.
void BuildHud(Object& canvas, BoardSceneFields& fields);

// The board's tray, the cell container and the tile container on "NodeBoard", and the cell,
// tile and goal-indicator templates. Returns the "NodeBoard" object (the Board is added by
// the caller, after this).
Object& BuildBoardView(Object& canvas, BoardSceneFields& fields);

// The power-up buttons and the panels that come with them, as inactive placeholders.
void BuildPlaceholders(Object& canvas, Board& board);

// The pause button and the pause menu (resume, home, map).
void BuildPauseMenu(Object& canvas, Board& board);

// The level-complete and game-over panels, kept plain.
void BuildLevelEndPanels(Object& canvas, Board& board);

}  // namespace game_scene
}  // namespace qb
