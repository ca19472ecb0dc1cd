#pragma once
// The catalogue of themes: five home backgrounds and six monster sets, their preference
// keys and the art each one wears.
//
// An item's status is stored as an integer under its key (1 can be bought, 2 owned); "in use"
// is never stored, it is read from "current_theme_bg" / "current_theme_monsters".

#include <array>
#include <string>
#include <string_view>

namespace qb {

enum class BackgroundThemes { Beach = 0, Volcano = 1, Desert = 2, Chinese = 3, DarkCastle = 4 };
enum class MonsterThemes { Default = 0, Beach = 1, Volcano = 2, Desert = 3, Chinese = 4, DarkCastle = 5 };
enum class ThemeType { Background = 0, Monster = 1 };

namespace themes {

inline constexpr int kStatusBuy = 1;
inline constexpr int kStatusOwned = 2;
inline constexpr int kStatusInUse = 3;

// The key of one entry; values outside the catalogue give the beach background or the
// default monsters, any other type the beach background.
std::string_view BackgroundKey(int value);
std::string_view MonsterKey(int value);
std::string_view ItemKey(ThemeType type, int backgroundValue, int monsterValue);

// "current_theme_bg" or "current_theme_monsters".
std::string_view CurrentKey(ThemeType type);

// The keys the player may be offered, in offer order (beach, desert, chinese, volcano, dark
// castle); the default monsters are always owned and never offered.
const std::array<std::string_view, 5>& OfferOrder(bool monster);

// The art folder of a monster theme key: "default", "beach", ..., "dark_castle"; a key
// outside the catalogue wears the default set. Tiles, goals and trash discs share it.
std::string_view MonsterSetFolder(std::string_view themeKey);
// The home background sprite of a background key ("backgrounds/volcano"); empty for a key
// outside the catalogue.
std::string BackgroundSprite(std::string_view themeKey);

// Every key of one type in catalogue order (enumeration value order).
const std::array<std::string_view, 5>& BackgroundKeys();
const std::array<std::string_view, 6>& MonsterKeys();

}  // namespace themes
}  // namespace qb
