// window_loop_check: the game in a real window on a 1366 x 768 virtual X screen (CTest runs
// it under xvfb-run). It checks that
//   - the window opens at a 9:16 size no taller than the screen, all of it on the screen;
//   - hidden (or minimized) for 10 s, the game neither steps nor draws and its time bar stays
//     where it was; shown again, the clock runs on;
//   - a paused level, on which nothing moves, is not drawn frame after frame;
//   - F11 with no window manager to carry out full screen still covers the screen.
// Exit status: 0 on success, 1 with a message on the first failure.

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_world.h"
#include "app/window_loop.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/button.h"
#include "progress/level_progress_bar.h"

namespace {

using namespace qb;
using Clock = std::chrono::steady_clock;

int Fail(const std::string& why) {
    std::fprintf(stderr, "window_loop_check: %s\n", why.c_str());
    return 1;
}

void RunFor(WindowLoop& loop, double seconds) {
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end && loop.Frame()) {
    }
}

float TimeBar(Engine& engine) {
    const LevelProgressBar* bar = engine.FindObjectOfType<LevelProgressBar>();
    return bar != nullptr ? bar->currentamount : -1;
}

void SendWindowEvent(SdlWindow& window, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window.handle());
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

std::string Check(const std::filesystem::path& dataDir) {
    AppOptions options;
    options.dataDir = dataDir.string();
    options.seed = 7;
    GameWorld world(options, {});
    if (!world.error().empty())
        return world.error();
    std::string why;
    std::unique_ptr<WindowLoop> loop = WindowLoop::Open(world, &why);
    if (!loop)
        return why;
    SdlWindow& window = loop->window();
    Engine& engine = world.engine();

    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window.handle(), &x, &y);
    SDL_GetWindowSize(window.handle(), &w, &h);
    std::printf("window %d x %d at (%d, %d)\n", w, h, x, y);
    if (h > 768 || h < 700 || std::abs(w * 16 - h * 9) > 16)
        return "the window is " + std::to_string(w) + " x " + std::to_string(h) +
               ", not the largest 9:16 that fits";
    if (x < 0 || y < 0 || x + w > 1366 || y + h > 768)
        return "the window reaches beyond the screen";

    engine.LoadSceneNow("Game");
    RunFor(*loop, 1.0);
    const float before = TimeBar(engine);
    if (before < 0)
        return "no time bar in the Game scene";

    // No window manager runs under Xvfb to carry out a minimize: hide the window for real and
    // report the minimize as a window manager would.
    SDL_HideWindow(window.handle());
    SendWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
    RunFor(*loop, 0.2);
    const WindowLoop::Counts hidden = loop->counts();
    const float hiddenBar = TimeBar(engine);
    RunFor(*loop, 10.0);
    std::printf("hidden for 10 s: %lld steps, %lld frames drawn; time bar %.5f -> %.5f\n",
                static_cast<long long>(loop->counts().stepped - hidden.stepped),
                static_cast<long long>(loop->counts().drawn - hidden.drawn), hiddenBar, TimeBar(engine));
    if (!window.Paused())
        return "a hidden window does not pause the game";
    if (loop->counts().stepped != hidden.stepped || loop->counts().drawn != hidden.drawn)
        return "the game stepped or drew while hidden";
    if (TimeBar(engine) != hiddenBar)
        return "the time bar moved while the window was hidden";

    SDL_ShowWindow(window.handle());
    SendWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
    RunFor(*loop, 1.0);
    if (window.Paused())
        return "the game stays paused after the window is shown again";
    if (!(TimeBar(engine) < hiddenBar))
        return "the level clock did not run on after the window came back";

    // The pause menu stops the level: after it has settled, frames that change nothing are
    // not drawn.
    Object* pause = engine.Find("pauseButton");
    Button* button = pause != nullptr ? pause->GetComponent<Button>() : nullptr;
    if (button == nullptr)
        return "no pause button";
    button->Click();
    RunFor(*loop, 1.5);
    const WindowLoop::Counts settled = loop->counts();
    RunFor(*loop, 2.0);
    const long long steps = loop->counts().stepped - settled.stepped;
    const long long drawn = loop->counts().drawn - settled.drawn;
    std::printf("paused level for 2 s: %lld steps, %lld frames drawn\n", steps, drawn);
    if (steps < 30)
        return "the loop did not keep stepping (at 20 frames a second or more)";
    if (drawn > 2)
        return "an unchanging screen was drawn " + std::to_string(drawn) + " times in 2 s";

    // F11: no window manager, so the window itself is laid over the screen.
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    RunFor(*loop, 1.0);
    SDL_GetWindowSize(window.handle(), &w, &h);
    std::printf("after F11: %d x %d, canvas %g x %g\n", w, h, loop->device().letterbox().size.x,
                loop->device().letterbox().size.y);
    if (w != 1366 || h != 768 || !window.IsFullscreen())
        return "F11 did not cover the screen";
    if (std::fabs(loop->device().letterbox().size.y - 768) > 1)
        return "the canvas does not fill the full-screen window's height";
    return "";
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("window_loop_check_" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    const std::string why = Check(dataDir);
    std::filesystem::remove_all(dataDir);
    SDL_Quit();
    if (!why.empty())
        return Fail(why);
    std::printf("window loop check passed\n");
    return 0;
}
