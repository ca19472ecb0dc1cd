#pragma once
// A level's result committed together with everything that goes with it, so that a kill at
// any moment leaves all of it or none of it.
//
// CommitLevelResult(engine, record, alongside, onceWritten):
//   1. one preference group: the record under "pending_level_result", then `alongside` (the
//      levels, the coins of the level end or the price of a skip), committed at once;
//   2. the result file, written atomically;
//   3. once it is written, one more group: `onceWritten` (the star total's rise, which follows
//      from the files) and the pending record cleared;
//   4. the store's log folded in (a level end is a quiet moment for it).
// Killed before the first group ends, nothing of the level end is kept; killed after it, the
// next start finds the pending record, writes the file and sums the stars again
// (RepairProgressAtStart), so the level never has to be played again and nothing paid or
// earned with it is lost. A file that cannot be written leaves the star total as it was.
//
// RepairProgressAtStart(engine) runs once when the game starts, before any scene: it finishes
// a pending result, reads every result file and lets ReconcileProgress (progress/) repair the
// star total and the unlocked level from them.

#include <functional>
#include <vector>

#include "board/level_save_object.h"
#include "progress/progress_repair.h"

namespace qb {

class Engine;

Status CommitLevelResult(const Engine& engine, const LevelSaveObject& record,
                         const std::function<void()>& alongside, const std::function<void()>& onceWritten);

// Every readable result file in the data directory (an unreadable one is logged and left out:
// the level counts as not yet passed, as when it starts).
std::vector<LevelResultSummary> ReadLevelResults(const Engine& engine);

void RepairProgressAtStart(const Engine& engine);

}  // namespace qb
