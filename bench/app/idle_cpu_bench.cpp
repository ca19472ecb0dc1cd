// Processor time the game takes in a real window on a virtual X server (Xvfb, 1366 x 768)
// over 10 s of wall-clock time, measured with getrusage on the game's own process (the X
// server's share is not counted):
//
//   screen:0  a paused level (the pause menu open): nothing on screen changes, so after the
//             menu has settled no frame is drawn; the loop still steps at 60 Hz
//   screen:1  a level in play: its time bar moves, so most frames are drawn
//
// cpu_percent is the share of one core; drawn and steps count the frames drawn and stepped.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/game_world.h"
#include "app/window_loop.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "virtual_display.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunFor(qb::WindowLoop& loop, double seconds) {
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end && loop.Frame()) {
    }
}

void IdleCpu(benchmark::State& state) {
    static VirtualDisplay display("1366x768x24");
    if (display.Name().empty()) {
        state.SkipWithError("Xvfb is not installed or did not start");
        return;
    }
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quibblox-idle-bench";
    std::filesystem::remove_all(data);
    qb::AppOptions options;
    options.dataDir = data.string();
    options.seed = 5;
    for (auto _ : state) {
        qb::GameWorld world(options, {.announceFirstFrame = false});
        std::string why;
        std::unique_ptr<qb::WindowLoop> loop = qb::WindowLoop::Open(world, &why);
        if (!loop) {
            state.SkipWithError(why.c_str());
            return;
        }
        qb::Engine& engine = world.engine();
        engine.LoadSceneNow("Game");
        RunFor(*loop, 1.0);
        if (state.range(0) == 0) {
            if (qb::Object* pause = engine.Find("pauseButton"))
                pause->GetComponent<qb::Button>()->Click();
            RunFor(*loop, 1.5);
        }
        const qb::WindowLoop::Counts before = loop->counts();
        const double cpuBefore = CpuSeconds();
        const Clock::time_point start = Clock::now();
        RunFor(*loop, 10.0);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = CpuSeconds() - cpuBefore;
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100 * cpu / wall;
        state.counters["drawn"] = static_cast<double>(loop->counts().drawn - before.drawn);
        state.counters["steps"] = static_cast<double>(loop->counts().stepped - before.stepped);
        std::printf("%s: %.2f%% of a core over %.1f s (%lld frames drawn, %lld stepped)\n",
                    state.range(0) == 0 ? "paused level" : "level in play", 100 * cpu / wall, wall,
                    static_cast<long long>(loop->counts().drawn - before.drawn),
                    static_cast<long long>(loop->counts().stepped - before.stepped));
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(IdleCpu)->ArgName("screen")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kSecond);

}  // namespace
