#pragma once
// The scenario verbs of the level builder: `press X Y [TIMES]` taps the cell (X, Y) of the
// builder board through the event system, and the board verbs (place, clear, settle, print
// board, print state) act on it through BuilderScenarioBoard.

#include <memory>

#include "app/scenario_board.h"

namespace qb {

class Engine;
class ScenarioRunner;

// The active scene's builder board as the board verbs see it, or null when it has none.
std::unique_ptr<ScenarioBoard> FindBuilderScenarioBoard(Engine& engine);

void AddBuilderScenarioVerbs(ScenarioRunner& runner);

}  // namespace qb
