#pragma once
// LevelData: one classic level's definition, read from the text resource "levels/levelN".
//
// The JSON keys are the field names. Each of the four row arrays, despite its name, describes
// one column x of the board from the bottom cell up (rowOne is x = 0, rowFour is x = 3); the
// code 1 places a brick and every other code leaves the cell empty. Goal slot k asks for
// monsterCount[k] more monsters of value monsterTypes[k]; a slot is in use when both are
// non-zero, and slots in use come first. bossLevel is carried and changes nothing.
//
// ReadLevelData() finds the resource through the engine's TextResources (the app provides
// it; without one the shipped data directory is read) and fills the record by field name: a
// missing key keeps its default. It then checks the definition (CheckLevelData), so a level
// that would crash the board or could never end is refused as it loads. A missing, malformed
// or refused definition leaves `out` untouched and returns the one-line reason, which names
// the resource; `missing` tells a level that has no definition at all (past the last one)
// from one that is broken.
//
// CheckLevelData's rules: initialMonsters is not empty and holds only monster values (2 ...
// 65536); each goal slot is unused (count 0) or asks for a positive count of a monster value
// (a count with type 0 is refused); slots in use come first; timeCap is a finite number above
// 0 (the stars are fractions of it). Array lengths are the JSON reader's (exactly 5 and 4).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/storage_result.h"

namespace qb {

class Engine;

struct LevelData {
    int32_t level = 0;
    std::vector<int32_t> initialMonsters;
    std::array<int32_t, 5> monsterCount = {};
    std::array<int32_t, 5> monsterTypes = {};
    float timeCap = 0;
    std::array<int32_t, 4> rowOne = {};
    std::array<int32_t, 4> rowTwo = {};
    std::array<int32_t, 4> rowThree = {};
    std::array<int32_t, 4> rowFour = {};
    bool bossLevel = false;

    static constexpr int32_t kBrickCode = 1;

    // Column x (0 to 3) of the board, bottom cell first.
    const std::array<int32_t, 4>& Column(int32_t x) const;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("level", level);
        v("initialMonsters", initialMonsters);
        v("monsterCount", monsterCount);
        v("monsterTypes", monsterTypes);
        v("timeCap", timeCap);
        v("rowOne", rowOne);
        v("rowTwo", rowTwo);
        v("rowThree", rowThree);
        v("rowFour", rowFour);
        v("bossLevel", bossLevel);
    }
};

// "levels/level" + number.
std::string LevelResourceName(int32_t levelNumber);

struct LevelDataRead {
    std::string error;     // empty: `out` holds the checked definition
    bool missing = false;  // no resource of that name at all
    bool Ok() const { return error.empty(); }
};

LevelDataRead ReadLevelData(const Engine& engine, int32_t levelNumber, LevelData& out);
// Empty when the definition can be played, else its first fault (without the resource name).
std::string CheckLevelData(const LevelData& data);

}  // namespace qb
