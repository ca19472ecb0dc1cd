#pragma once
// Scene content: one builder per scene name. RegisterScenes() registers every scene built so
// far with the engine ("Game" for now).
//
// A builder makes the scene's objects in a fixed order, because components step in creation
// order each frame (docs/board.md lists the order of the "Game" scene and why).

namespace qb {

class Engine;

void RegisterScenes(Engine& engine);

// The classic level scene: HUD, goals, the board, the pause menu and the swipe recogniser.
void BuildGameScene(Engine& engine);

}  // namespace qb
