// The level maps' layouts (data/art/maps/<map>/layout.json): the nine maps cover levels 1 to 520 in
// order, each names segments that exist at the size it declares, and its buttons lie on the picture,
// far enough apart that no two touch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdl/sprite_library.h"

namespace qb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kArt = fs::path(QB_SOURCE_DATA_DIR) / "art";

// A level button is drawn about 160 px across on the 1080 px wide map.
constexpr double kButtonDiameter = 160;

// Both ends of the level range are inclusive, so a map's number of buttons is last - first + 1.
struct MapCase {
    const char* folder;
    const char* scene;
    int first;
    int last;
};
// The ranges run on without a gap, each starting one past the end of the one before. The last map
// holds 40 levels, 481 to 520, where the others hold 60.
constexpr MapCase kMaps[] = {
    {"beach", "LevelMapBeach", 1, 60},
    {"volcano", "LevelMapVolcano", 61, 120},
    {"desert", "LevelMapDesert", 121, 180},
    {"china", "LevelMapChina", 181, 240},
    {"dark_castle", "LevelMapDarkCastle", 241, 300},
    {"candy", "LevelMap360", 301, 360},
    {"ice", "LevelMap420", 361, 420},
    {"jungle", "LevelMap480", 421, 480},
    {"space", "LevelMap520", 481, 520},
};

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    // With exceptions off, a parse error comes back as a discarded value. That value is not an
    // object, so a missing file and a malformed one both stop at the caller's is_object() check.
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A failed ASSERT leaves the whole test, so the maps after the failing one go unchecked in that
// run; a failed EXPECT lets the loop carry on.
TEST(MapLayouts, EachMapHasItsLevelsSegmentsAndSpacedButtons) {
    for (const MapCase& map : kMaps) {
        SCOPED_TRACE(map.folder);
        const json layout = ReadJson(kArt / "maps" / map.folder / "layout.json");
        ASSERT_TRUE(layout.is_object()) << "layout.json is missing or not JSON";
        // An absent key falls back to a value that no row of kMaps holds ("" or 0), so it is
        // reported as a plain mismatch.
        EXPECT_EQ(layout.value("scene", ""), map.scene);
        EXPECT_EQ(layout.value("firstLevel", 0), map.first);
        EXPECT_EQ(layout.value("lastLevel", 0), map.last);

        const double width = layout.value("width", 0.0), height = layout.value("height", 0.0);
        const double segmentHeight = layout.value("segmentHeight", 0.0);
        const json segments = layout.value("segments", json::array());
        ASSERT_GT(segments.size(), 0u);
        // The segments are stacked to make the full height: three of 1920 would need a height of
        // 5760.
        EXPECT_DOUBLE_EQ(height, segmentHeight * static_cast<double>(segments.size()));
        for (const json& segment : segments) {
            // Segments are named by their path below data/art, without the extension.
            const fs::path file = kArt / (segment.get<std::string>() + ".svg");
            const std::optional<Vec2> size = SvgDeclaredSize(ReadFile(file));
            ASSERT_TRUE(size.has_value()) << file << " is missing or has no size";
            EXPECT_EQ(size->x, width) << file;
            EXPECT_EQ(size->y, segmentHeight) << file;
        }

        const json buttons = layout.value("buttons", json::array());
        // This must hold before the loop, which takes button i to be level first + i; on the
        // volcano map button 0 is level 61.
        ASSERT_EQ(buttons.size(), static_cast<size_t>(map.last - map.first + 1));
        std::vector<std::pair<double, double>> centres;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const json& b = buttons[i];
            EXPECT_EQ(b.value("level", 0), map.first + static_cast<int>(i));
            // Positions are fractions of the map's size, and a missing one becomes -1, which fails
            // the lower bounds. At a width of 1080, x may run from 80/1080 to 1000/1080, about
            // 0.074 to 0.926.
            const double x = b.value("x", -1.0), y = b.value("y", -1.0);
            // the whole button on the picture
            EXPECT_GE(x * width, kButtonDiameter / 2) << "level " << map.first + i;
            EXPECT_LE(x * width, width - kButtonDiameter / 2) << "level " << map.first + i;
            EXPECT_GE(y * height, kButtonDiameter / 2) << "level " << map.first + i;
            EXPECT_LE(y * height, height - kButtonDiameter / 2) << "level " << map.first + i;
            centres.emplace_back(x * width, y * height);
        }
        // Each pair is measured, not just consecutive levels, since a winding path can bring
        // distant levels side by side.
        for (size_t i = 0; i < centres.size(); ++i)
            for (size_t j = i + 1; j < centres.size(); ++j) {
                const double apart =
                    std::hypot(centres[i].first - centres[j].first, centres[i].second - centres[j].second);
                // Centres 160 px apart would just touch, so 180 leaves a gap of at least 20 px.
                EXPECT_GE(apart, kButtonDiameter + 20)
                    << "levels " << map.first + i << " and " << map.first + j;
            }
        // the first level at the bottom, the path climbing from there
        EXPECT_LT(centres.front().second, centres.back().second);
    }
}

}  // namespace
}  // namespace qb
