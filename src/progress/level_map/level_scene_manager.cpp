/*
 * Writes the star total into the map's label once, at start, and switches the shop panel on and
 * off, skipping whichever reference is not set.
 */
#include "progress/level_map/level_scene_manager.h"

#include <string>

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "progress/star_count_manager.h"

namespace qb {

void LevelSceneManager::Start() {
    // Without a star manager the label reads 0.
    const StarCountManager* stars = StarCountManager::instance();
    if (Text* label = starCountText.get())
        label->text = std::to_string(stars != nullptr ? stars->StarCount() : 0);
}

void LevelSceneManager::ShowShop() {
    if (Object* shop = ShopPanel.get())
        shop->SetActive(true);
}

void LevelSceneManager::HideShop() {
    if (Object* shop = ShopPanel.get())
        shop->SetActive(false);
}

}  // namespace qb
