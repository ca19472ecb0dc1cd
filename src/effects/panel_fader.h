#pragma once
// PanelFader: fades the opacity of a panel (its CanvasGroup) over time.
//
// FadeCanvas(canvas, startAlpha, endAlpha, duration) is a routine the caller starts: it sets
// startAlpha at once, then at the end of every frame moves the opacity by the elapsed share
// of the duration (up when endAlpha is larger, down otherwise) and, once the duration has
// passed, sets endAlpha and ends. The step is the elapsed share itself, so a fade between 0
// and 1 is linear and any other pair moves at the same rate. A duration of 0 or less sets
// endAlpha at once: nothing is divided by it.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class CanvasGroup;

class PanelFader : public Component {
public:
    static Routine FadeCanvas(Ref<CanvasGroup> canvas, float startAlpha, float endAlpha, float duration);
};

}  // namespace qb
