/*
 * Checks a definition that has already been read against the play rules or the strict rules and
 * returns the faults as text lines. A Checker is built for one run: its check methods append to a
 * shared fault list in a fixed order, and Run hands that list out. The strict set runs the same
 * spawn, goal and time cap checks as the play set and adds its own around and inside them, so a
 * play fault keeps its wording in both. An empty list means that the definition passed the chosen
 * set.
 */
#include "board/level_format/level_rules.h"

#include <charconv>
#include <cmath>

#include "board/rules/monster_values.h"

namespace qb {

namespace {

bool IsMonsterValue(int32_t value) {
    return ArrayPositionOfMonsterValue(value).has_value();
}

// Infinity and NaN get words of their own; a finite value is written in the shortest form that
// reads back the same, such as 42.5. to_chars adds no terminating zero, so the string is built
// from the end pointer it returns.
std::string FormatSeconds(float seconds) {
    if (!std::isfinite(seconds)) {
        return std::isnan(seconds) ? "not a number" : "infinite";
    }
    std::array<char, 32> text;
    const auto written = std::to_chars(text.data(), text.data() + text.size(), seconds);
    return std::string(text.data(), written.ptr);
}

enum class RuleSet { Play, Strict };

class Checker {
public:
    Checker(const LevelDefinition& definition, std::string_view source, RuleSet rules)
        : definition_(definition), source_(source), strict_(rules == RuleSet::Strict) {}

    // Callable only on a temporary, because it moves the faults out and leaves the checker spent.
    std::vector<std::string> Run() && {
        if (strict_) {
            CheckLevelNumber();
        }
        CheckSpawns();
        CheckGoals();
        CheckTimeCap();
        if (strict_) {
            CheckCells();
        }
        return std::move(faults_);
    }

private:
    void Add(const std::string& why) { faults_.push_back(source_ + ": " + why); }

    void CheckLevelNumber() {
        const int32_t fromName = LevelNumberOfFileName(source_);
        if (fromName < 0) {
            Add("the file name must be levelN.json (the game loads the resource levels/levelN)");
        } else if (definition_.level != fromName) {
            Add("level is " + std::to_string(definition_.level) + " but the file name says level " +
                std::to_string(fromName));
        }
    }

    void CheckSpawns() {
        if (definition_.initialMonsters.empty()) {
            Add("initialMonsters is empty; spawns need at least one value");
            return;
        }
        for (size_t i = 0; i < definition_.initialMonsters.size(); ++i) {
            const int32_t value = definition_.initialMonsters[i];
            if (!IsMonsterValue(value)) {
                Add("initialMonsters[" + std::to_string(i) + "] is " + std::to_string(value) +
                    ", not a monster value (2, 4, 8 ... 65536)");
            }
        }
    }

    // The smallest valid spawn value, or 0 when there is none (CheckSpawns has said so).
    int32_t SmallestSpawn() const {
        // 0 can stand for "none" because it is not a monster value. With it CheckGoalCanBeMet
        // skips the smallest-merge test, so a level with no valid spawn is not blamed a second
        // time through its goals.
        int32_t smallest = 0;
        for (const int32_t value : definition_.initialMonsters) {
            if (IsMonsterValue(value) && (smallest == 0 || value < smallest)) {
                smallest = value;
            }
        }
        return smallest;
    }

    void CheckGoals() {
        const int32_t smallestSpawn = SmallestSpawn();
        int32_t firstUnusedSlot = -1;
        int32_t slotsInUse = 0;
        for (int32_t slot = 0; slot < kLevelGoalSlots; ++slot) {
            const int32_t count = definition_.monsterCount[static_cast<size_t>(slot)];
            const int32_t type = definition_.monsterTypes[static_cast<size_t>(slot)];
            const std::string name = "goal slot " + std::to_string(slot);
            if (count < 0) {
                Add(name + " has count " + std::to_string(count) + "; counts are 0 or more");
                // A negative count makes the slot neither used nor unused: it sets no
                // firstUnusedSlot and does not raise slotsInUse.
                continue;
            }
            if (count == 0) {
                if (firstUnusedSlot < 0) {
                    firstUnusedSlot = slot;
                }
                continue;
            }
            // Counted before the type is looked at, so a slot with a bad type gets its own fault
            // without the "no goal slot is in use" fault on top.
            ++slotsInUse;
            if (type == 0) {
                Add(name + " asks for " + std::to_string(count) + " monsters but its type is 0");
                continue;
            }
            if (!IsMonsterValue(type)) {
                Add(name + " has type " + std::to_string(type) + ", not a monster value (2, 4, 8 ... 65536)");
                continue;
            }
            // Counts of 3, 0, 2, 0, 0 report slot 2 as following unused slot 1.
            if (firstUnusedSlot >= 0) {
                Add(name + " is in use after unused slot " + std::to_string(firstUnusedSlot) +
                    "; slots in use must come first");
            }
            if (strict_) {
                CheckGoalCanBeMet(slot, type, smallestSpawn);
            }
        }
        if (strict_ && slotsInUse == 0) {
            Add("no goal slot is in use; the level would complete before the first move");
        }
    }

