#pragma once
// SdlWindow: the game's desktop window and its event pump.
//
// A resizable portrait window (540 x 960 by default) titled "Quibblox", high-DPI aware: its
// drawable area in pixels (ScreenSize) can be larger than its size in window points. The
// canvas is letterboxed inside it (CanvasLetterbox); the render device for the window draws
// with the same mapping. F11 toggles desktop full screen.
//
// PumpEvents() drains SDL's queue once a frame, before the engine steps, and feeds qb::Input:
//   - the mouse as one finger (down, move while held, up); real touches as further fingers.
//     Finger ids are small integers, the smallest free one taken at touch-down, so the first
//     finger (or the mouse) is 0.
//   - positions in drawable pixels with y growing upward.
//   - keys: arrows, Space, Escape, Return, Backspace, F11 (pressed and released).
// Losing focus, being minimized or sent to the background reports a pause to the pause
// handler (true), getting them back reports a resume (false); each change is reported once.
// Fingers held when focus goes are cancelled. Closing the window (or SDL_QUIT) sets
// QuitRequested().
//
// Create SDL's video subsystem through this class only; the device drawing into the window
// must be destroyed before the window. Main thread only.

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/sdl/letterbox.h"

namespace qb {

class SdlWindow {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Quibblox";
        bool fullscreen = false;
        bool hidden = false;  // for tests: a real window that is never shown
    };

    static std::unique_ptr<SdlWindow> Create(const Options& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }

    // Handles every pending event; input goes to `input`.
    void PumpEvents(Input& input);
    // The same for one event (tests feed events through this).
    void HandleEvent(const SDL_Event& event, Input& input);

    void SetPauseHandler(std::function<void(bool paused)> handler) { onPause_ = std::move(handler); }
    bool QuitRequested() const { return quitRequested_; }
    bool Paused() const { return paused_; }

    void ToggleFullscreen();
    bool IsFullscreen() const;

    // The drawable area in pixels: what the interface layer's Screen should hold.
    Vec2 ScreenSize() const;
    // The canvas inside the drawable area. The bars are symmetric, so its origin is the
    // letterbox rectangle's corner in y-up screen pixels as well as in y-down ones.
    Letterbox CanvasLetterbox() const { return Letterbox::Fit(ScreenSize()); }
    // A position in window points (SDL's mouse coordinates) as screen pixels, y up.
    Vec2 WindowPointToScreen(float x, float y) const;

private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}

    void HandleWindowEvent(const SDL_WindowEvent& event, Input& input);
    void ReportPause(bool paused, Input& input);
    int TakeFingerId(int64_t source);
    int FingerIdOf(int64_t source) const;
    void ReleaseFinger(int64_t source);

    SDL_Window* window_;
    std::function<void(bool)> onPause_;
    bool quitRequested_ = false;
    bool paused_ = false;
    // Held pointers: SDL's finger id (or kMouse for the mouse) -> the id Input sees.
    std::map<int64_t, int> fingers_;
};

}  // namespace qb
