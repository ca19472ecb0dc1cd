/*
 * Sums the stars and finds the highest level in one pass over the results, then compares both with
 * the stored values and writes just those that disagree. The star total can move either way, while
 * the unlocked level can only rise. The Transaction spans both writes and ends when the function
 * returns.
 */
#include "progress/progress_repair.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/preference_store.h"
#include "progress/constants.h"

namespace qb {

bool ReconcileProgress(PreferenceStore& prefs, std::span<const LevelResultSummary> results) {
    // Summed in 64 bits so that adding many results cannot overflow; the sum is capped at
    // INT32_MAX before it is narrowed.
    std::int64_t stars = 0;
    std::int32_t highest = 0;
    for (const LevelResultSummary& result : results) {
        stars += result.stars;
        highest = std::max(highest, result.level);
    }
    const auto total = static_cast<std::int32_t>(std::min<std::int64_t>(stars, INT32_MAX));
    bool repaired = false;
    PreferenceStore::Transaction group(prefs);
    // A first run has no total yet and nothing to sum: StarCountManager writes its 0.
    const bool hasTotal = prefs.HasKey(Constants::PREFS_TOTAL_STAR_COUNT);
    if (hasTotal ? prefs.GetInt(Constants::PREFS_TOTAL_STAR_COUNT) != total : total != 0) {
        Log::Info("Star total set to " + std::to_string(total) + ", the stars of the " +
                  std::to_string(results.size()) + " level results (it was " +
                  (hasTotal ? std::to_string(prefs.GetInt(Constants::PREFS_TOTAL_STAR_COUNT))
                            : std::string("missing")) +
                  ")");
        prefs.SetInt(Constants::PREFS_TOTAL_STAR_COUNT, total);
        repaired = true;
    }
    const std::int32_t unlocked = prefs.GetInt(Constants::PREFS_UNLOCKED_LEVEL, 1);
    // With level 7 the highest passed, a stored 5 becomes 8 and a stored 9 stays. No results leave
    // highest at 0, which raises nothing, and INT32_MAX is excluded because highest + 1 would
    // overflow.
    if (highest > 0 && highest < INT32_MAX && unlocked < highest + 1) {
        Log::Info("Unlocked level raised from " + std::to_string(unlocked) + " to " +
                  std::to_string(highest + 1) + ": level " + std::to_string(highest) + " has been passed");
        prefs.SetInt(Constants::PREFS_UNLOCKED_LEVEL, highest + 1);
        repaired = true;
    }
    return repaired;
}

}  // namespace qb
