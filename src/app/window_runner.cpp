#include "app/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/demo.h"
#include "app/game_session.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_link_opener.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services/services.h"
#include "platform/ui/screen.h"

namespace qb {
namespace {

constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) is not a time jump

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

    const GameSession::Drawing drawing =
        options.screenshot ? GameSession::Drawing::Offscreen : GameSession::Drawing::None;
    GameSession session(options, drawing);
    if (!session.error().empty()) {
        std::fprintf(stderr, "quibblox: %s\n", session.error().c_str());
        return 2;
    }
    std::string why;
    std::unique_ptr<SdlWindow> window = SdlWindow::Create({}, &why);
    if (!window)
        return PlayDemoInstead(options, "cannot open a window (" + why + ")");
    std::unique_ptr<SdlRenderDevice> device =
        SdlRenderDevice::ForWindow(window->handle(),
                                   {.resolver = session.Resolver(),
                                    .rasterCacheDir = DefaultRasterCacheDir(),
                                    .announceFirstFrame = true},
                                   &why);
    if (!device)
        return PlayDemoInstead(options, "cannot draw in the window (" + why + ")");
    SdlAudioDevice audio({.resolver = session.Resolver()});
    SdlHaptics haptics;
    SdlLinkOpener links;
    Engine& engine = session.engine();
    const ScopedService<Haptics> useHaptics(engine, &haptics);
    const ScopedService<LinkOpener> useLinks(engine, &links);
    Screen screen{window->ScreenSize()};
    engine.Provide<Screen>(&screen);
    session.SetRenderDevice(device.get());
    session.SetAudioDevice(&audio);
    window->SetPauseHandler([&engine, &audio](bool paused) {
        engine.SetApplicationPaused(paused);
        if (paused)
            audio.StopAll();
    });

    const std::string scene = options.scene.value_or(session.DefaultScene());
    if (!engine.HasScene(scene)) {
        std::fprintf(stderr, "quibblox: no scene named %s\n", scene.c_str());
        session.Shutdown();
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
        engine.Step(options.frames ? GameSession::kFrameSeconds : std::clamp(elapsed, 0.0f, kLongestFrame));
        session.Draw();
    }

    int status = 0;
    if (options.screenshot) {
        const std::string error = session.Screenshot(*options.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "quibblox: %s\n", error.c_str());
            status = 1;
        }
    }
    session.Shutdown();  // the game goes before the devices it uses
    return status;
}

}  // namespace qb
