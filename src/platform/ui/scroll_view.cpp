/*
 * Scrolls by moving the content's local position inside the viewport. Drags, the wheel, jumps and
 * glides all write that position and then call Clamp, which holds it to HalfRange and stops motion
 * at an edge. While a drag lasts, Update turns the collected steps into `velocity`; after EndDrag
 * the same field drives the glide.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/layout_group.h"

namespace qb {

// A zero scale is replaced by 1 because callers divide by the result. The sign is kept, so a
// mirrored viewport still converts directions correctly.
Vec2 ScrollView::ViewportScale() const {
    const Vec3 scale = object().WorldScale();
    return {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y};
}

// Content 1000 tall in a viewport 400 tall gives (1000 - 400) / 2 = 300, so local y may run from
// -300 to 300. Content that fits gives 0, which pins it to the centre.
Vec2 ScrollView::HalfRange() const {
    const Object* inner = content.get();
    if (inner == nullptr)
        return {};
    // Content size in the viewport's own units (before the viewport's scale).
    const Vec3 contentScale = inner->localScale;
    const float width = inner->size.x * std::fabs(contentScale.x);
    const float height = inner->size.y * std::fabs(contentScale.y);
    return {std::max(0.0f, (width - object().size.x) * 0.5f),
            std::max(0.0f, (height - object().size.y) * 0.5f)};
}

// HalfRange is never negative, so the lower bound passed to std::clamp cannot exceed the upper
// one.
void ScrollView::Clamp() {
    Object* inner = content.get();
    if (inner == nullptr || movement == Movement::Unrestricted)
        return;
    const Vec2 half = HalfRange();
    Vec3& position = inner->localPosition;
    const float x = std::clamp(position.x, -half.x, half.x);
    const float y = std::clamp(position.y, -half.y, half.y);
    // Only the axis that was cut back loses its speed; a diagonal glide goes on along the other.
    if (x != position.x)
        velocity.x = 0;
    if (y != position.y)
        velocity.y = 0;
    position.x = x;
    position.y = y;
}

void ScrollView::CenterOn(const Object& item) {
    Object* inner = content.get();
    if (inner == nullptr)
        return;
    // Layout has to run before the item's position is read, or the offset would come from stale
    // places.
    LayoutTree(*inner);
    const Vec2 offset = item.WorldPosition().xy() - object().WorldPosition().xy();
    // The offset is in world units and the content moves in the viewport's own: an item 200 above
    // the centre at scale 2 lowers the content by 100.
    const Vec2 scale = ViewportScale();
    if (horizontal)
        inner->localPosition.x -= offset.x / scale.x;
    if (vertical)
        inner->localPosition.y -= offset.y / scale.y;
    velocity = {};
    Clamp();
}

namespace {
// Position along one axis for a normalized position: 0 puts the low edge (left, bottom) in view.
float FromNormalized(float normalized, float half) {
    // With half = 300, 0 gives 300 (content raised, its bottom in view), 0.5 gives 0 and 1 gives
    // -300.
    return (0.5f - normalized) * 2 * half;
}
// Inverse of FromNormalized. Content that fits has no range to divide by and reports 0.
float ToNormalized(float position, float half) {
    return half > 0 ? 0.5f - position / (2 * half) : 0;
}
}  // namespace

float ScrollView::VerticalNormalizedPosition() const {
    const Object* inner = content.get();
    return inner == nullptr ? 0 : ToNormalized(inner->localPosition.y, HalfRange().y);
}
// Values outside 0 to 1 are cut back by Clamp unless the movement is Unrestricted. Unlike
// CenterOn, this runs no layout, so the range comes from the content's current size.
void ScrollView::SetVerticalNormalizedPosition(float position) {
    if (Object* inner = content.get())
        inner->localPosition.y = FromNormalized(position, HalfRange().y);
    velocity.y = 0;
    Clamp();
}
float ScrollView::HorizontalNormalizedPosition() const {
    const Object* inner = content.get();
    return inner == nullptr ? 0 : ToNormalized(inner->localPosition.x, HalfRange().x);
}
void ScrollView::SetHorizontalNormalizedPosition(float position) {
    if (Object* inner = content.get())
        inner->localPosition.x = FromNormalized(position, HalfRange().x);
    velocity.x = 0;
    Clamp();
}

// Clearing the velocity catches a gliding content under the finger.
void ScrollView::BeginDrag() {
    dragging_ = true;
    velocity = {};
    dragSinceLastFrame_ = {};
}

void ScrollView::DragBy(Vec2 canvasDelta) {
    Object* inner = content.get();
    if (!dragging_ || inner == nullptr)
        return;
    const Vec2 scale = ViewportScale();
    const Vec2 step{horizontal ? canvasDelta.x / scale.x : 0, vertical ? canvasDelta.y / scale.y : 0};
    inner->localPosition.x += step.x;
    inner->localPosition.y += step.y;
    // Several moves can arrive between two frames, so they add up until Update consumes them. The
    // step is counted before clamping and so follows the finger, not the content.
    dragSinceLastFrame_ = dragSinceLastFrame_ + step;
    Clamp();
}

void ScrollView::EndDrag() {
    dragging_ = false;
}

// Ignored during a drag, so the wheel and the finger don't both move the content. At scale 1 a
// notch of y = -1 raises it by `wheelStep`, showing what is below.
void ScrollView::Wheel(Vec2 notches) {
    Object* inner = content.get();
    if (inner == nullptr || dragging_)
        return;
    if (horizontal && !vertical && notches.x == 0)
        notches.x = -notches.y;  // wheel down moves a sideways list on, as it moves a page down
    const Vec2 scale = ViewportScale();
    if (horizontal)
        inner->localPosition.x -= notches.x * wheelStep / scale.x;
    if (vertical)
        inner->localPosition.y -= notches.y * wheelStep / scale.y;
    velocity = {};
    Clamp();
}

void ScrollView::Update() {
    Object* inner = content.get();
    // Unscaled time keeps scrolling independent of the game's time scale. The check below also
    // protects the division by dt.
    const float dt = engine().time().unscaledDeltaTime;
    if (inner == nullptr || dt <= 0)
        return;
    if (dragging_) {
        // The speed of the finger, smoothed over a few frames, becomes the throw speed.
        const Vec2 now = dragSinceLastFrame_ * (1.0f / dt);
        // The blend is about 0.17 a frame at 60 frames a second, capped at 1 so that a frame
        // longer than 0.1 s can't overshoot. A finger held still feeds in zeros, so the throw
        // fades before release.
        velocity = velocity + (now - velocity) * std::min(1.0f, dt * 10);
        dragSinceLastFrame_ = {};
        return;
    }
    if (!inertia) {
        velocity = {};
        return;
    }
    if (velocity.x == 0 && velocity.y == 0)
        return;
    // Raising the rate to dt makes the slowdown independent of frame rate: 0.135 leaves 13.5%
    // after a second, in 30 steps or 60.
    velocity = velocity * std::pow(decelerationRate, dt);
    // The decay alone would creep on towards zero, so speeds under one unit a second end the
    // glide.
    if (velocity.Length() < 1)
        velocity = {};
    inner->localPosition.x += velocity.x * dt;
    inner->localPosition.y += velocity.y * dt;
    Clamp();
}

// DragBy then ignores further moves until a new BeginDrag.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = {};
}

}  // namespace qb
