/*
 * Gives the board's code one place to read the current level and its stars, to test whether an
 * object shows and to draw a star. Without a LevelsManager the level reads as 1 and the stars as
 * 3, and a star write is dropped.
 */
#include "board/board_helpers.h"

#include "board/level_flow.h"
#include "board/play/punch.h"
#include "board/sprite_manager.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/levels_manager.h"

namespace qb {

int32_t CurrentLevel() {
    const LevelsManager* levels = LevelsManager::instance();
    return levels != nullptr ? levels->currentLevel : 1;
}

int32_t LevelStars() {
    const LevelsManager* levels = LevelsManager::instance();
    return levels != nullptr ? levels->LevelStars() : 3;
}

void SetLevelStars(int32_t stars) {
    if (LevelsManager* levels = LevelsManager::instance())
        levels->SetLevelStars(stars);
}

bool IsShowing(const Ref<Object>& object) {
    const Object* o = object.get();
    return o != nullptr && o->activeSelf();
}

// A missing image ends the call at once. Without a SpriteManager the old picture stays, but a
// requested punch still plays.
void SetStar(const Ref<Image>& star, bool filled, bool punch) {
    Image* image = star.get();
    const SpriteManager* sprites = SpriteManager::instance();
    if (image == nullptr)
        return;
    if (sprites != nullptr)
        image->sprite = filled ? sprites->starFill : sprites->starEmpty;
    if (punch)
        PunchFromRest(image->object(), LevelFlow::kStarPunchStrength, LevelFlow::kStarPunchSeconds, 1);
}

}  // namespace qb
