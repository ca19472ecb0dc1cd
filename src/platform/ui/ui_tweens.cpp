/*
 * Animates component values by giving the core tweens a getter and a setter, tied to the
 * component's object.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace qb {

// The accessors hold weak handles: the tween dies with the object, but a component destroyed
// alone must not be touched either.
Tween TweenFade(CanvasGroup& group, float to, float duration) {
    // Captured by value, so each lambda owns a handle that outlives this call.
    Ref<CanvasGroup> target(&group);
    return TweenFloat(
        group.object(), [target] { return target ? target->alpha : 0.0f; },
        [target](float alpha) {
            if (target)
                target->alpha = alpha;
        },
        to, duration);
}

Tween TweenColor(Graphic& graphic, Color to, float duration) {
    Ref<Graphic> target(&graphic);
    // Picks the core overload taking an object and accessors, so this is not recursion.
    return TweenColor(
        graphic.object(), [target] { return target ? target->color : Color::Clear(); },
        [target](Color color) {
            if (target)
                target->color = color;
        },
        to, duration);
}

// Writes alpha alone, leaving red, green and blue to others. A TweenColor on the same graphic
// writes alpha too, so the two would compete.
Tween TweenAlpha(Graphic& graphic, float to, float duration) {
    Ref<Graphic> target(&graphic);
    return TweenFloat(
        graphic.object(), [target] { return target ? target->color.a : 0.0f; },
        [target](float alpha) {
            if (target)
                target->color.a = alpha;
        },
        to, duration);
}

}  // namespace qb
