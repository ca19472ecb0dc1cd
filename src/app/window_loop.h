#pragma once
// WindowLoop: the game world played in a desktop window, one frame per call.
//
// Open() gives the game world a window that fits the display, its renderer, the sound card,
// rumble and the link opener. Frame():
//   1. pumps the window's events into the engine's input;
//   2. while the window is paused (focus lost, minimized, hidden, in the background) the game
//      is frozen as on a phone in the background: no step, so the level clock stops, and no
//      drawing unless the window's pixels were lost while it stays visible; the loop sleeps
//      until an event comes;
//   3. otherwise steps the engine (by the wall clock, or by `fixedStep` seconds when given);
//   4. draws the frame only when its picture differs from the last one drawn (a
//      FrameFingerprint of the draw calls), the window asked for it, or the last frame still
//      showed stand-in sprite sizes; a frame that is not drawn waits out the rest of its
//      sixtieth of a second (a twentieth once the picture has not changed for half a second)
//      for an event, instead of waiting for the display.
// Counts() tells what happened, for tests and benchmarks.
//
// The loop outlives neither the world nor SDL; its destructor ends the world's game first.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/quit_request.h"
#include "platform/services/services.h"
#include "platform/ui/audio_device.h"
#include "platform/ui/screen.h"

namespace qb {

class GameWorld;
class SdlWindow;
class SdlRenderDevice;
class SdlAudioDevice;
class SdlHaptics;
class SdlLinkOpener;

class WindowLoop {
public:
    struct Counts {
        std::int64_t frames = 0;
        std::int64_t stepped = 0;
        std::int64_t drawn = 0;
    };

    static std::unique_ptr<WindowLoop> Open(GameWorld& world, std::string* why);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // False once the window asks to quit.
    bool Frame(float fixedStep = 0);

    SdlWindow& window() { return *window_; }
    SdlRenderDevice& device() { return *device_; }
    const Counts& counts() const { return counts_; }

private:
    explicit WindowLoop(GameWorld& world);
    bool PictureChanged();
    void SleepOutTheFrame(std::uint64_t frameStart, double frameSeconds) const;

    GameWorld& world_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<SdlHaptics> haptics_;
    std::unique_ptr<SdlLinkOpener> links_;
    std::unique_ptr<ScopedService<Haptics>> useHaptics_;
    std::unique_ptr<ScopedService<LinkOpener>> useLinks_;
    std::unique_ptr<ScopedService<AudioDevice>> useAudio_;
    std::unique_ptr<ScopedService<Screen>> useScreen_;
    std::unique_ptr<ScopedService<QuitRequest>> useQuit_;
    Screen screen_;
    QuitRequest quit_;  // the game's own "quit?" answered yes
    std::uint64_t last_ = 0;
    std::uint64_t lastPicture_ = 0;
    bool drawnOnce_ = false;
    int unchangedFrames_ = 0;
    Counts counts_;
};

}  // namespace qb
