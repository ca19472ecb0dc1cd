#pragma once
// The names scenes are registered and loaded by. Nothing else in the game spells one out.

#include <array>
#include <string_view>

namespace qb::scene_names {

inline constexpr std::string_view kFirstLoading = "FirstLoading";
inline constexpr std::string_view kHomeScreen = "HomeScreen";
inline constexpr std::string_view kGame = "Game";
inline constexpr std::string_view kRushMode = "RushMode";
inline constexpr std::string_view kLevelBuilder = "LevelBuilder";
// One screen with every piece the interface layer draws; no screen of the game leads to it.
inline constexpr std::string_view kUiShowcase = "UiShowcase";

// The level maps, in the order of their levels (60 levels each for the first five, then 60
// and 40).
inline constexpr std::string_view kLevelMapBeach = "LevelMapBeach";
inline constexpr std::string_view kLevelMapVolcano = "LevelMapVolcano";
inline constexpr std::string_view kLevelMapDesert = "LevelMapDesert";
inline constexpr std::string_view kLevelMapChina = "LevelMapChina";
inline constexpr std::string_view kLevelMapDarkCastle = "LevelMapDarkCastle";
inline constexpr std::string_view kLevelMap360 = "LevelMap360";
inline constexpr std::string_view kLevelMap420 = "LevelMap420";
inline constexpr std::string_view kLevelMap480 = "LevelMap480";
inline constexpr std::string_view kLevelMap520 = "LevelMap520";

inline constexpr std::array<std::string_view, 9> kLevelMaps = {
    kLevelMapBeach, kLevelMapVolcano, kLevelMapDesert, kLevelMapChina, kLevelMapDarkCastle,
    kLevelMap360,   kLevelMap420,     kLevelMap480,    kLevelMap520};

}  // namespace qb::scene_names
