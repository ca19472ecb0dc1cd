#pragma once
// The level builder's two files in the persistent data directory, both one MS-NRBF record:
//
//   "classicgamesave.save"  the board snapshot, class "LevelBuilderBoard+SaveObject": members
//                           monsters (List`1 of "LevelBuilderBoard+MonsterObject" with value,
//                           pointX, pointY) and monsterCount.
//   "N.level"               the level record of level N, class "LevelData" with the members
//                           of a level definition in their order (level, initialMonsters,
//                           monsterCount, monsterTypes, timeCap, rowOne ... rowFour, bossLevel).
//
// Both are written atomically through DataFiles (temporary file, flush, rename), so a kill
// during a save leaves the previous layout. Both live inside the data directory; the level
// record's name is the level number and ".level" (docs/builder.md says why).
//
// A snapshot is read back as written: the list may hold more or fewer entries than
// monsterCount, or be null; what to place from it is LevelBuilderBoard's decision.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_format/level_definition.h"
#include "platform/storage/storage_result.h"

namespace qb {

class Engine;

struct BuilderMonster {
    int32_t value = 0;
    int32_t pointX = 0;
    int32_t pointY = 0;
    bool operator==(const BuilderMonster&) const = default;
};

// LevelBuilderBoard.SaveObject
struct BuilderSnapshot {
    std::vector<BuilderMonster> monsters;
    bool monstersNull = false;  // the file held a null list
    int32_t monsterCount = 0;
    bool operator==(const BuilderSnapshot&) const = default;
};

// LevelData as the builder's level record holds it: a level definition whose spawn list may be
// none (the record the builder creates has none).
struct BuilderLevelRecord {
    LevelDefinition definition;
    bool initialMonstersNull = false;
    bool operator==(const BuilderLevelRecord&) const = default;
};

inline constexpr std::string_view kSnapshotClass = "LevelBuilderBoard+SaveObject";
inline constexpr std::string_view kSnapshotMonsterClass = "LevelBuilderBoard+MonsterObject";
inline constexpr std::string_view kLevelRecordClass = "LevelData";

// "classicgamesave.save": the snapshot's name inside the data directory.
std::string SnapshotFileName();
// "7.level": the level record's name inside the data directory.
std::string LevelRecordFileName(int32_t level);

// The record the builder writes when a level has none: level 1, no spawn values, a count of 3
// in the last goal slot, everything else 0.
BuilderLevelRecord DefaultLevelRecord();

std::vector<uint8_t> EncodeSnapshot(const BuilderSnapshot& snapshot);
Status DecodeSnapshot(std::string_view bytes, BuilderSnapshot& out);
std::vector<uint8_t> EncodeLevelRecord(const BuilderLevelRecord& record);
Status DecodeLevelRecord(std::string_view bytes, BuilderLevelRecord& out);

// Reading a file of the data directory: `found` false when it does not exist; `error` set when
// it exists and cannot be used.
template <class Record>
struct BuilderFileRead {
    std::optional<Record> record;
    bool found = false;
    std::string error;
};

BuilderFileRead<BuilderSnapshot> ReadSnapshot(const Engine& engine);
Status WriteSnapshot(const Engine& engine, const BuilderSnapshot& snapshot);
BuilderFileRead<BuilderLevelRecord> ReadLevelRecord(const Engine& engine, int32_t level);
Status WriteLevelRecord(const Engine& engine, int32_t level, const BuilderLevelRecord& record);

}  // namespace qb
