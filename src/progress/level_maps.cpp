/*
 * Holds the fixed table of level maps and answers lookups by level, by scene name and by neighbour
 * with pointers into that table, which stay valid for the whole run.
 */
#include "progress/level_maps.h"

#include <array>

#include "progress/scene_names.h"

namespace qb {

namespace {

// Keep the rows in ascending order without gaps: MapOfLevel looks at `lastLevel` only.
constexpr std::array<LevelMap, 9> kMaps = {{
    {scene_names::kLevelMapBeach, 1, 60, "beach"},
    {scene_names::kLevelMapVolcano, 61, 120, "volcano"},
    {scene_names::kLevelMapDesert, 121, 180, "desert"},
    {scene_names::kLevelMapChina, 181, 240, "china"},
    {scene_names::kLevelMapDarkCastle, 241, 300, "dark_castle"},
    {scene_names::kLevelMap360, 301, 360, "candy"},
    {scene_names::kLevelMap420, 361, 420, "ice"},
    {scene_names::kLevelMap480, 421, 480, "jungle"},
    {scene_names::kLevelMap520, 481, 520, "space"},
}};

}  // namespace

std::span<const LevelMap> LevelMaps() {
    return kMaps;
}

const LevelMap* MapOfLevel(int level) {
    for (const LevelMap& map : kMaps) {
        // Level 61 exceeds 60 but not 120, so the second row is returned.
        if (level <= map.lastLevel)
            return &map;
    }
    return nullptr;
}

const LevelMap* MapOfScene(std::string_view scene) {
    for (const LevelMap& map : kMaps) {
        if (map.scene == scene)
            return &map;
    }
    return nullptr;
}

const LevelMap* PreviousMap(const LevelMap& map) {
    // Works by address, so `map` must be an entry of this table; a copy would step outside it.
    return &map == &kMaps.front() ? nullptr : &map - 1;
}

const LevelMap* NextMap(const LevelMap& map) {
    return &map == &kMaps.back() ? nullptr : &map + 1;
}

}  // namespace qb
