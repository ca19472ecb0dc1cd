#pragma once
// ScrollView: a viewport that shows part of a larger content and lets a finger drag it.
//
// The component goes on the viewport object; `content` is a child of it, usually holding a
// layout group. The viewport clips what is drawn and what can be touched to its rectangle.
// A touch that starts on an element inside the viewport and moves further than the event
// system's drag threshold drags the content on the enabled axes (a button it started on is
// released without a click); let go, the content keeps its speed and slows down (`inertia`,
// `decelerationRate`: the fraction of speed left after one second). With the Clamped movement
// the content never leaves its range: along each axis, the content's edges stay outside the
// viewport's (a content smaller than the viewport stays centred). Unrestricted moves freely.
//
// The mouse wheel turned over it moves the content `wheelStep` canvas units a notch on the
// enabled axes (a view that scrolls only sideways takes the usual up-and-down wheel too),
// at once and within the same range, and stops a glide.
//
// Touches reach the scroll view through the raycast targets inside it: give the viewport an
// Image (a transparent one will do) so that empty areas can be dragged too.
//
// Normalized positions follow the usual convention: vertical 0 shows the bottom, 1 the top;
// horizontal 0 shows the left edge, 1 the right.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Object;

class ScrollView : public Component {
public:
    enum class Movement { Clamped, Unrestricted };

    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Clamped;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float wheelStep = 150;
    Vec2 velocity;  // of the content, in the viewport's units per second

    // Moves the content at once so that the item's centre is in the middle of the viewport
    // (along the enabled axes), clamped to the range unless the movement is Unrestricted.
    // Lays out the content's layout groups first, so freshly built lists centre correctly.
    void CenterOn(const Object& item);

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);

    // --- for the event system ---
    void BeginDrag();
    void DragBy(Vec2 canvasDelta);
    void EndDrag();
    bool Dragging() const { return dragging_; }
    // Notches as Input gives them: y above 0 shows more of what is above, x of what is right.
    void Wheel(Vec2 notches);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Half of the range of the content's local position on each axis (0 when it fits).
    Vec2 HalfRange() const;
    Vec2 ViewportScale() const;
    void Clamp();

    bool dragging_ = false;
    Vec2 dragSinceLastFrame_;
};

}  // namespace qb
