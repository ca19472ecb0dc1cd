#pragma once
// The one table of the preference store: every key the game stores, and the two file names
// it writes into the data directory. Nothing else in the game spells a key out.

#include <string_view>

namespace qb {

struct Constants {
    // Counters and progression.
    static constexpr std::string_view PREFS_TOTAL_STAR_COUNT = "total_star_count";
    static constexpr std::string_view PREFS_HIGH_SCORE_CLASSIC = "highscore";
    static constexpr std::string_view PREFS_SCORE_CLASSIC = "score";
    static constexpr std::string_view PREFS_TOTAL_SCORE_CLASSIC = "totalscore";
    static constexpr std::string_view PREFS_HIGH_SCORE_RUSH = "highscore_rush";
    static constexpr std::string_view PREFS_CURRENT_LEVEL = "current_level";
    static constexpr std::string_view PREFS_UNLOCKED_LEVEL = "unlocked_level";
    static constexpr std::string_view PREFS_REMAINING_TIME_RUSH = "remaining_time_rush";
    static constexpr std::string_view PREFS_REMAINING_COINS = "remaining_coins";
    static constexpr std::string_view PREFS_GAME_OPEN_COUNT = "game_open_count";

    // Switches (1 on, 0 off), read at each use and never cached.
    static constexpr std::string_view PREFS_SOUND_ON = "sound_on";
    static constexpr std::string_view PREFS_VIBRATE_ON = "vibrate_on";
    static constexpr std::string_view PREFS_MUSIC_ON = "music_on";

    // The chosen language: the file name of its table in data/lang/ ("de.json").
    static constexpr std::string_view PREFS_LANGUAGE = "language_file";

    // Themes.
    static constexpr std::string_view PREFS_FREE_THEME_START = "free_theme_start";
    static constexpr std::string_view PREFS_FREE_THEME_ENABLED = "free_theme_enabled";
    static constexpr std::string_view PREFS_DARK_MODE = "dark_mode";
    static constexpr std::string_view PREFS_CURRENT_THEME_BG = "current_theme_bg";
    static constexpr std::string_view PREFS_CURRENT_THEME_MONSTER = "current_theme_monsters";

    // Theme items: each holds its item's status; the same texts are the values of the two
    // "current theme" keys.
    static constexpr std::string_view PREFS_BEACH_THEME_BG = "beach_theme_bg";
    static constexpr std::string_view PREFS_VOLCANO_THEME_BG = "volcano_theme_bg";
    static constexpr std::string_view PREFS_DESERT_THEME_BG = "desert_theme_bg";
    static constexpr std::string_view PREFS_CHINESE_THEME_BG = "chinese_theme_bg";
    static constexpr std::string_view PREFS_DARK_CASTLE_THEME_BG = "dark_castle_theme_bg";
    static constexpr std::string_view PREFS_DEFAULT_THEME_MONSTERS = "default_theme_monsters";
    static constexpr std::string_view PREFS_BEACH_THEME_MONSTERS = "beach_theme_monsters";
    static constexpr std::string_view PREFS_VOLCANO_THEME_MONSTERS = "volcano_theme_monsters";
    static constexpr std::string_view PREFS_DESERT_THEME_MONSTERS = "desert_theme_monsters";
    static constexpr std::string_view PREFS_CHINESE_THEME_MONSTERS = "chinese_theme_monsters";
    static constexpr std::string_view PREFS_DARK_CASTLE_THEME_MONSTERS = "dark_castle_theme_monsters";

    // The game's own bookkeeping, not a setting: the result a level end has committed with its
    // stars, levels and coins but may not have written to its file yet ("7:3"). The next
    // start writes that file if a kill came first; see board/level_result_commit.h.
    static constexpr std::string_view PREFS_PENDING_LEVEL_RESULT = "pending_level_result";

    // Files in the data directory (appended to its path, which has no trailing separator).
    static constexpr std::string_view PREFS_LEVEL_SAVE_PREFIX = "/level";
    static constexpr std::string_view PREFS_SAVE_FILE_CLASSIC = "/classicgamesave.save";
};

}  // namespace qb
