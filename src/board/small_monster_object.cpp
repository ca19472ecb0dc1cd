/*
 * Keeps one goal indicator's stored numbers and its interface parts in step. SetCount and SetValue
 * store the number first and then update whichever parts still exist, so a missing label or
 * picture does not stop the number from changing.
 */
#include "board/small_monster_object.h"

#include <string>

#include "board/play/tile_style_holder.h"
#include "board/rules/monster_values.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace qb {

namespace {

void SetActiveIfAlive(const Ref<Object>& object, bool active) {
    if (Object* o = object.get())
        o->SetActive(active);
}

}  // namespace

void SmallMonsterObject::SetCount(int32_t newCount) {
    m_count = newCount;
    const bool met = newCount == 0;
    // At 0 the label keeps its old text, because it is hidden just below. A negative count is not
    // met and is written out as it stands.
    if (!met) {
        if (Text* label = monsterCountText.get())
            label->text = std::to_string(newCount);
    }
    SetActiveIfAlive(monsterCountTextObject, !met);
    SetActiveIfAlive(countBg, !met);
    SetActiveIfAlive(tickObject, met);
}

void SmallMonsterObject::SetValue(int32_t newValue) {
    m_value = newValue;
    ApplyStyle(newValue);
}

void SmallMonsterObject::ApplyStyle(int32_t num) {
    const std::optional<int32_t> index = GoalIndicatorStyleIndex(num);
    if (!index) {
        Log::Info("Check the numbers that you pass to style");
        return;
    }
    ApplyStyleFromHolder(*index);
}

void SmallMonsterObject::ApplyStyleFromHolder(int32_t index) {
    const TileStyleHolder* holder = TileStyleHolder::instance();
    Image* picture = monsterImage.get();
    // Checked before the cast, since -1 as a size_t would index far outside smallMonsterTiles.
    if (holder == nullptr || picture == nullptr || index < 0 || index >= TileStyleHolder::kStyleCount)
        return;
    picture->sprite = holder->smallMonsterTiles[static_cast<size_t>(index)].monsterSprite;
}

}  // namespace qb
