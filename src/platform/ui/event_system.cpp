#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycast.h"
#include "platform/ui/scroll_view.h"

namespace qb {
namespace {

Button* ButtonAt(const Engine& engine, Vec2 screenPoint) {
    return FindInParents<Button>(RaycastUi(engine, screenPoint).object);
}

}  // namespace

EventSystem* EventSystem::Current(const Engine& engine) {
    return engine.FindObjectOfType<EventSystem>();
}

void EventSystem::OnEnable() {
    // The test looks the event system up on each call, so it never outlives the scene that
    // installed it: with no event system alive, nothing is under the pointer.
    Engine& owner = engine();
    owner.input().SetPointerOverUiTest(
        [&owner](Vec2 point) { return Current(owner) != nullptr && IsPointerOverUi(owner, point); });
}

EventSystem::Pointer* EventSystem::Find(int fingerId) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.fingerId == fingerId; });
    return it == pointers_.end() ? nullptr : &*it;
}

void EventSystem::Began(const Touch& touch) {
    if (Pointer* stale = Find(touch.fingerId))
        Release(*stale);
    std::erase_if(pointers_, [&](const Pointer& p) { return p.fingerId == touch.fingerId; });

    Pointer pointer;
    pointer.fingerId = touch.fingerId;
    pointer.pressedAt = touch.position;
    pointer.lastSeen = touch.position;
    Object* hit = RaycastUi(engine(), touch.position).object;
    pointer.button = FindInParents<Button>(hit);
    pointer.scroll = FindInParents<ScrollView>(hit);
    if (Button* button = pointer.button.get()) {
        if (button->IsInteractable())
            button->SetPressed(true, true);
        else
            pointer.button.Reset();  // it takes the touch, and that is all
    }
    pointers_.push_back(pointer);
}

void EventSystem::Moved(Pointer& pointer, Vec2 position) {
    const float scale = CanvasScale(engine());
    const Vec2 delta = (position - pointer.lastSeen) * (scale > 0 ? 1.0f / scale : 1.0f);
    pointer.lastSeen = position;
    ScrollView* scroll = pointer.scroll.get();
    if (!pointer.dragging && scroll != nullptr && scroll->IsActiveAndEnabled()) {
        const float moved = (position - pointer.pressedAt).Length() / (scale > 0 ? scale : 1.0f);
        if (moved > dragThreshold) {
            pointer.dragging = true;
            if (Button* button = pointer.button.get())
                button->SetPressed(false, false);
            pointer.button.Reset();
            scroll->BeginDrag();
            return;  // the content follows from here on, not from where the finger went down
        }
    }
    if (pointer.dragging && scroll != nullptr) {
        scroll->DragBy(delta);
        return;
    }
    if (Button* button = pointer.button.get())
        button->SetPressed(true, ButtonAt(engine(), position) == button);
}

void EventSystem::Ended(Pointer& pointer, Vec2 position) {
    Moved(pointer, position);
    Button* button = pointer.button.get();
    const bool click = button != nullptr && !pointer.dragging && button->IsInteractable() &&
                       ButtonAt(engine(), position) == button;
    Release(pointer);
    if (!click)
        return;
    if (onButtonClick)
        onButtonClick(*button);
    button->Click();
}

void EventSystem::Release(Pointer& pointer) {
    if (Button* button = pointer.button.get())
        button->SetPressed(false, false);
    if (ScrollView* scroll = pointer.scroll.get(); scroll != nullptr && pointer.dragging)
        scroll->EndDrag();
    pointer.button.Reset();
    pointer.dragging = false;
}

void EventSystem::Update() {
    if (Current(engine()) != this)
        return;
    Input& input = engine().input();
    const std::vector<Touch> touches = input.Touches();

    // Fingers that vanished without an end (the input was reset) let go of what they held.
    for (Pointer& pointer : pointers_) {
        const bool present = std::any_of(touches.begin(), touches.end(),
                                         [&](const Touch& t) { return t.fingerId == pointer.fingerId; });
        if (!present)
            Release(pointer);
    }
    std::erase_if(pointers_, [&](const Pointer& p) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == p.fingerId; });
    });

    // A button released in this frame still holds the selection until the frame is over, so
    // the game does not take the end of a tap on a button for the end of a swipe.
    bool heldAtFrameStart = false;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Began(touch);
            continue;
        }
        Pointer* pointer = Find(touch.fingerId);
        if (pointer == nullptr)
            continue;
        heldAtFrameStart = heldAtFrameStart || pointer->button.get() != nullptr;
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)
            Moved(*pointer, touch.position);
        else if (touch.phase == TouchPhase::Ended)
            Ended(*pointer, touch.position);
        else
            Release(*pointer);
    }
    const bool holding = std::any_of(pointers_.begin(), pointers_.end(),
                                     [](const Pointer& p) { return p.button.get() != nullptr; });
    input.SetUiHoldsSelection(holding || heldAtFrameStart);

    if (const Vec2 notches = input.WheelNotches(); notches.x != 0 || notches.y != 0) {
        ScrollView* scroll = FindInParents<ScrollView>(RaycastUi(engine(), input.WheelPosition()).object);
        if (scroll != nullptr && scroll->IsActiveAndEnabled())
            scroll->Wheel(notches);
    }
}

}  // namespace qb
