/*
 * Fades an object's canvas group in each time it is enabled, blocking touches until the fade is
 * over. OnEnable resets the clock and Update advances it.
 */
#include "effects/fade_in_when_shown.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/canvas_group.h"

namespace qb {

void FadeInWhenShown::OnCreate() {
    CanvasGroup* group = object().GetComponent<CanvasGroup>();
    group_ = group != nullptr ? group : &object().AddComponent<CanvasGroup>();
}

void FadeInWhenShown::OnEnable() {
    elapsed_ = 0;
    // A duration of zero or less shows the object at once.
    if (seconds > 0)
        Show(0, false);
    else
        Show(1, true);
}

void FadeInWhenShown::Update() {
    if (Settled())
        return;
    elapsed_ += engine().time().deltaTime;
    // Checked again after adding the frame's time, so the finishing frame itself shows full
    // opacity and turns touches on.
    if (Settled())
        Show(1, true);
    else
        Show(std::clamp(elapsed_ / seconds, 0.0f, 1.0f), false);
}

void FadeInWhenShown::Show(float opacity, bool takesTouches) {
    if (CanvasGroup* group = group_.get()) {
        group->alpha = opacity;
        group->blocksRaycasts = takesTouches;
    }
}

}  // namespace qb
