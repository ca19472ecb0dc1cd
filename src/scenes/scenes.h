#pragma once
// Scene content: one builder per scene name. RegisterScenes() registers every scene built so
// far with the engine.
//
// A builder makes the scene's objects in a fixed order, because components step in creation
// order each frame (docs/board.md lists the order of the "Game" scene and why).

namespace qb {

class Engine;

void RegisterScenes(Engine& engine);

// The classic level scene: HUD, goals, the board, the pause menu and the swipe recogniser.
void BuildGameScene(Engine& engine);

// The splash, then the hub with its settings, shop, language and quit panels.
void BuildFirstLoadingScene(Engine& engine);
void BuildHomeScene(Engine& engine);

// A level map: its picture scrolling under the star total and the shop, one button per level
// (from the map's layout file), the marker on the current level, links to the neighbouring
// maps and home. RegisterLevelMapScenes registers all nine under their scene names.
struct LevelMap;
void BuildLevelMapScene(Engine& engine, const LevelMap& map);
void RegisterLevelMapScenes(Engine& engine);

// The long-lived holder of the game's single instances (coins, stars, levels, colours, ads,
// review prompts): every scene that can open a run makes it; a later copy removes itself.
void BuildGameManagers(Engine& engine);

// Rush mode: score, best score and the timer bar, the rush board, the two boosts, the pause
// menu, the shop and the game-over panel, and the rush swipe recogniser.
void BuildRushModeScene(Engine& engine);

// The level builder: a development board whose cells are pressed through the monster values;
// no screen of the game leads to it (docs/builder.md).
void BuildLevelBuilderScene(Engine& engine);

}  // namespace qb
