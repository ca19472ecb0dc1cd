#pragma once
// Two small components any scene can carry on a button.
//
// LoadScene::OnClickLoadScene() loads `SceneName` (scene data). GoHome::GoBack() loads
// "HomeScreen".

#include <string>

#include "platform/core/component.h"

namespace qb {

class LoadScene : public Component {
public:
    explicit LoadScene(std::string scene = {}) : SceneName(std::move(scene)) {}
    std::string SceneName;
    void OnClickLoadScene();
};

class GoHome : public Component {
public:
    void GoBack();
};

}  // namespace qb
