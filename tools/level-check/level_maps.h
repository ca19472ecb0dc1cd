#pragma once
// The nine level maps and the levels each one holds: 1-60 is the beach, 61-120 the volcano,
// and so on up to 481-520. Level-check groups its curve by them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qb {

struct LevelMap {
    std::string_view name;
    int32_t firstLevel;
    int32_t lastLevel;
};

inline constexpr std::array<LevelMap, 9> kLevelMaps = {{{"beach", 1, 60},
                                                        {"volcano", 61, 120},
                                                        {"desert", 121, 180},
                                                        {"china", 181, 240},
                                                        {"dark castle", 241, 300},
                                                        {"map 360", 301, 360},
                                                        {"map 420", 361, 420},
                                                        {"map 480", 421, 480},
                                                        {"map 520", 481, 520}}};

// The index into kLevelMaps of the map that holds `level`, or none above the last map.
constexpr std::optional<size_t> MapOfLevel(int32_t level) {
    for (size_t i = 0; i < kLevelMaps.size(); ++i) {
        if (level >= kLevelMaps[i].firstLevel && level <= kLevelMaps[i].lastLevel) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace qb
