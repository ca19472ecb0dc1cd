/*
 * Moves the player between the play scene, the home screen and the level maps, and resumes the
 * board after the shop.
 */
#include "board/game_button.h"

#include <string>

#include "board/board.h"
#include "platform/core/engine.h"
#include "progress/level_maps.h"
#include "progress/levels_manager.h"
#include "progress/scene_names.h"

namespace qb {

InstanceSlot<GameButton> GameButton::slot_;

void GameButton::OnCreate() {
    slot_.Set(this);
    bd = Board::Instance();
}

std::string_view GameButton::MapSceneOfLevel(int level) {
    const LevelMap* map = MapOfLevel(level);
    return map != nullptr ? map->scene : std::string_view{};
}

void GameButton::GoHome() {
    engine().LoadScene(std::string(scene_names::kHomeScreen));
}

void GameButton::LevelsScene() {
    const LevelsManager* levels = LevelsManager::instance();
    // Without a levels manager the map of level 1 opens.
    const std::string_view scene = MapSceneOfLevel(levels != nullptr ? levels->currentLevel : 1);
    // Level 521 has no map and gives an empty name, so the current scene stays.
    if (!scene.empty())
        engine().LoadScene(std::string(scene));
}

void GameButton::shopCloseButton() {
    if (Object* shop = shopPanel.get())
        shop->SetActive(false);
    if (Object* game = gamePanel.get())
        game->SetActive(true);
    // Each reference is tested by itself, so the board resumes even when a panel is not set.
    if (Board* board = bd.get())
        board->LeavePause();
}

}  // namespace qb
