// Peak memory of a session that visits every scene of the game, drawing each frame offscreen
// at 1080 x 1920 as a window would: the splash to its end, the home screen with each of its
// panels, then every other scene the game registers, home again, and each level map scrolled
// from end to end with the mouse wheel. Prints the peak resident size (getrusage) after each
// scene.
//
//   build/release/bench/shell/session_memory_bench
//
// Exit status: 0 when the peak stayed under kGoalMegabytes, 1 above, 2 when the world could
// not start.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_world.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui/canvas.h"
#include "progress/scene_names.h"

namespace qb {
namespace {

constexpr double kGoalMegabytes = 60;

double Megabytes(size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Report(GameWorld& world, const std::string& scene) {
    const SdlRenderDevice& device = *world.offscreen();
    std::printf("%-20s peak %6.1f MB (sprite cache %5.1f MB in %3zu, text cache %4.1f MB in %3zu)\n",
                scene.c_str(), PeakMegabytes(), Megabytes(device.spriteCache().Bytes()),
                device.spriteCache().Count(), Megabytes(device.textCache().Bytes()),
                device.textCache().Count());
}

void Run(GameWorld& world, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        world.Step(1.0f / 60);
        world.DrawOffscreen();
    }
}

// A player looks at the whole map with the mouse wheel: from where it opens up to the top,
// then down to the bottom, half a notch a frame.
void ScrollEndToEnd(GameWorld& world) {
    const Object* viewport = world.engine().Find("MapScroll");
    if (viewport == nullptr)
        return;
    const Vec2 over = ScreenPointOf(*viewport);
    const int framesPerPass = 120;  // 60 notches: more than the tallest map
    for (const float notches : {0.5f, -0.5f}) {
        for (int frame = 0; frame < framesPerPass; ++frame) {
            world.engine().input().QueueWheel(over, {0, notches});
            world.Step(1.0f / 60);
            world.DrawOffscreen();
        }
    }
}

void Show(GameWorld& world, const char* panel, bool shown) {
    if (Object* object = world.engine().FindIncludingInactive(panel))
        object->SetActive(shown);
}

int Session() {
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("quibblox-session-" + std::to_string(getpid()));
    std::filesystem::create_directories(dataDir);
    AppOptions options;
    options.dataDir = dataDir.string();
    options.seed = 11u;
    double peak = 0;
    {
        GameWorld world(options, {.offscreen = true, .announceFirstFrame = false});
        if (!world.error().empty()) {
            std::fprintf(stderr, "session: %s\n", world.error().c_str());
            return 2;
        }
        Engine& engine = world.engine();
        engine.LoadSceneNow(std::string(scene_names::kFirstLoading));
        Run(world, 0.5f);
        Report(world, "FirstLoading");
        Run(world, 8);
        Report(world, engine.activeScene());
        Run(world, 2);
        for (const char* panel :
             {"menuPanel", "shopPanel", "LanguagePanel", "quitPanel", "dailyRewardWindow"}) {
            Show(world, panel, true);
            Run(world, 0.5f);
            Show(world, panel, false);
        }
        Report(world, engine.activeScene());
        std::string scenes[] = {std::string(scene_names::kGame), std::string(scene_names::kRushMode),
                                std::string(scene_names::kLevelBuilder),
                                std::string(scene_names::kHomeScreen)};
        for (const std::string& scene : scenes) {
            if (!engine.HasScene(scene))
                continue;
            engine.LoadSceneNow(scene);
            Run(world, 3);
            Report(world, scene);
        }
        for (std::string_view map : scene_names::kLevelMaps) {
            if (!engine.HasScene(std::string(map)))
                continue;
            engine.LoadSceneNow(std::string(map));
            Run(world, 1);
            ScrollEndToEnd(world);
            Report(world, std::string(map));
        }
        peak = PeakMegabytes();
    }
    std::filesystem::remove_all(dataDir);
    std::printf("session peak %.1f MB (goal under %.0f MB)\n", peak, kGoalMegabytes);
    return peak < kGoalMegabytes ? 0 : 1;
}

}  // namespace
}  // namespace qb

int main() {
    return qb::Session();
}
