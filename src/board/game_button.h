#pragma once
// GameButton: the navigation of the "Game" scene: back home, to the level map of the current
// level, and closing the coin shop.
//
//   GoHome()          loads "HomeScreen"
//   LevelsScene()     loads the map that holds LevelsManager.currentLevel: levels 1-60
//                     "LevelMapBeach", 61-120 "LevelMapVolcano", 121-180 "LevelMapDesert",
//                     181-240 "LevelMapChina", 241-300 "LevelMapDarkCastle", 301-360
//                     "LevelMap360", 361-420 "LevelMap420", 421-480 "LevelMap480", 481-520
//                     "LevelMap520"; above 520 nothing happens
//   shopCloseButton() hides the shop panel, shows the play panel and lets the board take
//                     input again
// A scene that is not registered yet gives the engine's one log line and nothing else.
// One per "Game" scene: it registers itself as the instance when created and dies with the
// scene.

#include <string_view>

#include "platform/core/instance.h"

namespace qb {

class Board;

class GameButton : public Component {
public:
    static GameButton* instance() { return slot_.Get(); }

    Ref<Object> gamePanel;
    Ref<Object> shopPanel;
    Ref<Board> bd;

    void GoHome();
    void LevelsScene();
    void shopCloseButton();

    // The map scene of a level, or empty above the last map.
    static std::string_view MapSceneOfLevel(int level);

protected:
    void OnCreate() override;

private:
    static InstanceSlot<GameButton> slot_;
};

}  // namespace qb
