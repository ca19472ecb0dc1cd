/*
 * Runs the game in a window from start to exit status: it checks for a display, builds the world,
 * opens the loop on it, loads the scene and calls Frame until the loop ends or the asked number of
 * steps is done. A missing display or a window that fails to open leads to the demo, whose status
 * is then returned.
 */
#include "app/window_runner.h"

#include <cstdio>
#include <cstdlib>

#include "app/demo.h"
#include "app/game_world.h"
#include "app/window_loop.h"

namespace qb {
namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

int PlayDemoInstead(const AppOptions& options, const std::string& why) {
    std::fprintf(stderr, "quibblox: %s; playing a short demo headless instead\n", why.c_str());
    return RunDemo(options);
}

}  // namespace

int RunWindow(const AppOptions& options) {
    if (!HasDisplay())
        return PlayDemoInstead(options, "no display");

    GameWorld world(options, {.offscreen = options.screenshot.has_value()});
    if (!world.error().empty()) {
        std::fprintf(stderr, "quibblox: %s\n", world.error().c_str());
        return 2;
    }
    std::string why;
    // Declared after `world`, so it is destroyed first, while the world it shuts down still
    // exists.
    std::unique_ptr<WindowLoop> loop = WindowLoop::Open(world, &why);
    if (!loop)
        return PlayDemoInstead(options, why);

    Engine& engine = world.engine();
    const std::string scene = options.scene.value_or(world.DefaultScene());
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "quibblox: no scene named %s\n", scene.c_str());
        return 2;
    }
    engine.LoadSceneNow(scene);

    // A fixed step when the frame count is given, so --frames N means N sixtieths of a second.
    const float fixedStep = options.frames ? kFixedFrame : 0;
    // Counts steps, not calls, so paused frames use up none of N: 120 means two seconds of play.
    while ((!options.frames || loop->counts().stepped < *options.frames) && loop->Frame(fixedStep)) {
    }

    int status = 0;
    // Taken while the loop is alive, since its destructor ends the game.
    if (options.screenshot) {
        const std::string error = world.Screenshot(*options.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "quibblox: %s\n", error.c_str());
            status = 1;
        }
    }
    return status;
}

}  // namespace qb
