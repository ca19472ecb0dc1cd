#pragma once
// LevelData: one classic level's definition (board/level_format/level_definition.h), read
// from the text resource "levels/levelN".
//
// ReadLevelData() finds the resource through the engine's TextResources (the app provides
// it; without one the shipped data directory is read), parses it forgivingly (a missing key
// keeps its default, an unknown key is ignored) and checks it against the play rules
// (level_rules.h), so a level that would crash the board or could never end is refused as it
// loads. A missing, malformed or refused definition leaves `out` untouched and returns the
// one-line reason, which names the resource; `missing` tells a level that has no definition at
// all (past the last one) from one that is broken.

#include <cstdint>
#include <string>

#include "board/level_format/level_definition.h"

namespace qb {

class Engine;

using LevelData = LevelDefinition;

struct LevelDataRead {
    std::string error;     // empty: `out` holds the checked definition
    bool missing = false;  // no resource of that name at all
    bool Ok() const { return error.empty(); }
};

LevelDataRead ReadLevelData(const Engine& engine, int32_t levelNumber, LevelData& out);

}  // namespace qb
