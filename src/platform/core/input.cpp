/*
 * Turns queued touch, key and wheel events into the state one frame sees. The Queue functions only
 * append; BeginFrame ages the touches, clears last frame's key and wheel results, then applies the
 * queue in order. A finger's event that would hide a phase from the frame is put back for the next
 * one, so a quick tap still shows both its beginning and its end.
 */
#include "platform/core/input.h"

#include <algorithm>

namespace qb {

bool Input::PointerOverUi() const {
    // With no test installed, the pointer counts as not over the UI.
    return overUiTest_ && overUiTest_(pointer_);
}

void Input::QueueTouchDown(int fingerId, Vec2 position) {
    queue_.push_back({EventKind::Down, fingerId, position});
}
void Input::QueueTouchMove(int fingerId, Vec2 position) {
    queue_.push_back({EventKind::Move, fingerId, position});
}
void Input::QueueTouchUp(int fingerId, Vec2 position) {
    queue_.push_back({EventKind::Up, fingerId, position});
}
void Input::QueueTouchCancel(int fingerId) {
    queue_.push_back({EventKind::Cancel, fingerId, {}});
}
void Input::QueueKeyDown(Key key) {
    queue_.push_back({EventKind::KeyDown, 0, {}, key});
}
void Input::QueueKeyUp(Key key) {
    queue_.push_back({EventKind::KeyUp, 0, {}, key});
}
void Input::QueueWheel(Vec2 position, Vec2 notches) {
    // Key::Space only fills the slot before notches; the wheel case doesn't read it.
    queue_.push_back({EventKind::Wheel, 0, position, Key::Space, notches});
}

// The pointer is good only until touches_ next changes size.
Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the others rest until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_)
        touch.phase = TouchPhase::Stationary;
    // held_ is not cleared here: a key stays held until its KeyUp arrives.
    released_.clear();
    pressed_.clear();
    wheel_ = {};

    std::vector<Event> later;
    for (const Event& event : queue_) {
        Touch* touch = FindTouch(event.fingerId);
        // Once one event of a finger waits for the next frame, all its later ones do too.
        const bool fingerDeferred = std::any_of(later.begin(), later.end(), [&](const Event& e) {
            return e.kind != EventKind::KeyDown && e.kind != EventKind::KeyUp && e.kind != EventKind::Wheel &&
                   e.fingerId == event.fingerId;
        });
        switch (event.kind) {
            case EventKind::Down:
                // Down, Up, Down of one finger queued together take three frames: Began, then
                // Ended, then Began again. A Down for a finger that is already resting is dropped.
                if (fingerDeferred || (touch != nullptr && touch->phase != TouchPhase::Stationary)) {
                    later.push_back(event);
                } else if (touch == nullptr) {
                    touches_.push_back({event.fingerId, event.position, TouchPhase::Began});
                    pointer_ = event.position;
                }
                break;
            case EventKind::Move:
            case EventKind::Up:
            case EventKind::Cancel:
                if (touch == nullptr)
                    break;  // a finger we never saw go down
                if (fingerDeferred || (touch->phase == TouchPhase::Began && event.kind != EventKind::Move)) {
                    later.push_back(event);
                    break;
                }
                // A cancel carries no position, so the touch stays where it was.
                if (event.kind != EventKind::Cancel) {
                    touch->position = event.position;
                    pointer_ = event.position;
                }
                if (event.kind == EventKind::Up)
                    touch->phase = TouchPhase::Ended;
                if (event.kind == EventKind::Cancel)
                    touch->phase = TouchPhase::Canceled;
                // A touch that began this frame keeps Began even when it moves at once; only its
                // position changes.
                if (event.kind == EventKind::Move && touch->phase == TouchPhase::Stationary) {
                    touch->phase = TouchPhase::Moved;
                }
                break;
            case EventKind::KeyDown:
                // Keys aren't deferred: one pressed and released within a frame is in both
                // pressed_ and released_, but not in held_.
                pressed_.insert(event.key);
                held_.insert(event.key);
                break;
            case EventKind::KeyUp:
                released_.insert(event.key);
                held_.erase(event.key);
                break;
            case EventKind::Wheel:
                // Events add up: 1 notch and then 2 read as 3, at the last event's position.
                wheel_ = wheel_ + event.notches;
                wheelAt_ = event.position;
                break;
        }
    }
    queue_ = std::move(later);
}

// A finger still down across a reset is forgotten, so its later moves and release are ignored
// until it goes down again.
void Input::Reset() {
    queue_.clear();
    touches_.clear();
    released_.clear();
    pressed_.clear();
    held_.clear();
    wheel_ = {};
    uiHoldsSelection_ = false;
}

}  // namespace qb
