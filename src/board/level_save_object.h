#pragma once
// LevelSaveObject: a level's result record, the best stars reached in it, and its file.
//
// One file per level in the persistent data directory: "level" + number + ".save" (level7.save),
// holding one MS-NRBF object graph: the class "LevelSaveObject" of our library with the three
// members levelNumber, levelStars, levelBestScore, in that order, typed as 32-bit integers
// (what .NET's BinaryFormatter writes for the same record). levelBestScore is written as 0.
//
//   LevelResultRead read = ReadLevelResult(engine, 7);   // no file: found false, 0 stars
//   if (!read.error.empty()) Log::Warning(read.error);   // damaged or foreign: also 0 stars
//   Status written = WriteLevelResult(engine, {7, 3, 0}); // atomic: the old file or the new one
//
// The data directory is the engine's DataDirectory; without one nothing can be read (no
// result) or written (an error). A file that does not hold a LevelSaveObject of its own level
// reads as no result with a one-line reason; the next write replaces it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/storage_result.h"

namespace qb {

class Engine;

struct LevelSaveObject {
    int32_t levelNumber = 0;
    int32_t levelStars = 0;
    int32_t levelBestScore = 0;
};

// "level7.save": the name inside the data directory.
std::string LevelResultFileName(int32_t levelNumber);

std::vector<uint8_t> EncodeLevelSave(const LevelSaveObject& save);
// The record, or why the bytes do not hold one (the error is then set and `out` untouched).
Status DecodeLevelSave(std::string_view bytes, LevelSaveObject& out);

struct LevelResultRead {
    LevelSaveObject save;  // levelNumber = the level asked for; 0 stars unless a result was read
    bool found = false;    // a readable result file of this level exists
    std::string error;     // set when a file exists but cannot be used
};

LevelResultRead ReadLevelResult(const Engine& engine, int32_t levelNumber);
Status WriteLevelResult(const Engine& engine, const LevelSaveObject& save);

}  // namespace qb
