// Process start to the first drawn frame, measured from outside: the clock starts just
// before quibblox is spawned and stops when its log says "First frame" (the render device
// writes that line as soon as the first frame is drawn offscreen or shown in the window),
// so neither the PNG encoding of a screenshot nor the shutdown is counted. The whole run,
// to the process's exit, is reported beside it as `whole_ms`.
//
//   scene:0    the game ("Game"), started straight with --scene
//   scene:1    the splash ("FirstLoading"), the scene a normal start opens
//   window:0   --headless --scene SCENE --frames 1 --screenshot FILE
//   window:1   --frames 1 in a window on a virtual X server (Xvfb, started once for the
//              benchmark and stopped after it; skipped where it is not installed)
//   cold:0     the sprite disk cache filled by an earlier run (every start after the first)
//   cold:1     the cache emptied before each run (the very first start on a machine)
//
// The goals are for one core: run it as `taskset -c 0 startup_bench` (the children inherit it).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "virtual_display.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::string kBenchDir = "/tmp/quibblox-startup-bench";

VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

struct RunTimes {
    double firstFrameMs = -1;
    double wholeMs = 0;
    bool ok = false;
};

// Spawns quibblox with the arguments and environment additions, reading its standard error
// until it exits.
RunTimes Run(std::vector<std::string> args, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e)
        environment.emplace_back(*e);
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), QB_QUIBBLOX_BINARY);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    RunTimes times;
    int log[2];
    if (pipe(log) != 0)
        return times;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], 2);
    posix_spawn_file_actions_addclose(&actions, log[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    if (spawned != 0) {
        close(log[0]);
        return times;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(log[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
        if (times.firstFrameMs < 0 && text.find("First frame") != std::string::npos)
            times.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    close(log[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    times.wholeMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && times.firstFrameMs >= 0;
    return times;
}

enum Target { kHeadless, kWindow };
enum StartScene { kGame, kSplash };
enum Cache { kWarm, kCold };

void StartToFirstFrame(benchmark::State& state) {
    const auto scene = static_cast<StartScene>(state.range(0));
    const auto target = static_cast<Target>(state.range(1));
    const auto cache = static_cast<Cache>(state.range(2));
    const std::string sceneName = scene == kSplash ? "FirstLoading" : "Game";
    const std::string dataDir = kBenchDir + "/data";
    const std::string cacheHome = kBenchDir + "/cache";
    std::vector<std::string> args;
    std::vector<std::string> environment = {"XDG_CACHE_HOME=" + cacheHome, "SDL_AUDIODRIVER=dummy"};
    if (target == kHeadless) {
        args = {"--headless",
                "--scene",
                sceneName,
                "--frames",
                "1",
                "--screenshot",
                kBenchDir + "/first-frame.png",
                "--data-dir",
                dataDir};
    } else {
        const std::string& display = Display().Name();
        if (display.empty()) {
            state.SkipWithError("Xvfb is not installed or did not start");
            return;
        }
        args = {"--scene", sceneName, "--frames", "1", "--data-dir", dataDir};
        environment.push_back("DISPLAY=" + display);
    }
    std::filesystem::create_directories(kBenchDir);
    if (cache == kWarm)
        Run(args, environment);  // fills the cache
    double whole = 0;
    for (auto _ : state) {
        if (cache == kCold) {
            std::error_code ignored;
            std::filesystem::remove_all(cacheHome, ignored);
        }
        const RunTimes times = Run(args, environment);
        if (!times.ok) {
            state.SkipWithError("quibblox failed or never reported its first frame");
            return;
        }
        state.SetIterationTime(times.firstFrameMs / 1000);
        whole += times.wholeMs;
    }
    state.counters["whole_ms"] = benchmark::Counter(whole / static_cast<double>(state.iterations()));
}
BENCHMARK(StartToFirstFrame)
    ->ArgNames({"scene", "window", "cold"})
    ->Args({kGame, kHeadless, kWarm})
    ->Args({kGame, kHeadless, kCold})
    ->Args({kGame, kWindow, kWarm})
    ->Args({kGame, kWindow, kCold})
    ->Args({kSplash, kHeadless, kWarm})
    ->Args({kSplash, kHeadless, kCold})
    ->Args({kSplash, kWindow, kWarm})
    ->Args({kSplash, kWindow, kCold})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

}  // namespace
