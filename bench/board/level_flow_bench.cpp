// The level flow's costly moments: a frame of the level-complete clear (puffs on every cell
// and the pool's coins in flight), the next level set up on the same board, and one level
// result written atomically and read back.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "board/board.h"
#include "board/board_probe.h"
#include "board/level_save_object.h"
#include "platform/headless/headless_world.h"
#include "platform/storage/data_directory.h"
#include "scenes/scenes.h"

namespace {

using namespace qb;

void FillBoard(Board& board) {
    ClearBoard(board);
    for (int i = 0; i < 16; ++i)
        PlaceTile(board, i % 4, i / 4, 2 << (i % 12));
}

// Frames 0.6 s to 1.2 s after the goals are met: every puff plays and the coins fly.
void BM_LevelClearFrame(benchmark::State& state) {
    HeadlessWorld world;
    world.engine().random().Seed(1);
    RegisterScenes(world.engine());
    world.LoadScene("Game");
    Board* board = Board::Instance();
    int frame = 0;
    for (auto _ : state) {
        if (frame == 0) {
            state.PauseTiming();
            world.LoadScene("Game");
            board = Board::Instance();
            FillBoard(*board);
            board->level().levelData.monsterCount.fill(0);
            world.StepFrames(36);
            state.ResumeTiming();
        }
        world.engine().Step(HeadlessWorld::kFrameSeconds);
        frame = (frame + 1) % 36;
    }
}
BENCHMARK(BM_LevelClearFrame);

// The next button: the old tiles and goals go, the next definition is read and laid out.
void BM_NextLevel(benchmark::State& state) {
    HeadlessWorld world;
    world.engine().random().Seed(1);
    RegisterScenes(world.engine());
    world.LoadScene("Game");
    Board* board = Board::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        board->SkipLevelDirect();
        state.ResumeTiming();
        board->LoadNextLevel();
        state.PauseTiming();
        if (board->levelOutcome() != Board::LevelOutcome::Playing || !board->levelLoaded()) {
            world.prefs().SetInt("current_level", 1);
            world.LoadScene("Game");
            board = Board::Instance();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NextLevel);

void BM_LevelResultWriteAndRead(benchmark::State& state) {
    HeadlessWorld world;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qb_level_result_bench";
    std::filesystem::create_directories(dir);
    DataDirectory data{dir};
    world.engine().Provide<DataDirectory>(&data);
    int32_t stars = 0;
    for (auto _ : state) {
        stars = stars % 3 + 1;
        WriteLevelResult(world.engine(), {7, stars, 0});
        benchmark::DoNotOptimize(ReadLevelResult(world.engine(), 7));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LevelResultWriteAndRead);

}  // namespace
