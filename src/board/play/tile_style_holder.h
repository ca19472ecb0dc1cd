#pragma once
// TileStyleHolder: the picture sets tiles and goal indicators draw their monsters from.
//
// Each set is indexed by style index (monster_values.h: 0 to 15 for 2 to 65536, 16 for the
// brick on a tile and for the value 1 on a goal indicator); `circleMonsterTiles` by array
// position only (0 to 15). The scene fills the sets with sprite names. The most recently
// created holder is the class-wide instance.

#include <array>
#include <string>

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
    std::array<TileStyles, kStyleCount> smallMonsterTiles;
    std::array<TileStyles, kCircleCount> circleMonsterTiles;

protected:
    void OnCreate() override { slot_.Set(this); }

private:
    static InstanceSlot<TileStyleHolder> slot_;
};

}  // namespace qb
