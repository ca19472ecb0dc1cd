#pragma once
// Input state for one frame: touches, keys, the mouse wheel and whether the pointer is over
// the interface.
//
// Backends (the SDL window, scripted tests) queue raw events at any time; the engine calls
// BeginFrame() once at the start of each frame, which turns the queue into this frame's
// state. Positions are screen pixels with y growing upward. On a desktop the mouse is one
// finger (id 0).
//
// A finger that touches down is reported as Began for exactly one frame; a release queued in
// that same frame is kept for the next one, so every touch is seen down before it is seen up.

#include <functional>
#include <set>
#include <vector>

#include "platform/core/math.h"

namespace qb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Left, Right, Up, Down, Space, Escape, Return, Backspace, F11 };

class Input {
public:
    // --- read by the game, valid for the current frame ---
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    bool KeyReleased(Key key) const { return released_.count(key) != 0; }
    bool KeyPressed(Key key) const { return pressed_.count(key) != 0; }
    bool KeyHeld(Key key) const { return held_.count(key) != 0; }
    // True when the pointer (the latest touch, or the mouse) is over an interface element
    // that takes pointer input.
    bool PointerOverUi() const;
    // True while an interface element holds the selection (a pressed button).
    bool UiHoldsSelection() const { return uiHoldsSelection_; }
    // Where the pointer was last seen, in screen pixels.
    Vec2 PointerPosition() const { return pointer_; }
    // How far the mouse wheel turned this frame, in notches (fractions from smooth wheels and
    // touchpads): y above 0 away from the player, x above 0 to the right. Zero on a frame
    // without a turn.
    Vec2 WheelNotches() const { return wheel_; }
    // Where the mouse was at the frame's last wheel turn, in screen pixels.
    Vec2 WheelPosition() const { return wheelAt_; }

    // --- fed by backends and tests ---
    void QueueTouchDown(int fingerId, Vec2 position);
    void QueueTouchMove(int fingerId, Vec2 position);
    void QueueTouchUp(int fingerId, Vec2 position);
    void QueueTouchCancel(int fingerId);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    void QueueWheel(Vec2 position, Vec2 notches);
    void SetUiHoldsSelection(bool holds) { uiHoldsSelection_ = holds; }
    // The interface layer answers "is this screen point over an element?".
    void SetPointerOverUiTest(std::function<bool(Vec2)> test) { overUiTest_ = std::move(test); }

    // Called by the engine at the start of each frame.
    void BeginFrame();
    // Forget every touch and key (a scene change or a lost window focus).
    void Reset();

private:
    enum class EventKind { Down, Move, Up, Cancel, KeyDown, KeyUp, Wheel };
    struct Event {
        EventKind kind;
        int fingerId = 0;
        Vec2 position;
        Key key = Key::Space;
        Vec2 notches;
    };
    Touch* FindTouch(int fingerId);

    std::vector<Event> queue_;
    std::vector<Touch> touches_;
    std::set<Key> released_, pressed_, held_;
    std::function<bool(Vec2)> overUiTest_;
    Vec2 pointer_;
    Vec2 wheel_, wheelAt_;
    bool uiHoldsSelection_ = false;
};

}  // namespace qb
