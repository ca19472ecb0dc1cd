// Speed of the move rules on random boards with bricks.
//
// Boards and directions are drawn once before timing, so the loop measures PlanMove alone;
// there are enough of them that the branch predictor cannot learn the sequence.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "board/rules/move_rules.h"

namespace qb {
namespace {

constexpr size_t kBoardCount = 1 << 14;

struct Sample {
    Cells board;
    Direction dir = Direction::RIGHT;
};

// Boards like the ones met in play: about a third empty, a few bricks, mostly small monsters.
std::vector<Sample> MakeSamples() {
    std::mt19937 random(20240607);
    std::uniform_int_distribution<int32_t> kind(0, 99);
    std::geometric_distribution<int32_t> power(0.45);
    std::uniform_int_distribution<int32_t> direction(0, kDirectionCount - 1);
    std::vector<Sample> samples(kBoardCount);
    for (Sample& sample : samples) {
        for (int32_t& value : sample.board.value) {
            const int32_t k = kind(random);
            if (k < 35) {
                value = kEmpty;
            } else if (k < 45) {
                value = kBrick;
            } else {
                value = 2 << std::min(power(random), 15);
            }
        }
        sample.dir = static_cast<Direction>(direction(random));
    }
    return samples;
}

// The board keeps one MoveResult and reuses it for every move.
void RunMoves(benchmark::State& state, const std::vector<Sample>& samples) {
    MoveResult result;
    size_t next = 0;
    for (auto _ : state) {
        const Sample& sample = samples[next];
        next = (next + 1) & (kBoardCount - 1);
        PlanMove(sample.board, sample.dir, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PlanMove(benchmark::State& state) {
    RunMoves(state, MakeSamples());
}
BENCHMARK(BM_PlanMove);

// The form the board and the level checker call: a fresh MoveResult for every move.
void BM_PlanMoveReturned(benchmark::State& state) {
    const std::vector<Sample> samples = MakeSamples();
    size_t next = 0;
    for (auto _ : state) {
        const Sample& sample = samples[next];
        next = (next + 1) & (kBoardCount - 1);
        MoveResult result = PlanMove(sample.board, sample.dir);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlanMoveReturned);

// Boards still carrying the marks of an interrupted move take the cell-by-cell walk.
void BM_PlanMoveWithMarks(benchmark::State& state) {
    std::vector<Sample> samples = MakeSamples();
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i].board.combined[i % kCellCount] = true;
    }
    RunMoves(state, samples);
}
BENCHMARK(BM_PlanMoveWithMarks);

void BM_IsGameOver(benchmark::State& state) {
    std::vector<Sample> samples = MakeSamples();
    for (Sample& sample : samples) {
        for (int32_t& value : sample.board.value) {
            value = value == kEmpty ? 2 : value;  // full boards: the test has to look at every pair
        }
    }
    size_t next = 0;
    for (auto _ : state) {
        bool over = IsGameOver(samples[next].board);
        next = (next + 1) & (kBoardCount - 1);
        benchmark::DoNotOptimize(over);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsGameOver);

}  // namespace
}  // namespace qb
