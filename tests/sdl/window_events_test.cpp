// The window's event pump on SDL's dummy video driver: mouse and touches become fingers with
// small ids and y-up pixel positions, keys reach Input, focus changes are reported once as
// pauses (cancelling held fingers), and closing asks to quit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/sdl_window.h"

namespace qb::test {
namespace {

// Feeds hand-built SDL events to a hidden 540 x 960 window. Their effect on input_ is read after
// the next BeginFrame, while pauses and quit requests are read without one.
class WindowEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the variable when video starts, so it has to be set before Create; the 1
        // replaces any driver already named in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window_ = SdlWindow::Create({.width = 540, .height = 960, .hidden = true}, &error);
        ASSERT_NE(window_, nullptr) << error;
        window_->SetPauseHandler([this](bool paused) { pauses_.push_back(paused); });
    }

    void Send(const SDL_Event& event) { window_->HandleEvent(event, input_); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: a motion has a mask of held buttons where a press or release names
        // one button, so each kind fills its own member.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT;
        }
        Send(e);
    }
    // x and y are fractions of the window, from 0 to 1 with y down, as SDL reports touches. The id
    // can be any number, since the window maps it to a small one.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        Send(e);
    }
    void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window_->handle());
        e.window.event = static_cast<Uint8>(what);
        Send(e);
    }
    void KeyEvent(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        Send(e);
    }
    // Null when the current frame has no touch with that id. Looking up by id keeps the tests free
    // of the order of Touches().
    const Touch* TouchOf(int fingerId) const {
        for (const Touch& t : input_.Touches()) {
            if (t.fingerId == fingerId)
                return &t;
        }
        return nullptr;
    }

    std::unique_ptr<SdlWindow> window_;
    Input input_;
    // One entry per call of the pause handler, in order, so a repeated report would show as an
    // extra element.
    std::vector<bool> pauses_;
};

// Opening the window points Xlib at an empty Compose table only while the display opens: the
// variable is as it was afterwards (a table the player named is never touched), and the
// window takes no typed text.
TEST(WindowStartTest, OpeningLeavesTheComposeVariableAsItWasAndTakesNoTypedText) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Null stands for a variable that was not set. It is unset explicitly below, so this case does
    // not depend on the environment the test runs in.
    for (const char* before : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
        if (before != nullptr)
            setenv("XCOMPOSEFILE", before, 1);
        else
            unsetenv("XCOMPOSEFILE");
        std::string error;
        auto window = SdlWindow::Create({.width = 540, .height = 960, .hidden = true}, &error);
        ASSERT_NE(window, nullptr) << error;
        const char* after = std::getenv("XCOMPOSEFILE");
        if (before != nullptr) {
            ASSERT_NE(after, nullptr);
            EXPECT_STREQ(after, before);
        } else {
            EXPECT_EQ(after, nullptr) << after;
        }
        EXPECT_FALSE(SDL_IsTextInputActive());
    }
    unsetenv("XCOMPOSEFILE");
}

TEST_F(WindowEventTest, MouseIsFingerZeroInYUpPixels) {
    EXPECT_EQ(window_->ScreenSize(), (Vec2{540, 960}));
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    input_.BeginFrame();
    ASSERT_EQ(input_.TouchCount(), 1);
    EXPECT_EQ(input_.Touches()[0].fingerId, 0);
    EXPECT_EQ(input_.Touches()[0].phase, TouchPhase::Began);
    // The window is 960 high, so y 200 from the top is 960 - 200 = 760 from the bottom.
    EXPECT_EQ(input_.Touches()[0].position, (Vec2{100, 760}));

    Mouse(SDL_MOUSEMOTION, 120, 260);
    input_.BeginFrame();
    EXPECT_EQ(input_.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input_.Touches()[0].position, (Vec2{120, 700}));

    Mouse(SDL_MOUSEBUTTONUP, 130, 300);
    input_.BeginFrame();
    EXPECT_EQ(input_.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input_.Touches()[0].position, (Vec2{130, 660}));

    Mouse(SDL_MOUSEMOTION, 10, 10);  // no button held: not a touch
    input_.BeginFrame();
    input_.BeginFrame();
    EXPECT_EQ(input_.TouchCount(), 0);
}

TEST_F(WindowEventTest, TouchesTakeTheSmallestFreeId) {
    // Ids follow the order of arrival, not SDL's numbers: 9001 becomes 0 and 42 becomes 1. The
    // first lands at x 0.5 * 540 = 270 and y 960 - 0.25 * 960 = 720.
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f);
    input_.BeginFrame();
    ASSERT_NE(TouchOf(0), nullptr);
    ASSERT_NE(TouchOf(1), nullptr);
    EXPECT_EQ(TouchOf(0)->position, (Vec2{270, 720}));
    // 0.1f and 0.9f have no exact binary form, so these two are compared with a tolerance.
    EXPECT_NEAR(TouchOf(1)->position.x, 54, 1e-3);
    EXPECT_NEAR(TouchOf(1)->position.y, 96, 1e-3);

    Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
    // One frame reports the lift; the second is past it, so the id can be handed out again.
    input_.BeginFrame();
    input_.BeginFrame();
    // Finger 0 is free again: the mouse takes it; the next touch takes 2.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    input_.BeginFrame();
    EXPECT_NE(TouchOf(0), nullptr);
    EXPECT_NE(TouchOf(1), nullptr);
    EXPECT_NE(TouchOf(2), nullptr);
}

