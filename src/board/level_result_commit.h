#pragma once
// A level's result committed together with everything that goes with it, so that a kill at
// any moment leaves all of it or none of it.
//
// CommitLevelResult(engine, record, alongside):
//   1. one preference group: the record under "pending_level_result", then `alongside` (the
//      star total, the levels, the coins of the level end), committed at once;
//   2. the result file, written atomically;
//   3. the pending record cleared, and the store's log folded in (a level end is a quiet
//      moment for it).
// Killed before the group ends, nothing of the level end is kept; killed after it, the next
// start finds the pending record and writes the file (RepairProgressAtStart), so the level
// never has to be played again and nothing paid or earned with it is lost.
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
                         const std::function<void()>& alongside);

// Every readable result file in the data directory (an unreadable one is logged and left out:
// the level counts as not yet passed, as when it starts).
std::vector<LevelResultSummary> ReadLevelResults(const Engine& engine);

void RepairProgressAtStart(const Engine& engine);

}  // namespace qb
