/*
 * Turns game records into NRBF object graphs, reads them back into typed structs and prints them
 * as one line of text. The builders and readers meet only through class and member name strings,
 * so a name changed on one side must change on the other. Readers pull every member through an
 * NrbfFields and ask once at the end whether anything failed, then return either the whole record
 * or an error. DescribeRecord sits on top: it picks a reader by the root's class name and formats
 * what comes back.
 */
#include "level_records.h"

#include <charconv>

#include "platform/storage/nrbf/nrbf_fields.h"

namespace qb::test {

namespace {

// Builders, readers and the dispatch in DescribeRecord share these names. The plus sign is how
// .NET writes a type nested in another, so it is part of the name.
const char* const kLevelSave = "LevelSaveObject";
const char* const kSnapshot = "LevelBuilderBoard+SaveObject";
const char* const kMonster = "LevelBuilderBoard+MonsterObject";
const char* const kLevelData = "LevelData";
const char* const kProbe = "InteropProbe";

// Joins with commas and no spaces, so {0, 0, 3} gives "0,0,3". An empty array gives "-", which
// keeps it visible and distinct from the "null" printed for an absent one.
std::string ArrayText(const std::vector<int32_t>& values) {
    if (values.empty()) {
        return "-";
    }
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    }
    return text;
}

// Tests for null first, because null and empty arrays must print differently.
std::string ArrayText(const NrbfFields& in, const char* member) {
    return in.IsNull(member) ? "null" : ArrayText(in.Int32Array(member));
}

// to_chars without a precision writes the shortest text that reads back to the same float,
// whatever the locale: 0.25f gives "0.25" and 0.0f gives "0". It adds no terminator, so the string
// is built from the end pointer.
std::string FloatText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string BoolText(bool value) {
    return value ? "true" : "false";
}

// Builds the whole line before looking at the error state, so a failed read costs only a discarded
// string.
std::string DescribeProbe(const NrbfFields& in) {
    // Prints a nested save as number/stars/score, for example "1/3/100", or "null" without opening
    // the object.
    const auto save = [&in](const char* member) -> std::string {
        if (in.IsNull(member)) {
            return "null";
        }
        const NrbfFields s = in.Object(member, kLevelSave);
        return std::to_string(s.Int32("levelNumber")) + "/" + std::to_string(s.Int32("levelStars")) + "/" +
               std::to_string(s.Int32("levelBestScore"));
    };
    // The quotes tell a string whose content is the word null from a null reference.
    const auto text = [&in](const char* member) {
        return in.IsNull(member) ? std::string("null") : "\"" + in.String(member) + "\"";
    };
    std::string line = "InteropProbe name=" + text("name") + " nothing=" + text("nothing") +
                       " flag=" + BoolText(in.Boolean("flag")) + " ratio=" + FloatText(in.Single("ratio")) +
                       " best=" + save("best") + " second=" + save("second") + " none=" + save("none") +
                       " empty=" + ArrayText(in, "empty");
    // Checked last so that it also covers the nested readers opened by the save lambda, whose
    // errors reach this one.
    return in.Ok() ? line : "error: " + in.Error();
}

}  // namespace

NrbfObject ToNrbf(const LevelSave& save) {
    NrbfObject record(kLevelSave);
    record.AddInt32("levelNumber", save.levelNumber)
        .AddInt32("levelStars", save.levelStars)
        .AddInt32("levelBestScore", save.levelBestScore);
    return record;
}

// monsterCount is copied from the struct, not taken from the list's size, so the two may differ in
// a written record. The element class is also given to the list itself, which names it even when
// the board has no monsters.
NrbfObject ToNrbf(const BoardSnapshot& board) {
    std::vector<NrbfObject> monsters;
    for (const BoardMonster& m : board.monsters) {
        monsters.push_back(NrbfObject(kMonster)
                               .AddInt32("value", m.value)
                               .AddInt32("pointX", m.pointX)
                               .AddInt32("pointY", m.pointY));
    }
    NrbfObject record(kSnapshot);
    record.Add("monsters", NrbfValue::List(kMonster, std::move(monsters)))
        .AddInt32("monsterCount", board.monsterCount);
    return record;
}

// An unset initialMonsters is written as a null array and a set but empty one as an empty array;
// ReadLevelRecord keeps the same distinction.
NrbfObject ToNrbf(const LevelRecord& level) {
    NrbfObject record(kLevelData);
    record.AddInt32("level", level.level)
        .Add("initialMonsters", level.initialMonsters ? NrbfValue::Int32Array(*level.initialMonsters)
                                                      : NrbfValue::NullInt32Array())
        .AddInt32Array("monsterCount", level.monsterCount)
        .AddInt32Array("monsterTypes", level.monsterTypes)
        .AddSingle("timeCap", level.timeCap)
        .AddInt32Array("rowOne", level.rowOne)
        .AddInt32Array("rowTwo", level.rowTwo)
        .AddInt32Array("rowThree", level.rowThree)
        .AddInt32Array("rowFour", level.rowFour)
        .AddBoolean("bossLevel", level.bossLevel);
    return record;
}

// The values are positional and follow the declaration order of LevelRecord, so reordering its
// fields means reordering these. Several neighbours share a type, and a swap among them would
// still compile.
LevelRecord DefaultLevelRecord() {
    return LevelRecord{1,
                       std::nullopt,
                       {0, 0, 0, 0, 3},
                       {0, 0, 0, 0, 0},
                       0.0f,
                       {0, 0, 0, 0},
                       {0, 0, 0, 0},
                       {0, 0, 0, 0},
                       {0, 0, 0, 0},
                       false};
}

