#pragma once
// The game's three binary record kinds, as the tests model them on top of the NRBF API, and a
// probe record for the member kinds those three do not use. Each has a builder (the value
// model to write), a typed reader, and a one-line description in the same form the Mono peer
// prints, so both sides can be compared as text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/nrbf/nrbf_reader.h"
#include "platform/storage/nrbf/nrbf_value.h"

namespace qb::test {

struct LevelSave {
    int32_t levelNumber = 0;
    int32_t levelStars = 0;
    int32_t levelBestScore = 0;
};

struct BoardMonster {
    int32_t value = 0;
    int32_t pointX = 0;
    int32_t pointY = 0;
};

struct BoardSnapshot {
    std::vector<BoardMonster> monsters;
    int32_t monsterCount = 0;
};

struct LevelRecord {
    int32_t level = 0;
    std::optional<std::vector<int32_t>> initialMonsters;
    std::vector<int32_t> monsterCount;
    std::vector<int32_t> monsterTypes;
    float timeCap = 0.0f;
    std::vector<int32_t> rowOne, rowTwo, rowThree, rowFour;
    bool bossLevel = false;
};

NrbfObject ToNrbf(const LevelSave& save);
NrbfObject ToNrbf(const BoardSnapshot& board);
NrbfObject ToNrbf(const LevelRecord& level);
// The probe's fixed contents (the peer's `write probe` writes the same).
NrbfObject ProbeRecord();
// A level record of mostly defaults, shared by several tests: level 1, no spawn values, a
// count of 3 in the last goal slot, everything else zero.
LevelRecord DefaultLevelRecord();

// Typed reads; nullopt with `error` set when the file does not hold that record.
std::optional<LevelSave> ReadLevelSave(const NrbfReadResult& file, std::string& error);
std::optional<BoardSnapshot> ReadBoardSnapshot(const NrbfReadResult& file, std::string& error);
std::optional<LevelRecord> ReadLevelRecord(const NrbfReadResult& file, std::string& error);

// Reads whichever of the four records the file holds and describes it on one line as the
// peer's `read` does; an unreadable file gives "error: WHY".
std::string DescribeRecord(const NrbfReadResult& file);

}  // namespace qb::test
