/*
 * Checks a parsed level definition against the rules of play and returns the problems as text
 * lines. FindLevelFaults runs one check after another, all writing to the same FaultCollector, so
 * one bad field does not hide faults in another. Within a check, an early return or continue drops
 * the tests that would make no sense after the fault just found. The definition itself is never
 * changed.
 */
#include "level_faults.h"

#include <cmath>
#include <sstream>

#include "board/rules/monster_values.h"

namespace qb {

namespace {

bool IsMonsterValue(int32_t value) {
    return ArrayPositionOfMonsterValue(value).has_value();
}

// A stream prints 90 where std::to_string would print 90.000000.
std::string FormatSeconds(float seconds) {
    std::ostringstream text;
    text << seconds;
    return text.str();
}

// Puts the file name before each fault, so the checks pass only the reason. Take moves the list
// out, so it is the last call on a collector.
class FaultCollector {
public:
    explicit FaultCollector(std::string_view fileName) : fileName_(fileName) {}
    void Add(const std::string& why) { faults_.push_back(fileName_ + ": " + why); }
    std::vector<std::string> Take() { return std::move(faults_); }

private:
    std::string fileName_;
    std::vector<std::string> faults_;
};

// A name without a usable number gives one fault and ends the check, since there is no number to
// compare the level field with.
void CheckLevelNumber(const LevelDefinition& definition, std::string_view fileName, FaultCollector& faults) {
    const int32_t fromName = LevelNumberOfFileName(fileName);
    if (fromName < 0) {
        faults.Add("the file name must be levelN.json (the game loads the resource levels/levelN)");
        return;
    }
    if (definition.level != fromName) {
        faults.Add("level is " + std::to_string(definition.level) + " but the file name says level " +
                   std::to_string(fromName));
    }
}

void CheckSpawns(const LevelDefinition& definition, FaultCollector& faults) {
    if (definition.initialMonsters.empty()) {
        faults.Add("initialMonsters is empty; spawns need at least one value");
        return;
    }
    for (size_t i = 0; i < definition.initialMonsters.size(); ++i) {
        const int32_t value = definition.initialMonsters[i];
        if (!IsMonsterValue(value)) {
            faults.Add("initialMonsters[" + std::to_string(i) + "] is " + std::to_string(value) +
                       ", not a monster value (2, 4, 8 ... 65536)");
        }
    }
}

// Judges each slot by itself first, then against the spawns and the slots before it. A slot with a
// bad count or type leaves the loop early, so it gets one fault and not a chain of them.
void CheckGoals(const LevelDefinition& definition, FaultCollector& faults) {
    // With no valid spawn at all, CheckSpawns has said so; the goals are not judged by it.
    int32_t smallestSpawn = 0;
    for (const int32_t value : definition.initialMonsters) {
        if (IsMonsterValue(value) && (smallestSpawn == 0 || value < smallestSpawn)) {
            smallestSpawn = value;
        }
    }
    // With spawns 4 and 8 the smallest merge makes 8, so a goal of 4 is a fault. Without a valid
    // spawn this is 0, and the smallestSpawn test below skips the comparison.
    const int32_t smallestMerge = smallestSpawn * 2;

    int32_t firstUnusedSlot = -1;
    int32_t slotsInUse = 0;
    for (int32_t slot = 0; slot < kLevelGoalSlots; ++slot) {
        const int32_t count = definition.monsterCount[static_cast<size_t>(slot)];
        const int32_t type = definition.monsterTypes[static_cast<size_t>(slot)];
        const std::string name = "goal slot " + std::to_string(slot);
        if (count < 0) {
            faults.Add(name + " has count " + std::to_string(count) + "; counts are 0 or more");
            continue;
        }
        if (count == 0) {
            // Only the first unused slot is remembered: counts 3, 0, 2, 0, 0 fault slot 2 for
            // following slot 1. A slot with a negative count is treated as neither used nor
            // unused.
            if (firstUnusedSlot < 0) {
                firstUnusedSlot = slot;
            }
            continue;
        }
        // Counted before the type is checked, so a slot with a wrong type does not also cause the
        // fault about no goal being in use.
        ++slotsInUse;
        if (type == 0) {
            faults.Add(name + " asks for " + std::to_string(count) + " monsters but its type is 0");
            continue;
        }
        if (!IsMonsterValue(type)) {
            faults.Add(name + " has type " + std::to_string(type) +
                       ", not a monster value (2, 4, 8 ... 65536)");
            continue;
        }
        if (firstUnusedSlot >= 0) {
            faults.Add(name + " is in use after unused slot " + std::to_string(firstUnusedSlot) +
                       "; slots in use must come first");
        }
        if (smallestSpawn > 0 && type < smallestMerge) {
            faults.Add(name + " asks for " + std::to_string(type) + "s, but the smallest merge makes " +
                       std::to_string(smallestMerge) + " (two of the smallest spawn, " +
                       std::to_string(smallestSpawn) + ")");
        }
        // Looks only at earlier slots that are in use, so the later slot of a pair gets the fault.
        // The break keeps it to one fault per slot, even when several earlier slots share the
        // type.
        for (int32_t earlier = 0; earlier < slot; ++earlier) {
            if (definition.monsterCount[static_cast<size_t>(earlier)] > 0 &&
                definition.monsterTypes[static_cast<size_t>(earlier)] == type) {
                faults.Add(name + " repeats the type " + std::to_string(type) + " of slot " +
                           std::to_string(earlier) +
                           "; merges count only for the first slot of a value, so this one can never be met");
                break;
            }
        }
    }
    if (slotsInUse == 0) {
        faults.Add("no goal slot is in use; the level would complete before the first move");
    }
}

void CheckTimeCap(const LevelDefinition& definition, FaultCollector& faults) {
    // The finite test is needed beside the comparison: NaN <= 0 is false and infinity is above 0,
    // so both would pass without it.
    if (!std::isfinite(definition.timeCap) || definition.timeCap <= 0) {
        faults.Add("timeCap is " + FormatSeconds(definition.timeCap) + "; it must be more than 0 seconds");
    }
}

// Any code other than kBrickCode counts as free here, so an invalid code such as 2 gets its own
// fault and is still counted as a free cell. Both x and y must be on the board, as nothing checks
// them here.
bool IsBrick(const LevelDefinition& definition, int32_t x, int32_t y) {
    return definition.columns[static_cast<size_t>(x)][static_cast<size_t>(y)] == kBrickCode;
}

void CheckCells(const LevelDefinition& definition, FaultCollector& faults) {
    int32_t freeCells = 0;
    for (int32_t x = 0; x < kLevelColumns; ++x) {
        for (int32_t y = 0; y < kLevelCellsPerColumn; ++y) {
            const int32_t code = definition.columns[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (code != 0 && code != kBrickCode) {
                faults.Add(std::string(ColumnKey(x)) + "[" + std::to_string(y) + "] is " +
                           std::to_string(code) + "; a cell is 1 (brick) or 0 (empty)");
            }
            if (!IsBrick(definition, x, y)) {
                ++freeCells;
            }
        }
    }
    // Level 4 needs two cells for the extra 64s and two for the spawns. The level field decides
    // this, not the number in the file name.
    const int32_t neededAtStart = definition.level == kLevelWithStartingSixtyFours ? 4 : 2;
    if (freeCells < neededAtStart) {
        faults.Add("the bricks leave " + std::to_string(freeCells) + " free cells; the start needs " +
                   std::to_string(neededAtStart));
        // With too few free cells the walled-in check is skipped.
        return;
    }
    for (int32_t x = 0; x < kLevelColumns; ++x) {
        for (int32_t y = 0; y < kLevelCellsPerColumn; ++y) {
            if (IsBrick(definition, x, y)) {
                continue;
            }
            // The edge test comes first in each line, so && stops before IsBrick could read
            // outside the array. An edge closes a side just as a brick does: the corner (0, 0) is
            // walled in by bricks at (1, 0) and (0, 1) alone.
            const bool openLeft = x > 0 && !IsBrick(definition, x - 1, y);
            const bool openRight = x + 1 < kLevelColumns && !IsBrick(definition, x + 1, y);
            const bool openDown = y > 0 && !IsBrick(definition, x, y - 1);
            const bool openUp = y + 1 < kLevelCellsPerColumn && !IsBrick(definition, x, y + 1);
            if (!openLeft && !openRight && !openDown && !openUp) {
                faults.Add("cell (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") is walled in by bricks; a monster there could never move");
            }
        }
    }
}

}  // namespace

// Strips the folder, the prefix and the suffix, and accepts what is left only if it is a plain
// decimal number. Only '/' separates folders.
int32_t LevelNumberOfFileName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    constexpr std::string_view kPrefix = "level";
    constexpr std::string_view kSuffix = ".json";
    // The <= demands at least one character between prefix and suffix, so "level.json" is refused.
    // It also keeps the length computed for the digits from wrapping below zero.
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix)) {
        return -1;
    }
    const std::string_view digits =
        name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // Nine digits at most reach 999999999, which fits in int32_t, so the sum below cannot
    // overflow. Refusing a leading zero gives each number one spelling: level7.json is 7,
    // level07.json is -1, while level0.json is still 0.
    if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) {
        return -1;
    }
    int32_t number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return -1;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

// The order of the checks is the order of the lines in the result.
std::vector<std::string> FindLevelFaults(const LevelDefinition& definition, std::string_view fileName) {
    FaultCollector faults(fileName);
    CheckLevelNumber(definition, fileName, faults);
    CheckSpawns(definition, faults);
    CheckGoals(definition, faults);
    CheckTimeCap(definition, faults);
    CheckCells(definition, faults);
    return faults.Take();
}

}  // namespace qb
