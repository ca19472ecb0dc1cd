// One whole frame of the home screen, steps and drawing, at 1080 x 1920 on the software
// renderer, with the clouds drifting: the shipped game's world (GameWorld), its home scene
// after ten seconds, so the spawner has put its clouds in the sky.
//
//   HomeFrame/Clouds             the home screen itself (the daily-reward panel that opens
//                                on a first start closed, as after a claim)
//   HomeFrame/UnderDailyReward   with that panel open over it
//
//   build/release/bench/shell/home_frame_bench

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "app/game_world.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui/draw_frame.h"

namespace qb {
namespace {

void HomeFrame(benchmark::State& state, bool dailyRewardOpen) {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("quibblox-home-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    AppOptions options;
    options.dataDir = dataDir.string();
    options.seed = 7u;
    {
        GameWorld world(options, {.offscreen = true, .announceFirstFrame = false});
        if (!world.error().empty()) {
            state.SkipWithError(world.error().c_str());
            return;
        }
        world.engine().LoadSceneNow("HomeScreen");
        for (int frame = 0; frame < 600; ++frame) {
            world.Step(1.0f / 60);
            if (frame % 30 == 0)
                world.DrawOffscreen();  // every sprite size rasterized before the timing
        }
        if (Object* panel = world.engine().FindIncludingInactive("DailyRewards");
            panel != nullptr && !dailyRewardOpen)
            panel->SetActive(false);
        for (auto _ : state) {
            world.Step(1.0f / 60);
            world.DrawOffscreen();
        }
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK_CAPTURE(HomeFrame, Clouds, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, UnderDailyReward, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