    void CheckGoalCanBeMet(int32_t slot, int32_t type, int32_t smallestSpawn) {
        const std::string name = "goal slot " + std::to_string(slot);
        // With spawns 4 and 8 the smallest merge makes 8, so a goal of 4 is refused and a goal of
        // 8 passes. A valid spawn is at most 65536, so doubling it cannot overflow.
        const int32_t smallestMerge = smallestSpawn * 2;
        if (smallestSpawn > 0 && type < smallestMerge) {
            Add(name + " asks for " + std::to_string(type) + "s, but the smallest merge makes " +
                std::to_string(smallestMerge) + " (two of the smallest spawn, " +
                std::to_string(smallestSpawn) + ")");
        }
        for (int32_t earlier = 0; earlier < slot; ++earlier) {
            if (definition_.monsterCount[static_cast<size_t>(earlier)] > 0 &&
                definition_.monsterTypes[static_cast<size_t>(earlier)] == type) {
                Add(name + " repeats the type " + std::to_string(type) + " of slot " +
                    std::to_string(earlier) +
                    "; merges count only for the first slot of a value, so this one can never be met");
                // One fault per slot is enough: with type 8 in slots 0, 1 and 2, slots 1 and 2
                // each name slot 0 only.
                return;
            }
        }
    }

    void CheckTimeCap() {
        // The finite test is needed for NaN, which compares false with <= 0 and would otherwise
        // pass.
        if (!std::isfinite(definition_.timeCap) || definition_.timeCap <= 0) {
            Add("timeCap is " + FormatSeconds(definition_.timeCap) + "; it must be more than 0 seconds");
        }
    }

    // Cells off the board count as not free, so an edge walls a cell in just as a brick does. The
    // range tests must stay ahead of IsBrick, which indexes the arrays without checking.
    bool FreeCell(int32_t x, int32_t y) const {
        return x >= 0 && x < kLevelColumns && y >= 0 && y < kLevelCellsPerColumn &&
               !definition_.IsBrick(x, y);
    }

    void CheckCells() {
        int32_t freeCells = 0;
        for (int32_t x = 0; x < kLevelColumns; ++x) {
            for (int32_t y = 0; y < kLevelCellsPerColumn; ++y) {
                const int32_t code = definition_.Column(x)[static_cast<size_t>(y)];
                if (code != 0 && code != LevelDefinition::kBrickCode) {
                    Add(std::string(ColumnKey(x)) + "[" + std::to_string(y) + "] is " + std::to_string(code) +
                        "; a cell is 1 (brick) or 0 (empty)");
                }
                // Only the brick code takes a cell away: a wrong code such as 7 has its fault
                // added above and still counts as free, as the game would leave it empty.
                freeCells += FreeCell(x, y) ? 1 : 0;
            }
        }
        // Thirteen bricks leave 3 free cells: enough for the two spawns of an ordinary level, too
        // few for level 4 with its two extra monsters.
        const int32_t neededAtStart = definition_.level == kLevelWithStartingSixtyFours ? 4 : 2;
        if (freeCells < neededAtStart) {
            Add("the bricks leave " + std::to_string(freeCells) + " free cells; the start needs " +
                std::to_string(neededAtStart));
            return;
        }
        for (int32_t x = 0; x < kLevelColumns; ++x) {
            for (int32_t y = 0; y < kLevelCellsPerColumn; ++y) {
                // Only the four direct neighbours matter, not the diagonals. The corner (0, 0) is
                // walled in as soon as (1, 0) and (0, 1) are bricks, since its other two
                // neighbours are off the board.
                if (FreeCell(x, y) && !FreeCell(x - 1, y) && !FreeCell(x + 1, y) && !FreeCell(x, y - 1) &&
                    !FreeCell(x, y + 1)) {
                    Add("cell (" + std::to_string(x) + ", " + std::to_string(y) +
                        ") is walled in by bricks; a monster there could never move");
                }
            }
        }
    }

    // Held by reference, so the definition must outlive the checker; both Find functions build and
    // run it within one expression.
    const LevelDefinition& definition_;
    std::string source_;
    bool strict_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> FindPlayFaults(const LevelDefinition& definition, std::string_view source) {
    return Checker(definition, source, RuleSet::Play).Run();
}

std::vector<std::string> FindStrictFaults(const LevelDefinition& definition, std::string_view fileName) {
    return Checker(definition, fileName, RuleSet::Strict).Run();
}

}  // namespace qb
