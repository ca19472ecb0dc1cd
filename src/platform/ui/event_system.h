#pragma once
// EventSystem: turns this frame's touches into presses, clicks and drags of interface
// elements.
//
// One per scene, on an object the scene creates before any game component (CreateCanvas does
// it), so that its frame step runs before the game's and the game sees this frame's
// interface state. Only the first live event system acts; any other stays idle.
//
// Each frame, for every touch:
//   began     the topmost raycast target under it (raycast.h) is the pressed element; the
//             nearest Button at or above it is pressed (when interactable), the nearest
//             ScrollView at or above it may take a drag
//   moved     past `dragThreshold` canvas units from where it went down, over a scroll view,
//             the touch becomes a drag: the button is released without a click and the content
//             follows the finger
//   ended     a button still pressed clicks when the topmost element under the finger belongs
//             to the same button; a drag ends and the content coasts
//   cancelled releases everything without a click
// and the mouse wheel turned this frame goes to the nearest ScrollView at or above the
// topmost raycast target under the mouse (none over a bar or a panel outside it).
//
// It also answers the game's questions through Input: "is the pointer over an interface
// element" (any raycast target under it) and "does an interface element hold the selection"
// (a button is pressed, up to and including the frame of its release).

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Engine;
class Button;
class ScrollView;
struct Touch;

class EventSystem : public Component {
public:
    // Runs before a button's on-click list on every click (a click sound, haptics).
    std::function<void(Button&)> onButtonClick;
    float dragThreshold = 20;

    // The event system that acts: the first live, active and enabled one.
    static EventSystem* Current(const Engine& engine);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Pointer {
        int fingerId = 0;
        Vec2 pressedAt;  // screen pixels
        Vec2 lastSeen;
        Ref<Button> button;
        Ref<ScrollView> scroll;
        bool dragging = false;
    };

    void Began(const Touch& touch);
    void Moved(Pointer& pointer, Vec2 position);
    void Ended(Pointer& pointer, Vec2 position);
    void Release(Pointer& pointer);
    Pointer* Find(int fingerId);

    std::vector<Pointer> pointers_;
};

}  // namespace qb
