#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Blink(Object& o) {
//       o.SetActive(false);
//       co_await Wait(0.5f);          // scaled seconds
//       o.SetActive(true);
//   }
//   RoutineHandle h = component.StartRoutine(Blink(obj));
//
// Starting a routine runs its first step at once, up to its first co_await. Later steps run
// in the routine phase of a later frame, after every component's Update and after the
// tweens: Wait(s) and WaitRealtime(s) once that much time has passed, NextFrame() in the next
// frame, Until(pred) in the first later frame where pred() is true, EndOfFrame() at the end
// of the current frame (after the other routines). A routine never resumes in the frame in
// which it suspended, except after EndOfFrame().
//
// A routine belongs to its owner (a component or an object) and is destroyed, never resumed,
// once the owner is gone. Stopping it through its handle does the same. An exception that
// escapes a routine ends that routine and is written to the log.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/time.h"

namespace qb {

class RoutineScheduler;

struct RoutineState {
    enum class Wake { Running, Seconds, Realtime, NextFrame, EndOfFrame, Until, Done };
    std::coroutine_handle<> handle;
    std::weak_ptr<char> owner;
    RoutineScheduler* scheduler = nullptr;
    Wake wake = Wake::Running;
    float wakeAt = 0;
    int suspendedFrame = 0;
    std::unique_ptr<std::function<bool()>> until;
    bool stopped = false;
    bool resuming = false;

    ~RoutineState();
    void DestroyFrame();
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();  // never started
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    // Still suspended, and will resume.
    bool Running() const;
    // Never resumes again. Harmless on a finished or stopped routine.
    void Stop();
    void Reset() { state_.reset(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// --- what a routine can wait for ---
//
// GCC 12 destroys the temporaries of a co_await expression twice. The awaiters are therefore
// trivially destructible (a predicate travels as a raw pointer that the scheduler adopts), and
// a predicate handed to Until must capture only references and pointers: a closure holding a
// shared_ptr or a string by value would be destroyed twice. Prefer [&] or [this].
struct WaitAwaiter {
    RoutineState::Wake kind;
    float seconds = 0;
    std::function<bool()>* until = nullptr;  // adopted by the routine's state when it suspends
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);

inline WaitAwaiter Wait(float seconds) {
    return {RoutineState::Wake::Seconds, seconds};
}
inline WaitAwaiter WaitRealtime(float seconds) {
    return {RoutineState::Wake::Realtime, seconds};
}
inline WaitAwaiter NextFrame() {
    return {RoutineState::Wake::NextFrame, 0};
}
inline WaitAwaiter EndOfFrame() {
    return {RoutineState::Wake::EndOfFrame, 0};
}
template <class Predicate>
WaitAwaiter Until(Predicate&& predicate) {
    return {RoutineState::Wake::Until, 0, new std::function<bool()>(std::forward<Predicate>(predicate))};
}

// Owns every started routine of one engine.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, const Lifetime& owner);
    // The routine phase: resumes the routines whose wait is over.
    void ResumeDue();
    // The end-of-frame phase.
    void ResumeEndOfFrame();
    // Drops every routine whose owner is gone.
    void Prune();
    void StopAll();
    int Count() const { return static_cast<int>(routines_.size()); }
    const Time& time() const { return time_; }

private:
    void Resume(RoutineState& state);
    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace qb
