#include "board/game_button.h"

#include <array>
#include <string>

#include "board/board.h"
#include "platform/core/engine.h"
#include "progress/levels_manager.h"
#include "progress/scene_names.h"

namespace qb {

InstanceSlot<GameButton> GameButton::slot_;

namespace {

struct MapBound {
    int lastLevel;
    std::string_view scene;
};

constexpr std::array<MapBound, 9> kMaps = {{
    {60, scene_names::kLevelMapBeach},
    {120, scene_names::kLevelMapVolcano},
    {180, scene_names::kLevelMapDesert},
    {240, scene_names::kLevelMapChina},
    {300, scene_names::kLevelMapDarkCastle},
    {360, scene_names::kLevelMap360},
    {420, scene_names::kLevelMap420},
    {480, scene_names::kLevelMap480},
    {520, scene_names::kLevelMap520},
}};

}  // namespace

void GameButton::OnCreate() {
    slot_.Set(this);
    bd = Board::Instance();
}

std::string_view GameButton::MapSceneOfLevel(int level) {
    for (const MapBound& map : kMaps) {
        if (level <= map.lastLevel)
            return map.scene;
    }
    return {};
}

void GameButton::GoHome() {
    engine().LoadScene(std::string(scene_names::kHomeScreen));
}

void GameButton::LevelsScene() {
    const LevelsManager* levels = LevelsManager::instance();
    const std::string_view scene = MapSceneOfLevel(levels != nullptr ? levels->currentLevel : 1);
    if (!scene.empty())
        engine().LoadScene(std::string(scene));
}

void GameButton::shopCloseButton() {
    if (Object* shop = shopPanel.get())
        shop->SetActive(false);
    if (Object* game = gamePanel.get())
        game->SetActive(true);
    if (Board* board = bd.get())
        board->LeavePause();
}

}  // namespace qb
