#pragma once
// The texts of the nine level maps and their coin shop, by key (docs/ui.md: the key scheme).
// Level numbers and the star total are plain numbers and carry no key.

#include "platform/ui/ui_text.h"

namespace qb::level_map_texts {

inline constexpr UiText kBeach{"map.beach", "Beach"};
inline constexpr UiText kVolcano{"map.volcano", "Volcano"};
inline constexpr UiText kDesert{"map.desert", "Desert"};
inline constexpr UiText kChina{"map.china", "China"};
inline constexpr UiText kDarkCastle{"map.dark_castle", "Dark Castle"};
inline constexpr UiText kCandy{"map.candy", "Candy Land"};
inline constexpr UiText kIce{"map.ice", "Ice Land"};
inline constexpr UiText kJungle{"map.jungle", "Jungle"};
inline constexpr UiText kSpace{"map.space", "Space"};

inline constexpr UiText kPrevious{"map.previous", "Back"};
inline constexpr UiText kNext{"map.next", "Next"};
inline constexpr UiText kHome{"map.home", "Home"};

inline constexpr UiText kShopTitle{"map.shop_title", "Coin shop"};
inline constexpr UiText kShopHint{"map.shop_hint", "Watch a short video for free coins!"};
inline constexpr UiText kShopVideo{"map.shop_video", "+299"};

// The whole table, for translators and for the check that every keyed label is in it.
inline constexpr UiText kTable[] = {
    kBeach, kVolcano,  kDesert, kChina, kDarkCastle, kCandy,    kIce,       kJungle,
    kSpace, kPrevious, kNext,   kHome,  kShopTitle,  kShopHint, kShopVideo,
};

}  // namespace qb::level_map_texts
