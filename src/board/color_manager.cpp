/*
 * Looks up a monster's colour by the position of its value and keeps the class-wide instance.
 */
#include "board/color_manager.h"

#include "board/rules/monster_values.h"

namespace qb {

InstanceSlot<ColorManager> ColorManager::slot_;

void ColorManager::OnCreate() {
    if (slot_.Peek() == nullptr)
        slot_.Set(this);
}

Color ColorManager::GetMonsterColor(int32_t value) const {
    const std::optional<int32_t> position = ArrayPositionOfMonsterValue(value);
    // 8 is 2^3, so it takes monsterColors[2].
    if (!position)
        return Color::Black();
    return monsterColors[static_cast<size_t>(*position)];
}

}  // namespace qb
