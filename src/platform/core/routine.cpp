/*
 * Runs coroutines in steps spread over frames. Start ties a coroutine frame to a shared
 * RoutineState and runs it to its first suspension; there WaitAwaiter records what the routine
 * waits for, and ResumeDue or ResumeEndOfFrame later checks that record and calls Resume. The
 * scheduler's list keeps the state alive, while handles refer to it weakly. A frame must not be
 * destroyed while it executes, so the resuming flag puts off a stop until the routine suspends.
 */
#include "platform/core/routine.h"

#include <exception>
#include <string>

#include "platform/core/log.h"

namespace qb {

RoutineState::~RoutineState() {
    DestroyFrame();
}

// Can be called repeatedly: the handle is cleared after the first destroy, and Wake::Done tells
// Prune to drop the entry.
void RoutineState::DestroyFrame() {
    if (handle) {
        handle.destroy();
    }
    handle = {};
    wake = Wake::Done;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception being handled so that its type can be told apart; returning
        // normally afterwards lets the coroutine reach its final suspend point.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("a routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("a routine stopped on an unknown exception");
    }
}

bool RoutineHandle::Running() const {
    auto state = state_.lock();
    return state && !state->stopped && state->wake != RoutineState::Wake::Done && !state->owner.expired();
}

void RoutineHandle::Stop() {
    auto state = state_.lock();
    if (!state)
        return;
    state->stopped = true;
    // A routine stopping itself is still on the stack; its frame goes once it suspends.
    if (!state->resuming)
        state->DestroyFrame();
}

void WaitAwaiter::await_suspend(Routine::Handle handle) {
    RoutineState& state = *handle.promise().state;
    const Time& time = state.scheduler->time();
    state.wake = kind;
    state.suspendedFrame = time.frameCount;
    if (kind == RoutineState::Wake::Seconds)
        state.wakeAt = time.time + seconds;
    if (kind == RoutineState::Wake::Realtime)
        state.wakeAt = time.unscaledTime + seconds;
    // Takes ownership of the predicate; for the other kinds the pointer is null and this leaves
    // until empty.
    state.until.reset(until);
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Lifetime& owner) {
    auto state = std::make_shared<RoutineState>();
    Routine::Handle handle = routine.Release();
    if (!handle)
        return RoutineHandle();
    // Set before the first Resume, because await_suspend reaches the state through the promise.
    handle.promise().state = state.get();
    state->handle = handle;
    state->owner = owner.Watch();
    state->scheduler = this;
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.wake = RoutineState::Wake::Running;
    // Must come before resume(): the next co_await may store a new predicate, which a later reset
    // would delete.
    state.until.reset();
    state.resuming = true;
    state.handle.resume();
    state.resuming = false;
    if (state.stopped || state.handle.done())
        state.DestroyFrame();
}

void RoutineScheduler::ResumeDue() {
    Prune();
    // Routines started while this phase runs wait for a later frame.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        // The copy keeps the state alive if a predicate shrinks the list, for instance through
        // StopAll.
        std::shared_ptr<RoutineState> state = routines_[i];
        // A NextFrame() wait begun in frame 10 is passed over while frameCount is 10 and resumes
        // at 11.
        if (state->stopped || state->owner.expired() || state->suspendedFrame >= time_.frameCount)
            continue;
        bool due = false;
        switch (state->wake) {
            case RoutineState::Wake::Seconds:
                due = time_.time >= state->wakeAt;
                break;
            case RoutineState::Wake::Realtime:
                due = time_.unscaledTime >= state->wakeAt;
                break;
            case RoutineState::Wake::NextFrame:
                due = true;
                break;
            case RoutineState::Wake::Until:
                due = !state->until || (*state->until)();
                break;
            default:
                break;
        }
        // The predicate may have destroyed the owner.
        if (due && !state->owner.expired() && !state->stopped)
            Resume(*state);
    }
    Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> state = routines_[i];
        // Nothing compares suspendedFrame here, so a routine that began waiting earlier in this
        // frame resumes in it.
        if (state->wake == RoutineState::Wake::EndOfFrame && !state->stopped && !state->owner.expired()) {
            Resume(*state);
        }
    }
    Prune();
}

void RoutineScheduler::Prune() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& state) {
        if (state->resuming)
            return false;
        if (state->owner.expired() || state->stopped)
            state->DestroyFrame();
        return state->wake == RoutineState::Wake::Done;
    });
}

void RoutineScheduler::StopAll() {
    for (auto& state : routines_) {
        state->stopped = true;
        if (!state->resuming)
            state->DestroyFrame();
    }
    Prune();
}

}  // namespace qb
