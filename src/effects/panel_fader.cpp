/*
 * Runs a fade as a routine that rewrites the group's alpha once a frame.
 */
#include "effects/panel_fader.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas_group.h"

namespace qb {

Routine PanelFader::FadeCanvas(Ref<CanvasGroup> canvas, float startAlpha, float endAlpha, float duration) {
    CanvasGroup* group = canvas.get();
    if (group == nullptr)
        co_return;
    if (duration <= 0) {
        group->alpha = endAlpha;
        co_return;
    }
    const Time& time = group->engine().time();
    const float startTime = time.time;
    const float endTime = startTime + duration;
    group->alpha = startAlpha;
    while (true) {
        // The panel may have been destroyed during the wait, so last frame's pointer can't be
        // reused.
        group = canvas.get();
        if (group == nullptr)
            co_return;
        if (time.time > endTime) {
            group->alpha = endAlpha;
            co_return;
        }
        // Fading from 1 to 0 over 2 s, half a second in: share is 0.25 and alpha 0.75.
        const float share = (time.time - startTime) / duration;
        group->alpha = endAlpha < startAlpha ? startAlpha - share : startAlpha + share;
        co_await EndOfFrame();
    }
}

}  // namespace qb
