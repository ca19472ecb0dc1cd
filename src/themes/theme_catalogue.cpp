/*
 * Translates between item numbers, theme keys and picture folders through constant arrays. Each
 * key array runs parallel to a folder array: a key's position in the first is its folder's
 * position in the second, so an entry must be added or moved in both. The offer arrays only give
 * an order for listing and play no part in the lookups.
 */
#include "themes/theme_catalogue.h"

#include "progress/constants.h"

namespace qb::themes {

namespace {

using C = Constants;

// The position is the number BackgroundKey takes: 1 is volcano, 2 desert, 3 chinese and 4 dark
// castle. Beach, at 0, is also the fallback.
constexpr std::array<std::string_view, 5> kBackgrounds = {C::PREFS_BEACH_THEME_BG, C::PREFS_VOLCANO_THEME_BG,
                                                          C::PREFS_DESERT_THEME_BG, C::PREFS_CHINESE_THEME_BG,
                                                          C::PREFS_DARK_CASTLE_THEME_BG};
// The default set takes position 0, which puts each theme one place later than among the
// backgrounds: volcano is 1 there and 2 here. An index from one array must not be used in the
// other.
constexpr std::array<std::string_view, 6> kMonsters = {
    C::PREFS_DEFAULT_THEME_MONSTERS, C::PREFS_BEACH_THEME_MONSTERS,   C::PREFS_VOLCANO_THEME_MONSTERS,
    C::PREFS_DESERT_THEME_MONSTERS,  C::PREFS_CHINESE_THEME_MONSTERS, C::PREFS_DARK_CASTLE_THEME_MONSTERS};
constexpr std::array<std::string_view, 5> kBackgroundOffer = {
    C::PREFS_BEACH_THEME_BG, C::PREFS_DESERT_THEME_BG, C::PREFS_CHINESE_THEME_BG, C::PREFS_VOLCANO_THEME_BG,
    C::PREFS_DARK_CASTLE_THEME_BG};
// The default set is left out, so there are five entries here against six in kMonsters.
constexpr std::array<std::string_view, 5> kMonsterOffer = {
    C::PREFS_BEACH_THEME_MONSTERS, C::PREFS_DESERT_THEME_MONSTERS, C::PREFS_CHINESE_THEME_MONSTERS,
    C::PREFS_VOLCANO_THEME_MONSTERS, C::PREFS_DARK_CASTLE_THEME_MONSTERS};

// Folder names, in catalogue order: the key without its suffix.
constexpr std::array<std::string_view, 5> kBackgroundFolders = {"beach", "volcano", "desert", "chinese",
                                                                "dark_castle"};
constexpr std::array<std::string_view, 6> kMonsterFolders = {"default", "beach",   "volcano",
                                                             "desert",  "chinese", "dark_castle"};

// Answers -1 for an unknown key; callers must test for it before casting to size_t, where it would
// become a huge index.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (size_t i = 0; i < N; ++i) {
        if (keys[i] == key)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

std::string_view BackgroundKey(int value) {
    // Numbers outside 1 to 4 give beach, so 0, -1 and 5 cannot index outside the array.
    return value >= 1 && value <= 4 ? kBackgrounds[static_cast<size_t>(value)] : kBackgrounds[0];
}

std::string_view MonsterKey(int value) {
    // The upper limit is one higher than for backgrounds: 5 is dark castle, and 6 falls back to
    // the default set.
    return value >= 1 && value <= 5 ? kMonsters[static_cast<size_t>(value)] : kMonsters[0];
}

std::string_view ItemKey(ThemeType type, int backgroundValue, int monsterValue) {
    switch (type) {
        case ThemeType::Background:
            return BackgroundKey(backgroundValue);
        case ThemeType::Monster:
            return MonsterKey(monsterValue);
    }
    // Reached only if type holds neither named value.
    return kBackgrounds[0];
}

std::string_view CurrentKey(ThemeType type) {
    return type == ThemeType::Monster ? C::PREFS_CURRENT_THEME_MONSTER : C::PREFS_CURRENT_THEME_BG;
}

const std::array<std::string_view, 5>& OfferOrder(bool monster) {
    return monster ? kMonsterOffer : kBackgroundOffer;
}

std::string_view MonsterSetFolder(std::string_view themeKey) {
    const int index = IndexOf(kMonsters, themeKey);
    // An unknown key still gets a folder, so the caller can build a path in each case.
    // BackgroundSprite instead reports it with an empty string.
    return kMonsterFolders[index < 0 ? 0 : static_cast<size_t>(index)];
}

std::string BackgroundSprite(std::string_view themeKey) {
    const int index = IndexOf(kBackgrounds, themeKey);
    // Empty means there is no picture for this key; ThemeApplierHome then keeps the sprite it has.
    if (index < 0)
        return {};
    return "backgrounds/" + std::string(kBackgroundFolders[static_cast<size_t>(index)]);
}

const std::array<std::string_view, 5>& BackgroundKeys() {
    return kBackgrounds;
}

const std::array<std::string_view, 6>& MonsterKeys() {
    return kMonsters;
}

}  // namespace qb::themes
