// One frame of the "RushMode" scene in the middle of a move: fourteen tiles sliding and
// merging, the clock, the bar's fill, the coin label and the swipe recogniser, stepped on the
// headless world; and the same frame also drawn on SDL's software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include "platform/headless/headless_world.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui/draw_frame.h"
#include "rush/rush_board.h"
#include "scenes/scenes.h"

namespace {

using namespace qb;

RushBoard* FindRushBoard(HeadlessWorld& world) {
    Object* holder = world.Find("NodeBoard");
    return holder != nullptr ? holder->GetComponent<RushBoard>() : nullptr;
}

// A busy board: every row holds pairs to merge and monsters to slide. The clock is kept full,
// so the game never ends under the benchmark.
void StartBusyMove(HeadlessWorld& world, RushBoard& board, Key key) {
    board.ClearCells();
    const int values[4][4] = {{2, 2, 4, 8}, {16, 16, 0, 32}, {4, 8, 8, 0}, {64, 0, 64, 128}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            if (values[y][x] > 0)
                board.CreateSpecificBlock(x, y, values[y][x]);
        }
    }
    board.timeLeft = RushBoard::kFullTime;
    world.ReleaseKeys({key});
}

void RunMidMoveFrames(benchmark::State& state, bool draw) {
    HeadlessWorld world;
    world.engine().random().Seed(1);
    RegisterScenes(world.engine());
    world.LoadScene("RushMode");
    RushBoard* board = FindRushBoard(world);
    std::unique_ptr<SdlRenderDevice> device;
    if (draw) {
        SdlRenderDevice::Options options;
        options.resolver = DirectoryResolver({QB_SOURCE_DATA_DIR});
        device = SdlRenderDevice::Offscreen(1080, 1920, std::move(options));
        if (!device) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        // Warm the caches: the first frame rasterizes every sprite and label once.
        DrawFrame(world.engine(), *device);
    }
    int moves = 0;
    for (auto _ : state) {
        // A fresh move whenever the last one has settled, alternately right and left.
        if (board->state != RushBoard::State::PROCESSING) {
            state.PauseTiming();
            StartBusyMove(world, *board, moves++ % 2 == 0 ? Key::Left : Key::Right);
            state.ResumeTiming();
        }
        world.engine().Step(HeadlessWorld::kFrameSeconds);
        if (device)
            DrawFrame(world.engine(), *device);
    }
}

void BM_RushFrameMidMove(benchmark::State& state) {
    RunMidMoveFrames(state, false);
}
BENCHMARK(BM_RushFrameMidMove);

void BM_RushFrameMidMoveDrawnInSoftware(benchmark::State& state) {
    RunMidMoveFrames(state, true);
}
BENCHMARK(BM_RushFrameMidMoveDrawnInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
