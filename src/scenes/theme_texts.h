/*
 * Pairs each text of the theme panel and the free-theme offer with its lookup key and English
 * wording, as compile-time constants, and gathers the same pairs in one array for code that needs
 * the whole set.
 */
#pragma once
// The texts of the theme panel and the free-theme offer, by key (docs/ui.md: the key scheme).

#include "platform/ui/ui_text.h"

namespace qb::theme_texts {

inline constexpr UiText kTitle{"themes.title", "Themes"};
inline constexpr UiText kBackgrounds{"themes.backgrounds", "Backgrounds"};
inline constexpr UiText kMonsters{"themes.monsters", "Monsters"};
inline constexpr UiText kDarkMode{"themes.dark_mode", "Dark mode"};
inline constexpr UiText kApply{"themes.apply", "Apply"};
inline constexpr UiText kInUse{"themes.in_use", "In use"};

inline constexpr UiText kClassic{"themes.classic", "Classic"};
inline constexpr UiText kBeach{"themes.beach", "Beach"};
inline constexpr UiText kVolcano{"themes.volcano", "Volcano"};
inline constexpr UiText kDesert{"themes.desert", "Desert"};
inline constexpr UiText kChinese{"themes.chinese", "China"};
inline constexpr UiText kDarkCastle{"themes.dark_castle", "Castle"};

inline constexpr UiText kFreeTitle{"themes.free_title", "Free theme!"};
inline constexpr UiText kFreeText{"themes.free_text",
                                  "Try a new background and new monsters for ten minutes."};
inline constexpr UiText kFreeAccept{"themes.free_accept", "Try it"};

// Each constant above has its entry here, 15 in all. The compiler doesn't check this: a text added
// above but left out here is missing for code that walks the table.
inline constexpr UiText kTable[] = {
    kTitle,   kBackgrounds, kMonsters, kDarkMode,   kApply,     kInUse,    kClassic,    kBeach,
    kVolcano, kDesert,      kChinese,  kDarkCastle, kFreeTitle, kFreeText, kFreeAccept,
};

}  // namespace qb::theme_texts
