#include "platform/sdl/sdl_window.h"

#include <limits>
#include <optional>

#include "platform/core/log.h"

namespace qb {
namespace {

constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();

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

std::unique_ptr<SdlWindow> SdlWindow::Create(const Options& options, std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<SdlWindow> {
        if (error != nullptr)
            *error = why;
        else
            Log::Error(why);
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("Cannot open a window: the video system did not start: ") + SDL_GetError());
    // The mouse is our finger 0 already; touches must not come back as mouse clicks too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window == nullptr) {
        const std::string why = std::string("Cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    SDL_SetWindowMinimumSize(window, 180, 320);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindow::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::WindowPointToScreen(float x, float y) const {
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    const Vec2 pixels = ScreenSize();
    const float sx = pointsW > 0 ? pixels.x / static_cast<float>(pointsW) : 1;
    const float sy = pointsH > 0 ? pixels.y / static_cast<float>(pointsH) : 1;
    return {x * sx, pixels.y - y * sy};
}

void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// --- fingers ---

int SdlWindow::TakeFingerId(int64_t source) {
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
}

void SdlWindow::HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == SDL_GetWindowID(window_))
                HandleWindowEvent(event.window, input);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            ReportPause(true, input);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            ReportPause(false, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                FingerIdOf(kMouse) < 0) {
                input.QueueTouchDown(TakeFingerId(kMouse),
                                     WindowPointToScreen(static_cast<float>(event.button.x),
                                                         static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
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
                ReleaseFinger(kMouse);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;
            const Vec2 size = ScreenSize();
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
            if (event.key.repeat != 0)
                break;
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

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, Input& input) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            ReportPause(true, input);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            ReportPause(false, input);
            break;
        default:
            break;
    }
}

void SdlWindow::ReportPause(bool paused, Input& input) {
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused) {
        // A finger held while the window goes away never comes up here: cancel it.
        for (const auto& [source, id] : fingers_)
            input.QueueTouchCancel(id);
        fingers_.clear();
    }
    if (onPause_)
        onPause_(paused);
}

}  // namespace qb
