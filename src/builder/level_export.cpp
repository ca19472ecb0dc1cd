/*
 * Puts a level through the strict rules, then writes it out or plays it for statistics.
 * ExportLevel and CheckLevel share that gate and return early with the faults when it finds one.
 * Export also turns storage problems into faults, so a caller has one list to look at. VerdictText
 * condenses a check into one line for display.
 */
#include "builder/level_export.h"

#include <cmath>

#include "board/level_format/level_rules.h"
#include "board/level_format/level_text.h"
#include "level_report.h"
#include "level_simulation.h"
#include "platform/core/engine.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/data_files.h"

namespace qb {

namespace {

std::string Percent(double share) {
    // Rounds to the nearest whole percent: 0.854 gives "85%", 0.856 gives "86%".
    return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
}

}  // namespace

std::string BareFileName(int32_t level) {
    return "level" + std::to_string(level) + ".json";
}

std::string ExportFileName(int32_t level) {
    return std::string(kExportFolder) + "/levels/" + BareFileName(level);
}

ExportResult ExportLevel(const Engine& engine, const LevelDefinition& definition) {
    ExportResult result;
    // Set before the checks, so a refused export still names its target.
    result.path = ExportFileName(definition.level);
    result.faults = FindStrictFaults(definition, BareFileName(definition.level));
    if (!result.faults.empty())
        return result;
    const DataDirectory* dir = engine.Get<DataDirectory>();
    if (dir == nullptr) {
        result.faults.push_back(result.path + ": no data directory to export into");
        return result;
    }
    const DataFiles files(dir->path);
    // A failed write becomes a fault, which makes Ok() false.
    if (const Status written = files.Replace(result.path, FormatLevelText(definition)); !written.Ok())
        result.faults.push_back(result.path + ": " + written.error);
    return result;
}

CheckVerdict CheckLevel(const LevelDefinition& definition, int32_t games, uint64_t seed) {
    CheckVerdict verdict;
    verdict.faults = FindStrictFaults(definition, BareFileName(definition.level));
    // The figures keep their zero defaults here, so read faults before taking a win rate of 0 as a
    // result.
    if (!verdict.faults.empty())
        return verdict;
    const LevelStats stats = PlayLevel(definition, games, seed, PlayerKind::Strong);
    verdict.games = stats.games;
    verdict.winRate = stats.WinRate();
    verdict.medianMoves = stats.medianMovesToWin;
    verdict.threeStarShare = ThreeStarShare(definition, stats);
    return verdict;
}

std::string VerdictText(const CheckVerdict& verdict) {
    if (!verdict.faults.empty())
        return verdict.faults.front();
    // With 0.85, 41 and 0.6 this reads "wins 85% - median 41 moves - 3 stars 60%"; without a
    // median the middle part is "median none".
    return "wins " + Percent(verdict.winRate) + " - median " +
           (verdict.medianMoves ? std::to_string(*verdict.medianMoves) + " moves" : std::string("none")) +
           " - 3 stars " + Percent(verdict.threeStarShare);
}

}  // namespace qb
