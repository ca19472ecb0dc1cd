/*
 * Maps a theme key to one of the holder's monster sets and defines the slot behind instance().
 */
#include "board/play/tile_style_holder.h"

#include "progress/constants.h"

namespace qb {

InstanceSlot<TileStyleHolder> TileStyleHolder::slot_;

const std::array<TileStyles, TileStyleHolder::kStyleCount>& TileStyleHolder::MonsterStylesFor(
    std::string_view themeKey) const {
    using C = Constants;
    if (themeKey == C::PREFS_BEACH_THEME_MONSTERS)
        return beachMonsterStyles;
    if (themeKey == C::PREFS_DESERT_THEME_MONSTERS)
        return desertMonsterStyles;
    if (themeKey == C::PREFS_VOLCANO_THEME_MONSTERS)
        return volcanoMonsterStyles;
    if (themeKey == C::PREFS_CHINESE_THEME_MONSTERS)
        return chineseMonsterStyles;
    if (themeKey == C::PREFS_DARK_CASTLE_THEME_MONSTERS)
        return darkCastleMonsterStyles;
    // The result refers to the holder's own array, so it must not be used after the holder is
    // gone.
    return tilestyles;
}

}  // namespace qb
