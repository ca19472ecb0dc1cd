#pragma once
// Many levels' games played on every core.
//
//   std::vector<LevelStats> stats = PlayLevels(definitions, 200, 1, PlayerKind::Strong, 0);
//
// The games of each level are cut into slices that the threads take in turn; because every game
// has its own random source (level_simulation.h), the figures are the same for any number of
// threads. `threads` 0 uses every core. The result has one entry per definition, in order.

#include <cstdint>
#include <functional>
#include <vector>

#include "level_simulation.h"

namespace qb {

// Runs `work` on `threads` threads at once (0: one per core), this one included, and returns when
// every one has returned.
void RunOnThreads(int32_t threads, const std::function<void()>& work);

std::vector<LevelStats> PlayLevels(const std::vector<LevelDefinition>& definitions, int32_t games,
                                   uint64_t seed, PlayerKind player, int32_t threads);

}  // namespace qb
