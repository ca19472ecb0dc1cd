/*
 * Loads a map's layout file and hands it on only if it agrees with the level table. ReadMapLayout
 * goes through three steps, loading the text, parsing it into a record and checking that record
 * against the map, and the first one to fail ends the read with its reason in `error`.
 * CheckMapLayout touches no files, so it can also judge a layout built in memory.
 */
#include "progress/level_map/map_layout.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/storage/json_reader.h"
#include "platform/storage/text_resources.h"
#include "progress/level_maps.h"

namespace qb {

std::string MapLayoutFile(const LevelMap& map) {
    return "art/maps/" + std::string(map.art) + "/layout.json";
}

std::string CheckMapLayout(const MapLayout& layout, const LevelMap& map, const std::string& source) {
    const std::string prefix = source + ": ";
    if (layout.scene != map.scene)
        return prefix + "the layout is for \"" + layout.scene + "\", not \"" + std::string(map.scene) + "\"";
    if (layout.firstLevel != map.firstLevel || layout.lastLevel != map.lastLevel)
        return prefix + "levels " + std::to_string(layout.firstLevel) + " to " +
               std::to_string(layout.lastLevel) + " are not the map's " + std::to_string(map.firstLevel) +
               " to " + std::to_string(map.lastLevel);
    // The form !(x > 0) also refuses NaN, which fails every ordered comparison. An infinite height
    // would pass it, hence the isfinite test.
    if (!(layout.width > 0) || !(layout.height > 0) || !(layout.segmentHeight > 0) ||
        !std::isfinite(layout.height))
        return prefix + "the width and heights must be positive";
    // Four segments of 1920 stack to 7680; the half unit of slack absorbs float rounding.
    // Emptiness is tested apart because zero segments would pass for a height of 0.5 or less.
    if (layout.segments.empty() ||
        std::abs(static_cast<float>(layout.segments.size()) * layout.segmentHeight - layout.height) > 0.5f)
        return prefix + "the segments do not stack to the map's height";
    for (const MapButtonSpot& spot : layout.buttons) {
        if (spot.level < map.firstLevel || spot.level > map.lastLevel)
            return prefix + "a button of level " + std::to_string(spot.level) + ", which is not on this map";
        if (!(spot.x >= 0 && spot.x <= 1 && spot.y >= 0 && spot.y <= 1))
            return prefix + "the button of level " + std::to_string(spot.level) + " is outside the picture";
    }
    return {};
}

MapLayoutRead ReadMapLayout(const Engine& engine, const LevelMap& map) {
    const std::string file = MapLayoutFile(map);
    const TextResources* resources = engine.Get<TextResources>();
    // The fallback for an engine that holds no text resources. Being static, it is built once, on
    // the first call, and outlives the pointer taken to it.
    static const TextResources shippedOnly({}, QB_SOURCE_DATA_DIR);
    if (resources == nullptr)
        resources = &shippedOnly;
    MapLayoutRead read;
    const ReadResult text = resources->LoadFile(file);
    if (!text.Ok()) {
        read.error = text.error;
        return read;
    }
    MapLayout layout;
    if (const JsonReadResult parsed = ReadJsonRecord(text.data, layout, file); !parsed.Ok()) {
        read.error = parsed.error;
        return read;
    }
    read.error = CheckMapLayout(layout, map, file);
    // A refused layout is not copied out, so the caller gets default fields beside the error.
    if (read.Ok())
        read.layout = std::move(layout);
    return read;
}

}  // namespace qb
