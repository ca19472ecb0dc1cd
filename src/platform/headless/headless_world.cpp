/*
 * Drives an engine by hand, with simulated time and scripted input. Input helpers queue events and
 * then step frames so that the engine takes them in, and all stepping goes through StepFrames with
 * one fixed frame length. The constructor connects the store, audio and event queue to the engine,
 * and the destructor takes the engine down while they still exist.
 */
#include "platform/headless/headless_world.h"

#include <cmath>

#include "platform/services/services.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/ui/audio_device.h"
#include "platform/ui/canvas.h"

namespace qb {

// Members are initialised in their declared order, so events_ exists before engine_, and engine_
// before services_. The comma expression provides the queue to the engine before the services are
// built on it.
HeadlessWorld::HeadlessWorld(std::unique_ptr<PreferenceStore> prefs, bool echoLog)
    : echoWas_(Log::Echo()),
      prefs_(prefs ? std::move(prefs) : std::make_unique<MemoryPreferenceStore>()),
      engine_(std::make_unique<Engine>()),
      services_((engine_->Provide<ServiceEventQueue>(&events_), *engine_)) {
    Log::SetEcho(echoLog);
    engine_->Provide<PreferenceStore>(prefs_.get());
    engine_->Provide<AudioDevice>(&audio_);
    engine_->AddFrameStartHook([this] { events_.Drain(); });
}

HeadlessWorld::~HeadlessWorld() {
    // The scene goes first: its components may still talk to the services and the store. The
    // recorders then find their engine gone and withdraw from nothing.
    engine_.reset();
    Log::SetEcho(echoWas_);
}

bool HeadlessWorld::LoadScene(const std::string& name) {
    if (!engine_->LoadSceneNow(name))
        return false;
    StepFrames(1);
    return true;
}

void HeadlessWorld::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Step(kFrameSeconds);
}

void HeadlessWorld::StepSeconds(float seconds) {
    // The allowance keeps 0.5 s at 30 frames despite the float's rounding.
    StepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-3f)));
}

// Tests before each frame and once after the last, so a condition that already holds runs no
// frames.
bool HeadlessWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        StepFrames(1);
    }
    return done();
}

void HeadlessWorld::ReleaseKeys(const std::vector<Key>& keys) {
    for (Key key : keys) {
        // Press and release are queued together, so both reach the engine in the same step.
        engine_->input().QueueKeyDown(key);
        engine_->input().QueueKeyUp(key);
    }
    StepFrames(1);
}

void HeadlessWorld::TapAt(Vec2 screen) {
    engine_->input().QueueTouchDown(0, screen);
    StepFrames(1);
    engine_->input().QueueTouchUp(0, screen);
    StepFrames(1);
}

bool HeadlessWorld::Tap(std::string_view name) {
    Object* target = engine_->Find(name);
    if (target == nullptr)
        return false;
    TapAt(ScreenPointOf(*target));
    return true;
}

void HeadlessWorld::Swipe(Vec2 from, Vec2 to, float seconds) {
    // A swipe of 0.1 s takes 6 frames: down, five moves at 1/6 to 5/6 of the way, then up. A zero
    // duration still gets one frame between down and up.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    Input& input = engine_->input();
    input.QueueTouchDown(0, from);
    StepFrames(1);
    for (int i = 1; i < frames; ++i) {
        input.QueueTouchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        StepFrames(1);
    }
    input.QueueTouchUp(0, to);
    StepFrames(1);
}

}  // namespace qb
