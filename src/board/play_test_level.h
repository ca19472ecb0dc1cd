#pragma once
// PlayTestLevel: a level handed to the classic board to play instead of one read from the
// resources (the level editor's play-test), with the monsters it starts with and the scene
// to go back to.
//
// The hand-over belongs to the engine (engine.Shared), so it needs neither a global nor a
// scene object: the editor hands one over and loads "Game"; the board takes it while it is
// made (TakePlayTest empties the hand-over, so a later "Game" scene reached any other way
// plays the player's own level again) and keeps it for the run. Playing again hands it over
// once more; going back loads `returnScene`.
//
// A test run keeps nothing: the level flow writes no result file, advances no level, raises
// no star total, touches no pending result and sends no level analytics, and the board's
// coins are a purse of the run's own (board/play/coin_balance.h).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/level_data.h"

namespace qb {

class Engine;

struct PlayTestTile {
    int32_t value = 0;
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const PlayTestTile&) const = default;
};

struct PlayTestLevel {
    LevelDefinition definition;
    // The monsters on the board at the start; none: the two spawns every level starts with.
    std::vector<PlayTestTile> tiles;
    std::string returnScene;
};

// Hands `test` over to the next classic board of `engine` (replacing one not yet taken).
void HandOverPlayTest(Engine& engine, PlayTestLevel test);
// The test handed over, which the hand-over then no longer holds; none when there is none.
std::optional<PlayTestLevel> TakePlayTest(Engine& engine);
bool PlayTestWaiting(Engine& engine);

// The test's definition as LevelData, checked by the play rules as a level read from the
// resources is (a handed level must not crash the board either).
LevelDataRead ReadPlayTestLevel(const PlayTestLevel& test, LevelData& out);

}  // namespace qb
