/*
 * Drives the fill of a bar image, either at once when enabled or through a short per-frame routine
 * that UpdateProgress restarts for each new amount.
 */
#include "progress/level_progress_bar.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

void LevelProgressBar::OnEnable() {
    PreferenceStore& prefs = Prefs();
    currentamount = prefs.HasKey(Constants::PREFS_REMAINING_TIME_RUSH)
                        ? static_cast<float>(prefs.GetInt(Constants::PREFS_REMAINING_TIME_RUSH))
                        : 10.0f;
    SetFill(currentamount);
}

void LevelProgressBar::UpdateProgress(float amount) {
    // Two running routines would both write the fill, so the old one ends first.
    routine.Stop();
    routine = StartRoutine(FillTo(amount, kFillSeconds));
}

void LevelProgressBar::InitColor() {
    if (Image* fill = bar_fill.get())
        fill->color = color;
}

Routine LevelProgressBar::FillTo(float target, float duration) {
    // The start is read before `currentamount` takes the target. Going from 0.8 to 0.6, the
    // difference is -0.2, and halfway through the fill is 0.7.
    const float start = currentamount;
    const float difference = target - start;
    currentamount = target;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine().time().deltaTime;
        SetFill(start + (elapsed / duration) * difference);
        co_await NextFrame();
    }
}

void LevelProgressBar::SetFill(float amount) {
    if (Image* fill = bar_fill.get())
        fill->fillAmount = amount;
}

}  // namespace qb