TEST_F(WindowEventTest, KeysReachInput) {
    const std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},     {SDLK_SPACE, Key::Space},         {SDLK_ESCAPE, Key::Escape},
        {SDLK_RETURN, Key::Return}, {SDLK_BACKSPACE, Key::Backspace},
    };
    for (const auto& [code, key] : keys) {
        KeyEvent(SDL_KEYDOWN, code);
        // Both events arrive before the frame begins, so a tap shorter than a frame must still
        // count as a release.
        KeyEvent(SDL_KEYUP, code);
        input_.BeginFrame();
        EXPECT_TRUE(input_.KeyReleased(key)) << code;
    }
}

TEST_F(WindowEventTest, TheWheelReachesInputAsNotchesWhereTheMouseIs) {
    const struct {
        float x, y;  // preciseX, preciseY
        Uint32 direction;
        Uint32 which;
        Vec2 notches;
    } turns[] = {
        {0, 1, SDL_MOUSEWHEEL_NORMAL, 0, {0, 1}},
        {0, -2.5f, SDL_MOUSEWHEEL_NORMAL, 0, {0, -2.5f}},
        {1, 0, SDL_MOUSEWHEEL_NORMAL, 0, {1, 0}},
        {0.5f, 1, SDL_MOUSEWHEEL_FLIPPED, 0, {-0.5f, -1}},         // "natural scrolling": the turn itself
        {0, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID, {0, 0}},  // a touch posing as the mouse
    };
    for (const auto& turn : turns) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = turn.which;
        e.wheel.preciseX = turn.x, e.wheel.preciseY = turn.y;
        // The whole-number fields cut the fraction off, -2.5 to -2 and 0.5 to 0, so the expected
        // fractions can only come from the precise ones.
        e.wheel.x = static_cast<Sint32>(turn.x), e.wheel.y = static_cast<Sint32>(turn.y);
        e.wheel.direction = turn.direction;
        e.wheel.mouseX = 100, e.wheel.mouseY = 200;
        Send(e);
        input_.BeginFrame();
        EXPECT_EQ(input_.WheelNotches(), turn.notches) << turn.x << ", " << turn.y;
        if (turn.notches != Vec2{}) {
            EXPECT_EQ(input_.WheelPosition(), (Vec2{100, 760}));
        }
        EXPECT_EQ(input_.TouchCount(), 0);
    }
    // Nothing turned: the next frame reads zero.
    input_.BeginFrame();
    EXPECT_EQ(input_.WheelNotches(), (Vec2{}));
}

TEST_F(WindowEventTest, FocusChangesArePausesReportedOnce) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    input_.BeginFrame();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    input_.BeginFrame();
    ASSERT_EQ(input_.TouchCount(), 1);
    EXPECT_EQ(input_.Touches()[0].phase, TouchPhase::Canceled)
        << "a finger held when focus goes is cancelled";
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Send(background);
    // Losing focus has already paused the window, so minimizing it adds no entry; regaining focus
    // adds false and entering the background adds true.
    EXPECT_EQ(pauses_, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(window_->Paused());

    Mouse(SDL_MOUSEBUTTONUP, 100, 100);  // the release of the cancelled press is ignored
    input_.BeginFrame();
    input_.BeginFrame();
    EXPECT_EQ(input_.TouchCount(), 0);
}

TEST_F(WindowEventTest, ClosingAsksToQuit) {
    EXPECT_FALSE(window_->QuitRequested());
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(window_->QuitRequested());

    // The first window has already been asked to quit, so a fresh one is needed to show what
    // SDL_QUIT does. This event goes through SDL's own queue, which PumpEvents reads, instead of
    // straight to HandleEvent.
    auto other = SdlWindow::Create({.hidden = true});
    ASSERT_NE(other, nullptr);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    other->PumpEvents(input_);
    EXPECT_TRUE(other->QuitRequested());
}

TEST_F(WindowEventTest, LetterboxFollowsTheWindowSize) {
    SDL_SetWindowSize(window_->handle(), 1000, 1000);
    SDL_PumpEvents();
    // The checks use the reported size, not the 1000 asked for. At 1000 x 1000 the height limits
    // the scale: 1000 / 1920 is about 0.52, so the 1080 wide canvas becomes 562.5 and each side
    // bar 218.75.
    const Letterbox box = window_->CanvasLetterbox();
    EXPECT_EQ(box.target, window_->ScreenSize());
    EXPECT_FLOAT_EQ(box.scale, window_->ScreenSize().y / 1920);
    EXPECT_NEAR(box.origin.x * 2 + box.size.x, window_->ScreenSize().x, 1e-3);
}

}  // namespace
}  // namespace qb::test
