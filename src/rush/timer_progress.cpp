/*
 * Animates the rush clock's bar by moving the fill amount a step each frame, and lets the fill
 * level choose the picture and the tick sound. Each update replaces the fill in progress. The
 * image's own sprite name is the only record of which look is active, so the three looks have to
 * be distinct strings.
 */
#include "rush/timer_progress.h"

#include "platform/core/engine.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

void TimerProgress::OnEnable() {
    const PreferenceStore& prefs = Prefs();
    const bool stored = prefs.HasKey(Constants::PREFS_REMAINING_TIME_RUSH);
    currentamount =
        stored ? static_cast<float>(prefs.GetInt(Constants::PREFS_REMAINING_TIME_RUSH)) : kFullAmount;
    if (Image* fill = barFill.get())
        fill->fillAmount = currentamount;
}

void TimerProgress::Start() {
    audio = object().GetComponent<AudioSource>();
}

void TimerProgress::UpdateProgress(float amount) {
    routine.Stop();
    routine = StartRoutine(FillRoutine(amount, kFillSeconds));
}

Routine TimerProgress::FillRoutine(float target, float duration) {
    // The old target has to be read before it is overwritten; in the other order `from` would
    // equal `target` and the bar would jump.
    const float from = currentamount;
    currentamount = target;
    // The last step may pass the target by up to one frame's share, as the bar always has.
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        // Time is added before the fill is worked out, so the first step already moves the bar.
        // With frames of 0.04 s the steps land at 40%, 80% and 120% of the way.
        elapsed += engine().time().deltaTime;
        const float fill = from + (elapsed / duration) * (target - from);
        if (Image* image = barFill.get())
            image->fillAmount = fill;
        if (fill <= kWarningFill) {
            SetWarningImage();
        } else if (!Showing(frozenBarImage)) {
            SetDefaultImage();
        }
    }
}

void TimerProgress::SetWarningImage() {
    // A frozen bar keeps its frozen look; the tick starts either way.
    if (Showing(defaultBarImage))
        Show(warningBarImage);
    // This is reached on every step while the bar is low, so the tick is started only when it is
    // silent.
    if (AudioSource* tick = audio.get(); tick != nullptr && !tick->IsPlaying())
        tick->Play();
}

// Replaces any other look, the frozen one included, which is why FillRoutine checks for a frozen
// bar first.
void TimerProgress::SetDefaultImage() {
    if (!Showing(defaultBarImage))
        Show(defaultBarImage);
    StopTick();
}

void TimerProgress::SetFreezeImage() {
    if (!Showing(frozenBarImage))
        Show(frozenBarImage);
}

void TimerProgress::StopTick() {
    if (AudioSource* tick = audio.get(); tick != nullptr && tick->IsPlaying())
        tick->Stop();
}

void TimerProgress::InitColor() {
    if (Image* fill = barFill.get())
        fill->color = color;
}

const std::string& TimerProgress::shownImage() const {
    // Static, so the returned reference stays valid when there is no image.
    static const std::string none;
    const Image* fill = barFill.get();
    return fill != nullptr ? fill->sprite : none;
}

bool TimerProgress::ticking() const {
    const AudioSource* tick = audio.get();
    return tick != nullptr && tick->IsPlaying();
}

void TimerProgress::Show(const std::string& look) {
    if (Image* fill = barFill.get())
        fill->sprite = look;
}

bool TimerProgress::Showing(const std::string& look) const {
    return shownImage() == look;
}

}  // namespace qb
