#pragma once
// What the editor does with a level once it is laid out: export it as the game reads it, and
// measure it with the strong player.
//
// ExportLevel writes levelN.json (FormatLevelText, the format of data/levels/) into the folder
// "editor/levels" of the data directory, atomically, after the shared rules of a level fit to
// ship (FindStrictFaults) found nothing; a refused level writes nothing and says why, one fault
// a line. `quibblox --resources DATA_DIR/editor` then plays it as level N.
//
// CheckLevel plays `games` games with the strong player of tools/level-check on the pure rules
// (deterministic for a seed) and gives the win rate, the median moves of a won game and the
// share of won games a good player finishes inside the three-star window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/level_format/level_definition.h"

namespace qb {

class Engine;

inline constexpr const char* kExportFolder = "editor";

struct ExportResult {
    std::vector<std::string> faults;  // empty: written
    std::string path;                 // the file written (or that would have been)
    bool Ok() const { return faults.empty(); }
};

// "level7.json": the name the level's faults are reported under.
std::string BareFileName(int32_t level);
// "editor/levels/level7.json"
std::string ExportFileName(int32_t level);
ExportResult ExportLevel(const Engine& engine, const LevelDefinition& definition);

struct CheckVerdict {
    std::vector<std::string> faults;  // set: the level was refused and not played
    int32_t games = 0;
    double winRate = 0;
    std::optional<int32_t> medianMoves;
    double threeStarShare = 0;
};

CheckVerdict CheckLevel(const LevelDefinition& definition, int32_t games, uint64_t seed);

// "wins 85% · median 41 moves · 3 stars 60%", or the first fault.
std::string VerdictText(const CheckVerdict& verdict);

}  // namespace qb
