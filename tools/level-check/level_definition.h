#pragma once
// A level definition as the game reads it from levels/levelN.json, and a strict reader.
//
//   LevelFile file = ReadLevelFile("data/levels/level12.json");
//   for (const std::string& fault : file.faults) puts(fault.c_str());   // "FILE: WHY"
//   if (file.definition) { ... }
//
// The JSON object has the keys level, initialMonsters, monsterCount (5), monsterTypes (5),
// timeCap, rowOne, rowTwo, rowThree, rowFour (4 each) and bossLevel. Each row array describes
// one COLUMN x of the board from the bottom cell up: rowOne is x = 0, rowFour is x = 3, and a
// 1 places a brick.
//
// The game's own reader forgives a lot (a missing key keeps its default, an unknown key is
// ignored); this one does not, because a forgiven typo ships a broken level. Every key but
// bossLevel must be present, every key must be known, every value must have the right JSON
// type and length, and integers must fit in 32 bits. Each problem is one fault line
// "FILE: WHY" (FILE as passed in); the reader collects all of them instead of stopping at the
// first. `definition` is set only when there is no fault, so a caller can rely on it fully.
// The rules of a good level (goal slots, spawn values, bricks, ...) are in level_faults.h.
//
// Never throws for bad input.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

inline constexpr int32_t kLevelGoalSlots = 5;
inline constexpr int32_t kLevelColumns = 4;
inline constexpr int32_t kLevelCellsPerColumn = 4;
inline constexpr int32_t kBrickCode = 1;

struct LevelDefinition {
    int32_t level = 0;
    std::vector<int32_t> initialMonsters;
    std::array<int32_t, kLevelGoalSlots> monsterCount = {};
    std::array<int32_t, kLevelGoalSlots> monsterTypes = {};
    float timeCap = 0;
    // columns[x][y]: the row arrays in order (rowOne = x 0 ... rowFour = x 3), bottom cell first.
    std::array<std::array<int32_t, kLevelCellsPerColumn>, kLevelColumns> columns = {};
    bool bossLevel = false;
};

struct LevelFile {
    std::optional<LevelDefinition> definition;
    std::vector<std::string> faults;
};

// Parses JSON text; `fileName` prefixes every fault.
LevelFile ParseLevelText(std::string_view text, std::string_view fileName);

// Reads the file, then as ParseLevelText. An unreadable file is one fault.
LevelFile ReadLevelFile(const std::string& path);

// The JSON key of column x (0 -> "rowOne" ... 3 -> "rowFour").
std::string_view ColumnKey(int32_t x);

}  // namespace qb
