#pragma once
// The texts of the "FirstLoading" and "HomeScreen" scenes and their panels, by key
// (docs/ui.md: the key scheme). The language names on the language panel are each written in
// its own language and carry no key.

#include "platform/ui/ui_text.h"

namespace qb::home_texts {

inline constexpr UiText kLoading{"splash.loading", "Loading..."};

inline constexpr UiText kPlay{"home.play", "Play"};
inline constexpr UiText kRush{"home.rush", "Rush"};
inline constexpr UiText kLevels{"home.levels", "Levels"};
inline constexpr UiText kSettings{"home.settings", "Settings"};
inline constexpr UiText kShop{"home.shop", "Shop"};
inline constexpr UiText kThemes{"home.themes", "Themes"};
inline constexpr UiText kDaily{"home.daily", "Daily"};

inline constexpr UiText kMenuTitle{"home.menu_title", "Settings"};
inline constexpr UiText kMusic{"home.music", "Music"};
inline constexpr UiText kSound{"home.sound", "Sound"};
inline constexpr UiText kVibration{"home.vibration", "Vibration"};
inline constexpr UiText kLanguage{"home.language", "Language"};
inline constexpr UiText kRate{"home.rate", "Rate us"};
inline constexpr UiText kPrivacy{"home.privacy", "Privacy"};
inline constexpr UiText kFeedback{"home.feedback", "Feedback"};

inline constexpr UiText kShopTitle{"home.shop_title", "Coin shop"};
inline constexpr UiText kShopHint{"home.shop_hint", "Watch a short video for free coins!"};
inline constexpr UiText kShopVideo{"home.shop_video", "+299"};

inline constexpr UiText kLanguageTitle{"home.language_title", "Language"};

inline constexpr UiText kQuitTitle{"home.quit_title", "Leave?"};
inline constexpr UiText kQuitQuestion{"home.quit_question", "Do you want to close the game?"};
inline constexpr UiText kQuitYes{"home.quit_yes", "Quit"};
inline constexpr UiText kQuitNo{"home.quit_no", "Stay"};

// The whole table, for translators and for the check that every keyed label is in it.
inline constexpr UiText kTable[] = {
    kLoading,   kPlay,     kRush,      kLevels,        kSettings,  kShop,         kThemes,  kDaily,
    kMenuTitle, kMusic,    kSound,     kVibration,     kLanguage,  kRate,         kPrivacy, kFeedback,
    kShopTitle, kShopHint, kShopVideo, kLanguageTitle, kQuitTitle, kQuitQuestion, kQuitYes, kQuitNo,
};

}  // namespace qb::home_texts
