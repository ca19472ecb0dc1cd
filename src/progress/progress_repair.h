#pragma once
// Start-up repair of what the preferences derive from the level result files.
//
// The result files are the record of every level passed: each is written atomically and read
// back on its own. The preferences hold what follows from them, and a kill, a damaged or
// deleted preferences file or a run whose preferences could not be saved can leave those
// behind. So at every start:
//   - "total_star_count" becomes the sum of the result files' stars when it differs;
//   - "unlocked_level" becomes at least one past the highest level with a result.
// Each repair is one log line; nothing is written when all agrees. Both go in one group.

#include <cstdint>
#include <span>

namespace qb {

class PreferenceStore;

struct LevelResultSummary {
    std::int32_t level = 0;
    std::int32_t stars = 0;
};

// Returns true when something had to be repaired.
bool ReconcileProgress(PreferenceStore& prefs, std::span<const LevelResultSummary> results);

}  // namespace qb
