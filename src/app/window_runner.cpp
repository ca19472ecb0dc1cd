#include "app/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/demo.h"
#include "app/game_world.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_link_opener.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services/services.h"
#include "platform/ui/draw_frame.h"
#include "platform/ui/screen.h"

namespace qb {
namespace {

constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) is not a time jump
constexpr float kFixedFrame = 1.0f / 60.0f;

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
    std::unique_ptr<SdlWindow> window = SdlWindow::Create({}, &why);
    if (!window)
        return PlayDemoInstead(options, "cannot open a window (" + why + ")");
    std::unique_ptr<SdlRenderDevice> device =
        SdlRenderDevice::ForWindow(window->handle(),
                                   {.resolver = world.files().Resolver(),
                                    .rasterCacheDir = DefaultRasterCacheDir(),
                                    .announceFirstFrame = true},
                                   &why);
    if (!device)
        return PlayDemoInstead(options, "cannot draw in the window (" + why + ")");
    SdlAudioDevice audio({.resolver = world.files().Resolver()});
    SdlHaptics haptics;
    SdlLinkOpener links;
    Engine& engine = world.engine();
    const ScopedService<Haptics> useHaptics(engine, &haptics);
    const ScopedService<LinkOpener> useLinks(engine, &links);
    const ScopedService<AudioDevice> useAudio(engine, &audio);
    Screen screen{window->ScreenSize()};
    const ScopedService<Screen> useScreen(engine, &screen);
    window->SetPauseHandler([&engine, &audio](bool paused) {
        engine.SetApplicationPaused(paused);
        if (paused)
            audio.StopAll();
    });

    const std::string scene = options.scene.value_or(world.DefaultScene());
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "quibblox: no scene named %s\n", scene.c_str());
        world.Shutdown();
        return 2;
    }
    engine.LoadSceneNow(scene);

    Uint64 last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
        window->PumpEvents(engine.input());
        if (window->QuitRequested())
            break;
        screen.size = window->ScreenSize();
        const Uint64 now = SDL_GetPerformanceCounter();
        const float elapsed = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        // A fixed step when the frame count is given, so --frames N means N sixtieths of a second.
        world.Step(options.frames ? kFixedFrame : std::clamp(elapsed, 0.0f, kLongestFrame));
        DrawFrame(engine, *device);
    }

    int status = 0;
    if (options.screenshot) {
        const std::string error = world.Screenshot(*options.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "quibblox: %s\n", error.c_str());
            status = 1;
        }
    }
    world.Shutdown();  // the game goes before the devices it uses
    return status;
}

}  // namespace qb
