#pragma once
// LevelSceneManager: the controller of a level map. When the map starts, its star label
// shows the total of stars earned; its shop opens and closes by the map's buttons.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Object;
class Text;

class LevelSceneManager : public Component {
public:
    Ref<Text> starCountText;
    Ref<Object> ShopPanel;

    void ShowShop();
    void HideShop();

protected:
    void Start() override;
};

}  // namespace qb
