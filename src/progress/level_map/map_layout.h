#pragma once
// Where a map's level buttons stand and which pictures make its background, read from the
// map's "maps/<art>/layout.json" among the text resources:
//
//   {"scene": "LevelMapBeach", "firstLevel": 1, "lastLevel": 60, "width": 1080,
//    "height": 7680, "segmentHeight": 1920, "segments": ["maps/beach/segment_1", ...],
//    "buttons": [{"level": 1, "x": 0.7711, "y": 0.0247}, ...]}
//
// Segments are sprite names, bottom first. A button's x and y are its centre's shares of the
// width from the left and of the height from the bottom.
//
//   MapLayoutRead read = ReadMapLayout(engine, *MapOfLevel(61));
//   if (!read.Ok()) Log::Error(read.error);
//
// A layout that does not fit its map (another map's scene or levels, a size that is not
// positive, segments that do not stack to the height, a button outside the picture or of a
// level outside the map) is refused with one line, so a scene is never built from it.

#include <string>
#include <vector>

namespace qb {

class Engine;
struct LevelMap;

struct MapButtonSpot {
    int level = 0;
    float x = 0;
    float y = 0;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("level", level);
        v("x", x);
        v("y", y);
    }
};

struct MapLayout {
    std::string scene;
    int firstLevel = 0;
    int lastLevel = 0;
    float width = 0;
    float height = 0;
    float segmentHeight = 0;
    std::vector<std::string> segments;
    std::vector<MapButtonSpot> buttons;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("scene", scene);
        v("firstLevel", firstLevel);
        v("lastLevel", lastLevel);
        v("width", width);
        v("height", height);
        v("segmentHeight", segmentHeight);
        v("segments", segments);
        v("buttons", buttons);
    }
};

struct MapLayoutRead {
    MapLayout layout;
    std::string error;  // empty when `layout` was read and fits the map
    bool Ok() const { return error.empty(); }
};

// "maps/beach/layout.json" for the beach map.
std::string MapLayoutFile(const LevelMap& map);

MapLayoutRead ReadMapLayout(const Engine& engine, const LevelMap& map);

// Why a layout does not fit the map, or empty. `source` prefixes the reason.
std::string CheckMapLayout(const MapLayout& layout, const LevelMap& map, const std::string& source);

}  // namespace qb
