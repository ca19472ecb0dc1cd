/*
 * Opens the game's window and turns SDL's events into touches, wheel turns and keys queued on an
 * Input. Create starts SDL's video and event subsystems and the destructor stops them. After that,
 * regular PumpEvents calls do the work: each one empties the event queue and then checks whether a
 * full-screen request took effect. Mouse and touch share one table of held fingers, and positions
 * leave here in pixels with y up. Focus, minimizing, hiding and background state are combined into
 * one pause signal, which also cancels held fingers.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/core/log.h"

namespace qb {
namespace {

// The mouse's key in fingers_, beside the touch finger ids; the far end of the range keeps it
// apart from them.
constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();
// A window manager carries out full screen within a few frames; after this, we do it.
constexpr Uint64 kFullscreenGraceMs = 400;
// Only an SVG icon is rasterized at this size; other formats keep their own.
constexpr int kIconPixels = 128;

// The length test comes first because the subtraction would wrap around for a text shorter than
// the suffix. Case matters: ".SVG" does not match ".svg".
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A file that cannot be opened leaves the window without an icon silently; one that opens but
// cannot be decoded is logged.
void SetIcon(SDL_Window* window, const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr)
        return;
    // Neither call closes the stream (the 0 tells IMG_Load_RW not to), so it is closed once below
    // for both.
    SDL_Surface* icon =
        EndsWith(file, ".svg") ? IMG_LoadSizedSVG_RW(rw, kIconPixels, kIconPixels) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (icon == nullptr) {
        Log::Warning("The window has no icon: cannot read " + file + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so ours can go.
    SDL_FreeSurface(icon);
}

// The game reads no typed text, so Xlib's input method need not read the locale's Compose
// table while SDL opens the display: on a UTF-8 locale that is about 8 ms, a third of opening
// the display. XCOMPOSEFILE names the table; it points at an empty one for that moment,
// unless the player named one, and is put back at once, so that programs the game starts (a
// browser for a link) read theirs.
class ComposeTableSkipped {
public:
    // A variable that is set but empty counts as the player's choice and is left alone.
    ComposeTableSkipped() : skipped_(std::getenv(kVariable) == nullptr) {
        if (skipped_)
            setenv(kVariable, "/dev/null", 1);
    }
    ~ComposeTableSkipped() {
        // Removing the variable restores the earlier state exactly, as skipped_ is true only when
        // it was unset.
        if (skipped_)
            unsetenv(kVariable);
    }
    // A copy's destructor would put the variable back while the original still needs it.
    ComposeTableSkipped(const ComposeTableSkipped&) = delete;
    ComposeTableSkipped& operator=(const ComposeTableSkipped&) = delete;

private:
    static constexpr const char* kVariable = "XCOMPOSEFILE";
    bool skipped_;
};

// Goes by key code, so the player's keyboard layout applies. Both Enter keys give Key::Return; a
// key without a mapping gives nullopt and is never queued.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

}  // namespace

// On failure returns null, with the reason in `error` if given and otherwise in the log. A width
// or height of zero or less asks for a portrait window fitted to the display.
std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options, std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<SdlWindow> {
        if (error != nullptr)
            *error = why;
        else
            Log::Error(why);
        return nullptr;
    };
    {
        // Lives only until the end of this block, so the variable is put back right after the
        // display is opened, and also on the early return.
        const ComposeTableSkipped noComposeTable;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(std::string("Cannot open a window: the video system did not start: ") +
                        SDL_GetError());
    }
    // SDL takes typed text from the start on a desktop; the game has no text field to take it.
    SDL_StopTextInput();
    // The mouse is our finger 0 already; touches must not come back as mouse clicks too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With high DPI allowed, the window may have more pixels than its size in points;
    // WindowPointToScreen converts between the two.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const bool fit = options.width <= 0 || options.height <= 0;
    // The preferred size stands if the display's bounds cannot be read.
    SDL_Rect usable{0, 0, kPreferredWidth, kPreferredHeight};
    if (fit)
        SDL_GetDisplayUsableBounds(0, &usable);
    // No frame exists before the window does, so its height counts as 0 here; FitToDisplay
    // corrects that later.
    const SDL_Point size =
        fit ? FitPortrait(usable.w, usable.h, 0) : SDL_Point{options.width, options.height};
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window == nullptr) {
        // The reason is read before the subsystems are stopped, as that may overwrite SDL's error
        // text.
        const std::string why = std::string("Cannot open a window: ") + SDL_GetError();
        // No SdlWindow exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    // From here the SdlWindow owns the window and the subsystem start.
    std::unique_ptr<SdlWindow> made(new SdlWindow(window));
    // Only remembered here; ShowIcon does the loading.
    made->iconFile_ = options.icon;
    if (fit && !options.fullscreen) {
        made->FitToDisplay();
        made->refitOnceFramed_ = true;
    }
    return made;
}

// Works once: the path is cleared even if loading failed, so later calls do nothing.
void SdlWindow::ShowIcon() {
    if (iconFile_.empty())
        return;
    SetIcon(window_, iconFile_);
    iconFile_.clear();
}

// The largest 9:16 size within the usable area and the preferred height. Height leads: 1920 x 1040
// usable with a 40 high frame gives height 1000 and width 1000 * 9 / 16 = 562, if the preferred
// height allows 1000. When that is too wide, width leads: 500 x 1000 without a frame gives 500 x
// 888. The floors of 16 and 9 keep both sides positive when the frame exceeds the usable area.
SDL_Point SdlWindow::FitPortrait(int usableWidth, int usableHeight, int frameHeight) {
    int height = std::min(kPreferredHeight, std::max(usableHeight - frameHeight, 16));
    int width = height * 9 / 16;
    if (width > usableWidth) {
        width = std::max(usableWidth, 9);
        height = width * 16 / 9;
    }
    return {width, height};
}

// The title bar is only known once the window is mapped: shrink the window when it and its
// frame are taller than the usable area, and centre the whole in that area.
void SdlWindow::FitToDisplay() {
    // A failed lookup returns a negative index, which becomes the first display.
    const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    SDL_Rect usable{};
    // Without bounds the window keeps its present size and place.
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;  // no window manager: no frame
    const SDL_Point size = FitPortrait(usable.w - left - right, usable.h, top + bottom);
    SDL_SetWindowSize(window_, size.x, size.y);
    // SDL positions the area inside the frame, hence the added left and top. With 1920 usable from
    // x = 0, no side borders and a width of 562, x is (1920 - 562) / 2 = 679.
    SDL_SetWindowPosition(window_, usable.x + left + (usable.w - left - right - size.x) / 2,
                          usable.y + top + (usable.h - top - bottom - size.y) / 2);
}

// A window manager frames the window only after it is mapped, so the first fit could not count
// the title bar: once the frame is reported, fit again (once; a later resize is the player's).
void SdlWindow::RefitOnceFramed() {
    if (!refitOnceFramed_)
        return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // A frame of height 0 means none is reported yet; the flag stays set, so the next shown or
    // exposed event tries again.
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 || top + bottom == 0)
        return;
    refitOnceFramed_ = false;
    FitToDisplay();
}

// The window must go before the video subsystem it belongs to.
SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// In pixels, not the points SDL_GetWindowSize reports; the two differ on high-DPI screens.
Vec2 SdlWindow::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Mouse positions come in points from the top-left; the result is in pixels from the bottom-left.
// In a window of 540 x 960 points and 1080 x 1920 pixels, (100, 60) becomes (200, 1920 - 120) =
// (200, 1800). A side of zero points uses scale 1 to avoid dividing by zero.
Vec2 SdlWindow::WindowPointToScreen(float x, float y) const {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const Vec2 pixels = ScreenSize();
    const float sx = pointsW > 0 ? pixels.x / static_cast<float>(pointsW) : 1;
    const float sy = pointsH > 0 ? pixels.y / static_cast<float>(pointsH) : 1;
    return {x * sx, pixels.y - y * sy};
}

void SdlWindow::ToggleFullscreen() {
    redraw_ = true;
    // Tested before IsFullscreen, which is true in this state too: here SDL's full screen is
    // already off, and the border, size and place have to be put back by hand.
    if (coveringDisplay_) {
        coveringDisplay_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedArea_.w, windowedArea_.h);
        SDL_SetWindowPosition(window_, windowedArea_.x, windowedArea_.y);
        return;
    }
    if (IsFullscreen()) {
        SDL_SetWindowFullscreen(window_, 0);
        // Drops a check still pending, which would otherwise cover the display after the player
        // has left full screen.
        fullscreenAskedAt_ = 0;
        return;
    }
    // Saved while still windowed, for the way back from a display covered by hand.
    SDL_GetWindowPosition(window_, &windowedArea_.x, &windowedArea_.y);
    SDL_GetWindowSize(window_, &windowedArea_.w, &windowedArea_.h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Zero means no request is pending, so a request at tick 0 is stored as 1.
    fullscreenAskedAt_ = std::max<Uint64>(SDL_GetTicks64(), 1);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the plain full-screen bit, so either kind counts.
bool SdlWindow::IsFullscreen() const {
    return coveringDisplay_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Without a window manager, X keeps the window as it was when asked for full screen: cover the
// display with a borderless window instead.
void SdlWindow::CheckFullscreenTookEffect() {
    // Acts at most once per request, and not before the grace period has passed.
    if (fullscreenAskedAt_ == 0 || SDL_GetTicks64() - fullscreenAskedAt_ < kFullscreenGraceMs)
        return;
    fullscreenAskedAt_ = 0;
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0)
        return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // The window already fills the display, so the request was carried out.
    if (w >= display.w && h >= display.h)
        return;
    Log::Info("Full screen by hand: no window manager carried it out");
    // SDL's full-screen state has to end first: while it lasts, SDL does not apply border, size
    // and position changes to the window.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    coveringDisplay_ = true;
    redraw_ = true;
}

// Reading clears the request, so several causes between two calls lead to one redraw.
bool SdlWindow::TakeRedrawRequest() {
    const bool redraw = redraw_;
    redraw_ = false;
    return redraw;
}

// --- fingers ---

int SdlWindow::TakeFingerId(int64_t source) {
    // A source already held keeps its id; a new one gets the lowest free id. If the mouse holds 0
    // and a touch 1, the next touch after the mouse is released gets 0.
    if (auto it = fingers_.find(source); it != fingers_.end())
        return it->second;
    auto taken = [this](int id) {
        for (const auto& [held, heldId] : fingers_) {
            if (heldId == id)
                return true;
        }
        return false;
    };
    int id = 0;
    while (taken(id))
        ++id;
    fingers_[source] = id;
    return id;
}

// Gives -1 for a source that is not held; the event handlers use this to ignore moves and releases
// without a press.
int SdlWindow::FingerIdOf(int64_t source) const {
    auto it = fingers_.find(source);
    return it != fingers_.end() ? it->second : -1;
}

void SdlWindow::ReleaseFinger(int64_t source) {
    fingers_.erase(source);
}

// --- events ---

void SdlWindow::PumpEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        HandleEvent(event, input);
    // Runs on every call, even without events, because it waits for time to pass.
    CheckFullscreenTookEffect();
}

void SdlWindow::HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Events of any other SDL window are ignored.
            if (event.window.windowID == SDL_GetWindowID(window_))
                HandleWindowEvent(event.window, input);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background_ = true;
            UpdatePause(input);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            UpdatePause(input);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Only the left button acts as a finger, and a second press while it is held is
            // ignored.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                FingerIdOf(kMouse) < 0) {
                input.QueueTouchDown(TakeFingerId(kMouse),
                                     WindowPointToScreen(static_cast<float>(event.button.x),
                                                         static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the button is held; plain hovering queues nothing.
            if (event.motion.which != SDL_TOUCH_MOUSEID && FingerIdOf(kMouse) >= 0) {
                input.QueueTouchMove(FingerIdOf(kMouse),
                                     WindowPointToScreen(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                FingerIdOf(kMouse) >= 0) {
                input.QueueTouchUp(FingerIdOf(kMouse),
                                   WindowPointToScreen(static_cast<float>(event.button.x),
                                                       static_cast<float>(event.button.y)));
                // Released only after the touch up is queued, as the id is looked up from the
                // table.
                ReleaseFinger(kMouse);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // A "natural scrolling" setting flips the numbers; the game wants the turn itself.
                const float turn = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // The precise values keep the fractions of a step that smooth wheels and touchpads
                // report.
                input.QueueWheel(WindowPointToScreen(static_cast<float>(event.wheel.mouseX),
                                                     static_cast<float>(event.wheel.mouseY)),
                                 Vec2{event.wheel.preciseX * turn, event.wheel.preciseY * turn});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Skips touches SDL makes out of the mouse, which would count the same press twice.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;
            const Vec2 size = ScreenSize();
            // Touch positions run from 0 to 1 from the top-left. On 1080 x 1920 pixels, (0.5,
            // 0.25) becomes (540, 1440).
            const Vec2 at{event.tfinger.x * size.x, (1 - event.tfinger.y) * size.y};
            const int64_t source = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                input.QueueTouchDown(TakeFingerId(source), at);
            } else if (FingerIdOf(source) >= 0) {
                if (event.type == SDL_FINGERMOTION) {
                    input.QueueTouchMove(FingerIdOf(source), at);
                } else {
                    input.QueueTouchUp(FingerIdOf(source), at);
                    ReleaseFinger(source);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
            // Without this, holding F11 would keep switching full screen on and off.
            if (event.key.repeat != 0)
                break;
            // F11 is handled here and still queued as a key below.
            if (event.key.keysym.sym == SDLK_F11)
                ToggleFullscreen();
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
                input.QueueKeyDown(*key);
            break;
        case SDL_KEYUP:
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
                input.QueueKeyUp(*key);
            break;
        default:
            break;
    }
}

// Each case only updates flags; UpdatePause then works out the combined state once at the end.
void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, Input& input) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focusLost_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        // A window that has focus, or was restored, is on screen again.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            focusLost_ = minimized_ = false;
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
            hidden_ = false;
            redraw_ = true;
            RefitOnceFramed();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The frame may not be known yet when the window is shown, so this event gives the
            // refit another chance.
            RefitOnceFramed();
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            redraw_ = true;
            break;
        default:
            break;
    }
    UpdatePause(input);
}

// Any one of the four flags pauses, and only a change of the combined state is reported. Losing
// focus and then being minimized calls onPause_(true) once; being restored clears both flags and
// calls onPause_(false) once, unless the window is hidden or in the background.
void SdlWindow::UpdatePause(Input& input) {
    const bool paused = focusLost_ || minimized_ || hidden_ || background_;
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused) {
        // A finger held while the window goes away never comes up here: cancel it.
        for (const auto& [source, id] : fingers_)
            input.QueueTouchCancel(id);
        // With the table empty, a late move or release of a cancelled finger is ignored; it takes
        // a new press to start again.
        fingers_.clear();
    }
    // Called last, when the cancels are queued and paused_ holds the new state.
    if (onPause_)
        onPause_(paused);
}

}  // namespace qb
