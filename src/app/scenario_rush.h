#pragma once
// The scenario verbs of the rush board: the board verbs (place, clear, settle, print board,
// print state) act on it through RushScenarioBoard, and `print score` (`score N best M`) and
// `print time` (the seconds left, three decimals) are its own.

#include <memory>

#include "app/scenario_board.h"

namespace qb {

class Engine;
class ScenarioRunner;

// The active scene's rush board as the board verbs see it, or null when the scene has none.
std::unique_ptr<ScenarioBoard> FindRushScenarioBoard(Engine& engine);

void AddRushScenarioVerbs(ScenarioRunner& runner);

}  // namespace qb