// The name holds a two-byte and a three-byte UTF-8 sequence, so string lengths in bytes and in
// characters differ. DescribeProbe prints the later members as best=1/3/100 second=2/1/0 none=null
// empty=-.
NrbfObject ProbeRecord() {
    NrbfObject probe(kProbe);
    probe.AddString("name", "Quibblox h\xC3\xA9llo \xE2\x9C\x93")
        .Add("nothing", NrbfValue::NullString())
        .AddBoolean("flag", true)
        .AddSingle("ratio", 0.25f)
        .Add("best", NrbfValue::Object(ToNrbf(LevelSave{1, 3, 100})))
        .Add("second", NrbfValue::Object(ToNrbf(LevelSave{2, 1, 0})))
        .Add("none", NrbfValue::NullObject(kLevelSave))
        .AddInt32Array("empty", {});
    return probe;
}

// The error is written only on failure; on success the caller's string keeps its earlier content.
std::optional<LevelSave> ReadLevelSave(const NrbfReadResult& file, std::string& error) {
    const NrbfFields in(file, kLevelSave);
    const LevelSave save{in.Int32("levelNumber"), in.Int32("levelStars"), in.Int32("levelBestScore")};
    if (!in.Ok()) {
        error = in.Error();
        return std::nullopt;
    }
    return save;
}

// Monsters are read through nested readers that report into the outer one, so the single check at
// the end covers each element too. The count is not compared with the list's size.
std::optional<BoardSnapshot> ReadBoardSnapshot(const NrbfReadResult& file, std::string& error) {
    const NrbfFields in(file, kSnapshot);
    BoardSnapshot board;
    for (const NrbfFields& m : in.List("monsters", kMonster)) {
        board.monsters.push_back(BoardMonster{m.Int32("value"), m.Int32("pointX"), m.Int32("pointY")});
    }
    board.monsterCount = in.Int32("monsterCount");
    if (!in.Ok()) {
        error = in.Error();
        return std::nullopt;
    }
    return board;
}

std::optional<LevelRecord> ReadLevelRecord(const NrbfReadResult& file, std::string& error) {
    const NrbfFields in(file, kLevelData);
    LevelRecord level;
    level.level = in.Int32("level");
    // Without this test a null array would become a set, empty vector and print as "-" instead of
    // "null".
    if (!in.IsNull("initialMonsters")) {
        level.initialMonsters = in.Int32Array("initialMonsters");
    }
    level.monsterCount = in.Int32Array("monsterCount");
    level.monsterTypes = in.Int32Array("monsterTypes");
    level.timeCap = in.Single("timeCap");
    level.rowOne = in.Int32Array("rowOne");
    level.rowTwo = in.Int32Array("rowTwo");
    level.rowThree = in.Int32Array("rowThree");
    level.rowFour = in.Int32Array("rowFour");
    level.bossLevel = in.Boolean("bossLevel");
    if (!in.Ok()) {
        error = in.Error();
        return std::nullopt;
    }
    return level;
}

// A file that failed to parse is reported before its root is looked at. A typed read that fails
// leaves its branch without returning and reaches the last line with the error filled in.
std::string DescribeRecord(const NrbfReadResult& file) {
    if (!file.ok) {
        return "error: " + file.error;
    }
    std::string error;
    const std::string& className = file.root.ClassName();
    if (className == kLevelSave) {
        const std::optional<LevelSave> s = ReadLevelSave(file, error);
        if (s) {
            return "LevelSaveObject levelNumber=" + std::to_string(s->levelNumber) +
                   " levelStars=" + std::to_string(s->levelStars) +
                   " levelBestScore=" + std::to_string(s->levelBestScore);
        }
    } else if (className == kSnapshot) {
        const std::optional<BoardSnapshot> b = ReadBoardSnapshot(file, error);
        if (b) {
            std::string monsters;
            for (const BoardMonster& m : b->monsters) {
                // Each monster is value@x,y, separated by spaces: {8, 0, 0} and {2048, 3, 3} give
                // "8@0,0 2048@3,3".
                monsters += (monsters.empty() ? "" : " ") + std::to_string(m.value) + "@" +
                            std::to_string(m.pointX) + "," + std::to_string(m.pointY);
            }
            return "LevelBuilderBoard+SaveObject monsters=[" + monsters +
                   "] monsterCount=" + std::to_string(b->monsterCount);
        }
    } else if (className == kLevelData) {
        const std::optional<LevelRecord> l = ReadLevelRecord(file, error);
        if (l) {
            return "LevelData level=" + std::to_string(l->level) +
                   " initialMonsters=" + (l->initialMonsters ? ArrayText(*l->initialMonsters) : "null") +
                   " monsterCount=" + ArrayText(l->monsterCount) +
                   " monsterTypes=" + ArrayText(l->monsterTypes) + " timeCap=" + FloatText(l->timeCap) +
                   " rowOne=" + ArrayText(l->rowOne) + " rowTwo=" + ArrayText(l->rowTwo) +
                   " rowThree=" + ArrayText(l->rowThree) + " rowFour=" + ArrayText(l->rowFour) +
                   " bossLevel=" + BoolText(l->bossLevel);
        }
    } else if (className == kProbe) {
        // Returns directly because DescribeProbe already puts the "error: " prefix on its own
        // failures.
        return DescribeProbe(NrbfFields(file, kProbe));
    } else {
        error = "unexpected class " + className;
    }
    return "error: " + error;
}

}  // namespace qb::test
