#pragma once
// SpriteManager: the filled and the empty star, shared by the HUD, the level-complete panel
// and the level maps. The first one created is the class-wide instance.

#include <string>

#include "platform/core/instance.h"

namespace qb {

class SpriteManager : public Component {
public:
    static SpriteManager* instance() { return slot_.Get(); }

    std::string starFill;
    std::string starEmpty;

protected:
    void OnCreate() override {
        if (slot_.Peek() == nullptr)
            slot_.Set(this);
    }

private:
    static InstanceSlot<SpriteManager> slot_;
};

}  // namespace qb
