#pragma once
// The scenario runner's view of the classic board in the active scene.

#include "app/scenario_runner.h"

namespace qb {

class Engine;

// Hooks that find the active scene's board and the coin counter afresh at every use.
ScenarioHooks GameScenarioHooks(Engine& engine);

}  // namespace qb
