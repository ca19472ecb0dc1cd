/*
 * Turns the enabled flag and the object's active state into paired OnEnable and OnDisable calls,
 * and ties routines to a token of the component.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace qb {

Engine& Component::engine() const {
    return object_->engine();
}

bool Component::IsActiveAndEnabled() const {
    return !IsDestroyed() && enabled_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsDestroyed())
        return;
    enabled_ = enabled;
    const bool shouldBeLive = enabled && object_->activeInHierarchy();
    if (shouldBeLive && !live_) {
        // Set before the hook runs: if OnEnable calls SetEnabled(false), the nested call finds
        // live_ true and OnDisable still follows.
        live_ = true;
        OnEnable();
    } else if (!shouldBeLive && live_) {
        live_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed())
        return RoutineHandle();
    return engine().routines().Start(std::move(routine), routineOwner_);
}

void Component::StopRoutine(RoutineHandle& handle) {
    // Reset after Stop leaves the caller's handle empty.
    handle.Stop();
    handle.Reset();
}

void Component::StopAllRoutines() {
    // The routines watch routineOwner_; a fresh token orphans them, and the scheduler drops
    // orphans before it resumes anything.
    routineOwner_.Renew();
}

}  // namespace qb
