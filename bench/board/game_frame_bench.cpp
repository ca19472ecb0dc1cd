// One frame of the "Game" scene in the middle of a move: fourteen tiles sliding and merging
// (the state loop, the tile slides and punches, the time bar, the goal row's layout, the
// swipe recogniser), stepped on the headless world; and the same frame drawn to a recording
// renderer, which measures the walk over the interface tree without a real backend.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "board/board_probe.h"
#include "platform/headless/headless_world.h"
#include "platform/ui/draw_frame.h"
#include "platform/ui/recording_render_device.h"
#include "scenes/scenes.h"

namespace {

using namespace qb;

// A busy board: every row holds pairs to merge and monsters to slide.
void StartBusyMove(HeadlessWorld& world, Board& board, Key key) {
    ClearBoard(board);
    const int values[4][4] = {{2, 2, 4, 8}, {16, 16, 0, 32}, {4, 8, 8, -1}, {64, -1, 64, 128}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            if (values[y][x] >= 0)
                PlaceTile(board, x, y, values[y][x]);
        }
    }
    world.engine().input().QueueKeyDown(key);
    world.engine().input().QueueKeyUp(key);
    world.StepFrames(1);
}

void RunMidMoveFrames(benchmark::State& state, bool draw) {
    HeadlessWorld world;
    world.engine().random().Seed(1);
    RegisterScenes(world.engine());
    world.LoadScene("Game");
    Board* board = Board::Instance();
    RecordingRenderDevice device;
    Key key = Key::Right;
    for (auto _ : state) {
        if (board->state != Board::State::PROCESSING) {
            state.PauseTiming();
            key = key == Key::Right ? Key::Left : Key::Right;
            StartBusyMove(world, *board, key);
            state.ResumeTiming();
        }
        world.engine().Step(HeadlessWorld::kFrameSeconds);
        if (draw)
            DrawFrame(world.engine(), device);
    }
}

void BM_GameFrameMidMove(benchmark::State& state) {
    RunMidMoveFrames(state, false);
}
BENCHMARK(BM_GameFrameMidMove);

void BM_GameFrameMidMoveDrawn(benchmark::State& state) {
    RunMidMoveFrames(state, true);
}
BENCHMARK(BM_GameFrameMidMoveDrawn);

}  // namespace
