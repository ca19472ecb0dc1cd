// Process start to the first drawn frame: quibblox opens the game scene headless, draws one
// frame offscreen and writes it (the PNG encoding is included, so this is an upper bound).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

extern char** environ;

namespace {

void StartToFirstFrame(benchmark::State& state) {
    const std::string dataDir = "/tmp/quibblox-startup-bench";
    const std::string shot = dataDir + "/first-frame.png";
    for (auto _ : state) {
        std::string binary = QB_QUIBBLOX_BINARY;
        std::string a1 = "--headless", a2 = "--scene", a3 = "Game", a4 = "--frames", a5 = "1",
                    a6 = "--screenshot", a7 = shot, a8 = "--data-dir", a9 = dataDir;
        char* argv[] = {binary.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(),
                        a6.data(),     a7.data(), a8.data(), a9.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start quibblox");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quibblox failed");
            return;
        }
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
