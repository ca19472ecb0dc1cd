#pragma once
// TileStyleHolder: the picture sets tiles and goal indicators draw their monsters from.
//
// Each set is indexed by style index (monster_values.h: 0 to 15 for 2 to 65536, 16 for the
// brick on a tile and for the value 1 on a goal indicator); `circleMonsterTiles` by array
// position only (0 to 15). The scene fills the sets with sprite names. The most recently
// created holder is the class-wide instance.
//
// Tiles have one set per monster theme; MonsterStylesFor picks it by the theme's key (a key
// outside the six themes gets the default set). The goal indicators (`smallMonsterTiles`) and
// the trash panel's discs (`circleMonsterTiles`) are one set each, which the scene fills from
// the theme the board wears, so a goal shows the same monster as the tile it asks for.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/instance.h"

namespace qb {

struct TileStyles {
    std::string monsterSprite;
};

class TileStyleHolder : public Component {
public:
    static constexpr int kStyleCount = 17;
    static constexpr int kCircleCount = 16;

    static TileStyleHolder* instance() { return slot_.Get(); }

    std::array<TileStyles, kStyleCount> tilestyles;
    std::array<TileStyles, kStyleCount> beachMonsterStyles;
    std::array<TileStyles, kStyleCount> desertMonsterStyles;
    std::array<TileStyles, kStyleCount> volcanoMonsterStyles;
    std::array<TileStyles, kStyleCount> chineseMonsterStyles;
    std::array<TileStyles, kStyleCount> darkCastleMonsterStyles;
    std::array<TileStyles, kStyleCount> smallMonsterTiles;
    std::array<TileStyles, kCircleCount> circleMonsterTiles;

    const std::array<TileStyles, kStyleCount>& MonsterStylesFor(std::string_view themeKey) const;
    std::array<TileStyles, kStyleCount>& MonsterStylesFor(std::string_view themeKey) {
        return const_cast<std::array<TileStyles, kStyleCount>&>(
            std::as_const(*this).MonsterStylesFor(themeKey));
    }

protected:
    void OnCreate() override { slot_.Set(this); }

private:
    static InstanceSlot<TileStyleHolder> slot_;
};

}  // namespace qb
