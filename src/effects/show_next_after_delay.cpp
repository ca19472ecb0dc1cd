/*
 * Hides a button on enable and runs one cancellable routine to bring it back.
 */
#include "effects/show_next_after_delay.h"

#include "platform/core/object.h"

namespace qb {

void ShowNextAfterDelay::OnEnable() {
    if (Object* next = NextButton.get())
        next->SetActive(false);
    // A wait left running would reveal the button too early.
    wait_.Stop();
    wait_ = StartRoutine(RevealLater());
}

void ShowNextAfterDelay::OnDisable() {
    wait_.Stop();
}

Routine ShowNextAfterDelay::RevealLater() {
    co_await Wait(kDelaySeconds);
    if (Object* next = NextButton.get())
        next->SetActive(true);
}

}  // namespace qb
