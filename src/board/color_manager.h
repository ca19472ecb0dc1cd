#pragma once
// ColorManager: one colour per monster value (the poof of a cleared tile takes it).
//
// Monster1 ... Monster16 belong to 2 ... 65536 (Monster n to 2^n); the scene sets them. The
// component lives across scene changes (it sits on the long-lived holder object); the first
// one created is the class-wide instance.

#include <array>
#include <cstdint>

#include "platform/core/instance.h"
#include "platform/core/math.h"

namespace qb {

class ColorManager : public Component {
public:
    static ColorManager* instance() { return slot_.Peek(); }

    // Monster1 is monsterColors[0], ... Monster16 is monsterColors[15].
    std::array<Color, 16> monsterColors;

    // Monster n for 2^n (n = 1 ... 16); opaque black for any other value, the brick's 0 too.
    Color GetMonsterColor(int32_t value) const;

protected:
    void OnCreate() override;

private:
    static InstanceSlot<ColorManager> slot_;
};

}  // namespace qb
