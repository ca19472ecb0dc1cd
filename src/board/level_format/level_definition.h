#pragma once
// LevelDefinition: one classic level, as the file levelN.json (the text resource
// "levels/levelN") holds it.
//
// The JSON keys are the field names of the file: level, initialMonsters, monsterCount (5),
// monsterTypes (5), timeCap, rowOne, rowTwo, rowThree, rowFour (4 each) and bossLevel. Each of
// the four row arrays, despite its name, describes one COLUMN x of the board from the bottom
// cell up: rowOne is x = 0, rowFour is x = 3. The code 1 places a brick; the game leaves a cell
// with any other code empty (the strict rules allow only 0 and 1). Goal slot k asks for
// monsterCount[k] more merges that make a monsterTypes[k]; a slot is in use when its count is
// above 0, and slots in use come first. bossLevel is carried and changes nothing in play.
//
// Reading and writing the text: level_text.h. The rules: level_rules.h.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

inline constexpr int32_t kLevelGoalSlots = 5;
inline constexpr int32_t kLevelColumns = 4;
inline constexpr int32_t kLevelCellsPerColumn = 4;

struct LevelDefinition {
    using CellColumn = std::array<int32_t, kLevelCellsPerColumn>;

    static constexpr int32_t kBrickCode = 1;

    int32_t level = 0;
    std::vector<int32_t> initialMonsters;
    std::array<int32_t, kLevelGoalSlots> monsterCount = {};
    std::array<int32_t, kLevelGoalSlots> monsterTypes = {};
    float timeCap = 0;
    // columns[x][y]: the row arrays in order (rowOne = x 0 ... rowFour = x 3), bottom cell first.
    std::array<CellColumn, kLevelColumns> columns = {};
    bool bossLevel = false;

    // Column x (0 to 3), bottom cell first.
    const CellColumn& Column(int32_t x) const { return columns[static_cast<size_t>(x)]; }
    bool IsBrick(int32_t x, int32_t y) const {
        return columns[static_cast<size_t>(x)][static_cast<size_t>(y)] == kBrickCode;
    }
    bool operator==(const LevelDefinition&) const = default;
};

// The JSON key of column x (0 -> "rowOne" ... 3 -> "rowFour").
std::string_view ColumnKey(int32_t x);

// The text resource of a level: "levels/level" + number.
std::string LevelResourceName(int32_t levelNumber);

// N of a file named levelN.json (in any folder), or -1 for any other name.
int32_t LevelNumberOfFileName(std::string_view path);

}  // namespace qb
