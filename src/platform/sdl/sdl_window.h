#pragma once
// SdlWindow: the game's desktop window and its event pump.
//
// A resizable portrait window titled "Quibblox", high-DPI aware: its drawable area in pixels
// (ScreenSize) can be larger than its size in window points. Unless a size is given it opens
// at 540 x 960, or at the largest 9:16 size that fits the display's usable area (its title bar
// included) where that is smaller, centred in that area. The canvas is letterboxed inside it
// (CanvasLetterbox); the render device for the window draws with the same mapping. F11
// toggles desktop full screen; where no window manager carries that out (the window keeps
// its size), the window is made borderless and laid over the whole display instead.
// The window's icon is the picture given as `icon` (an SVG or PNG file), when there is one,
// set by ShowIcon() (after the first frame: rasterizing it would delay that frame). Typed
// text is not taken (SDL_StopTextInput): the game has no text field.
//
// PumpEvents() drains SDL's queue once a frame, before the engine steps, and feeds qb::Input:
//   - the mouse as one finger (down, move while held, up); real touches as further fingers.
//     Finger ids are small integers, the smallest free one taken at touch-down, so the first
//     finger (or the mouse) is 0.
//   - positions in drawable pixels with y growing upward.
//   - keys: arrows, Space, Escape, Return, Backspace, F11 (pressed and released).
// Losing focus, being minimized or hidden, or sent to the background reports a pause to the
// pause handler (true), getting all of them back reports a resume (false); each change is
// reported once. Visible() is false while minimized or hidden: nothing needs drawing then.
// TakeRedrawRequest() is true once after the window's pixels may have been lost or resized
// (exposed, shown, restored, resized), so a frame that changed nothing is drawn anyway.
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
        int width = 0;  // 0 x 0: fit the display (see above)
        int height = 0;
        std::string title = "Quibblox";
        bool fullscreen = false;
        bool hidden = false;  // for tests: a real window that is never shown
        std::string icon;     // a picture file for the window's icon; empty: none
    };

    static constexpr int kPreferredWidth = 540;
    static constexpr int kPreferredHeight = 960;
    // The largest 9:16 window, at most 540 x 960, whose frame (its size plus `frameHeight` of
    // title bar and borders) fits an area of usableWidth x usableHeight.
    static SDL_Point FitPortrait(int usableWidth, int usableHeight, int frameHeight);

    static std::unique_ptr<SdlWindow> Create(const Options& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    // Sets the icon given at creation; later calls do nothing.
    void ShowIcon();

    // Handles every pending event; input goes to `input`.
    void PumpEvents(Input& input);
    // The same for one event (tests feed events through this).
    void HandleEvent(const SDL_Event& event, Input& input);

    void SetPauseHandler(std::function<void(bool paused)> handler) { onPause_ = std::move(handler); }
    bool QuitRequested() const { return quitRequested_; }
    bool Paused() const { return paused_; }
    bool Visible() const { return !minimized_ && !hidden_; }
    bool TakeRedrawRequest();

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
    void UpdatePause(Input& input);
    void FitToDisplay();
    void RefitOnceFramed();
    void CheckFullscreenTookEffect();
    int TakeFingerId(int64_t source);
    int FingerIdOf(int64_t source) const;
    void ReleaseFinger(int64_t source);

    SDL_Window* window_;
    std::string iconFile_;  // until ShowIcon sets it
    std::function<void(bool)> onPause_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focusLost_ = false;
    bool minimized_ = false;
    bool hidden_ = false;
    bool background_ = false;
    bool redraw_ = true;
    // Fitted before a window manager had framed the window: fit again once the frame is known.
    bool refitOnceFramed_ = false;
    // Full screen by hand where no window manager did it: the window's place before.
    bool coveringDisplay_ = false;
    SDL_Rect windowedArea_{};
    Uint64 fullscreenAskedAt_ = 0;  // when F11 asked for full screen; 0 once checked
    // Held pointers: SDL's finger id (or kMouse for the mouse) -> the id Input sees.
    std::map<int64_t, int> fingers_;
};

}  // namespace qb
