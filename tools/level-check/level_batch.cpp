/*
 * Spreads simulated games over threads and adds the figures up per level. PlayLevels cuts the work
 * into slices, the threads draw slice numbers from one atomic counter, and each result goes into
 * the slice's own element, so no lock is needed. Totals are built only after RunOnThreads has
 * joined its threads.
 */
#include "level_batch.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace qb {

namespace {

// Small enough that a hard level's games spread over the threads, large enough that taking a
// slice costs nothing.
constexpr int32_t kGamesPerSlice = 8;

struct Slice {
    size_t level = 0;
    int32_t first = 0;
    int32_t count = 0;
};

}  // namespace

void RunOnThreads(int32_t threads, const std::function<void()>& work) {
    // hardware_concurrency may return 0 when the core count is unknown; max then leaves the
    // calling thread to do the work.
    const int32_t count =
        std::max(1, threads > 0 ? threads : static_cast<int32_t>(std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (int32_t t = 1; t < count; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& thread : pool) {
        thread.join();
    }
}

std::vector<LevelStats> PlayLevels(const std::vector<LevelDefinition>& definitions, int32_t games,
                                   uint64_t seed, PlayerKind player, int32_t threads) {
    std::vector<Slice> slices;
    for (size_t level = 0; level < definitions.size(); ++level) {
        // With 20 games the slices are 0-7, 8-15 and 16-19. With 0 games there are none, and the
        // level keeps empty stats.
        for (int32_t first = 0; first < games; first += kGamesPerSlice) {
            slices.push_back({level, first, std::min(kGamesPerSlice, games - first)});
        }
    }
    std::vector<LevelStats> results(slices.size());
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t i = next++; i < slices.size(); i = next++) {
            const Slice& slice = slices[i];
            results[i] = PlayGames(definitions[slice.level], slice.first, slice.count, seed, player);
        }
    };
    const int32_t cores = threads > 0 ? threads : static_cast<int32_t>(std::thread::hardware_concurrency());
    // More threads than slices would sit idle. The inner max keeps an empty slice list from
    // turning into 0, which RunOnThreads reads as one thread per core.
    RunOnThreads(std::min<int32_t>(cores, std::max<int32_t>(1, static_cast<int32_t>(slices.size()))), work);

    std::vector<LevelStats> perLevel(definitions.size());
    for (size_t i = 0; i < slices.size(); ++i) {
        perLevel[slices[i].level].Add(results[i]);
    }
    return perLevel;
}

}  // namespace qb
