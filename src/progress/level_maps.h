#pragma once
// The nine level maps: which levels each holds, its scene and the folder of its art.
//
//   const LevelMap* map = MapOfLevel(61);   // LevelMapVolcano, levels 61-120, "volcano"
//   MapOfLevel(521);                        // null: no map holds a level above 520
//
// The table is in level order, so a map's neighbours are the entries before and after it.

#include <span>
#include <string_view>

namespace qb {

struct LevelMap {
    std::string_view scene;  // the scene's name (scene_names.h)
    int firstLevel;
    int lastLevel;
    std::string_view art;  // the folder under maps/ with its segments and layout.json
};

std::span<const LevelMap> LevelMaps();

// The map whose range holds the level (bounds 60, 120, ... 520, first one not exceeded), or
// null above the last map (a level below 1 is within the first bound, so the first map).
const LevelMap* MapOfLevel(int level);

// The map of a scene name, or null.
const LevelMap* MapOfScene(std::string_view scene);

// The maps before and after one in level order; null at the ends.
const LevelMap* PreviousMap(const LevelMap& map);
const LevelMap* NextMap(const LevelMap& map);

}  // namespace qb
