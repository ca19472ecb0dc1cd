#include "app/window_loop.h"

#include <SDL.h>

#include <algorithm>

#include "app/game_world.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_link_opener.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services/services.h"
#include "platform/ui/draw_frame.h"
#include "platform/ui/frame_fingerprint.h"

namespace qb {
namespace {

constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) is not a time jump
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kPausedWaitMs = 100;
// A picture unchanged for this many frames is an idle screen: the loop then steps 20 times a
// second instead of 60 (any input still wakes it at once), so idling costs less than half.
constexpr int kIdleAfterFrames = 30;
constexpr double kIdleFrameSeconds = 1.0 / 20;

// The game's icon, or a monster where a build has none.
std::string IconFile(const GameWorld& world) {
    const ResourceResolver resolve = world.files().Resolver();
    for (const char* candidate : {"art/icon/quibblox.svg", "art/monsters/default/monster_2.svg"}) {
        if (std::optional<std::string> file = resolve(candidate))
            return *file;
    }
    return {};
}

double SecondsBetween(std::uint64_t from, std::uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

WindowLoop::WindowLoop(GameWorld& world) : world_(world) {}

std::unique_ptr<WindowLoop> WindowLoop::Open(GameWorld& world, std::string* why) {
    std::unique_ptr<WindowLoop> loop(new WindowLoop(world));
    loop->window_ = SdlWindow::Create({.icon = IconFile(world)}, why);
    if (!loop->window_) {
        *why = "cannot open a window (" + *why + ")";
        return nullptr;
    }
    loop->device_ = SdlRenderDevice::ForWindow(loop->window_->handle(),
                                               {.resolver = world.files().Resolver(),
                                                .spriteCacheBytes = kSpriteCacheBytes,
                                                .textCacheBytes = kTextCacheBytes,
                                                .rasterCacheDir = DefaultRasterCacheDir(),
                                                .announceFirstFrame = true},
                                               why);
    if (!loop->device_) {
        *why = "cannot draw in the window (" + *why + ")";
        return nullptr;
    }
    loop->audio_ =
        std::make_unique<SdlAudioDevice>(SdlAudioDevice::Options{.resolver = world.files().Resolver()});
    loop->haptics_ = std::make_unique<SdlHaptics>();
    loop->links_ = std::make_unique<SdlLinkOpener>();
    Engine& engine = world.engine();
    loop->useHaptics_ = std::make_unique<ScopedService<Haptics>>(engine, loop->haptics_.get());
    loop->useLinks_ = std::make_unique<ScopedService<LinkOpener>>(engine, loop->links_.get());
    loop->screen_.size = loop->window_->ScreenSize();
    loop->useScreen_ = std::make_unique<ScopedService<Screen>>(engine, &loop->screen_);
    loop->useAudio_ = std::make_unique<ScopedService<AudioDevice>>(engine, loop->audio_.get());
    loop->useQuit_ = std::make_unique<ScopedService<QuitRequest>>(engine, &loop->quit_);
    SdlAudioDevice* audio = loop->audio_.get();
    loop->window_->SetPauseHandler([&engine, audio](bool paused) {
        engine.SetApplicationPaused(paused);
        if (paused)
            audio->StopAll();
    });
    loop->last_ = SDL_GetPerformanceCounter();
    return loop;
}

WindowLoop::~WindowLoop() {
    // Closing the window ends the run as a phone ends a backgrounded app: the game hears the
    // pause first (the builder saves its layout on it), unless it already heard it when the
    // window was hidden.
    if (window_ && !window_->Paused())
        world_.engine().SetApplicationPaused(true);
    world_.Shutdown();  // the game goes before the devices it uses
    useHaptics_.reset();
    useLinks_.reset();
    useAudio_.reset();
    useScreen_.reset();
    useQuit_.reset();
    device_.reset();
    window_.reset();
}

bool WindowLoop::PictureChanged() {
    FrameFingerprint fingerprint(*device_);
    DrawFrame(world_.engine(), fingerprint);
    const bool changed = !drawnOnce_ || fingerprint.Hash() != lastPicture_ || device_->DrewStandIns();
    lastPicture_ = fingerprint.Hash();
    return changed;
}

bool WindowLoop::Frame(float fixedStep) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    Engine& engine = world_.engine();
    window_->PumpEvents(engine.input());
    if (window_->QuitRequested() || quit_.requested)
        return false;
    counts_.frames += 1;
    if (window_->Paused()) {
        if (window_->Visible() && window_->TakeRedrawRequest()) {
            DrawFrame(engine, *device_);
            counts_.drawn += 1;
        }
        SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
        last_ = SDL_GetPerformanceCounter();  // the paused time is not game time
        return true;
    }
    const float elapsed = static_cast<float>(SecondsBetween(last_, start));
    last_ = start;
    screen_.size = window_->ScreenSize();
    world_.Step(fixedStep > 0 ? fixedStep : std::clamp(elapsed, 0.0f, kLongestFrame));
    counts_.stepped += 1;
    const bool redraw = window_->TakeRedrawRequest();
    if (PictureChanged() || redraw) {
        DrawFrame(engine, *device_);
        if (!drawnOnce_)
            window_->ShowIcon();  // the first frame is shown first
        drawnOnce_ = true;
        counts_.drawn += 1;
        unchangedFrames_ = 0;
    } else {
        unchangedFrames_ += 1;
        SleepOutTheFrame(start, unchangedFrames_ > kIdleAfterFrames ? kIdleFrameSeconds : kFrameSeconds);
    }
    return true;
}

void WindowLoop::SleepOutTheFrame(std::uint64_t frameStart, double frameSeconds) const {
    const double rest = frameSeconds - SecondsBetween(frameStart, SDL_GetPerformanceCounter());
    if (rest > 0.001)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(rest * 1000));  // an event ends the wait
}

}  // namespace qb
