/*
 * Acts as a rewarded video service whose behaviour follows a script. ShowRewardedVideo() looks at
 * available_ and then outcome_ to choose a sequence of events, and the same public Raise methods
 * let a test send events by hand. Each of those methods passes Raise() a pointer to the
 * RewardedVideoHandlers member concerned, with its argument if it has one. Handlers come from
 * SetHandlers(), which replaces the whole set at once.
 */
#include "platform/services/recording/recording_rewarded_video.h"

#include <utility>
#include <vector>

namespace qb {

RecordingRewardedVideo::RecordingRewardedVideo(ServiceEventQueue& queue, ServiceCallLog& calls)
    : recorder_("rewardedVideo", queue, calls) {}

void RecordingRewardedVideo::Initialize(std::string_view appKey, AdUnit unit) {
    const char* unitName = unit == AdUnit::RewardedVideo ? "RewardedVideo" : "Unknown";
    recorder_.Record("Initialize", {Arg("appKey", appKey), Arg("unit", unitName)});
}

void RecordingRewardedVideo::SetHandlers(RewardedVideoHandlers handlers) {
    std::vector<std::string> set;
    // Lists the handlers that are set, in the fixed order below: with only onRewarded and onClosed
    // given, the log shows "closed" and then "rewarded".
    const auto note = [&set](bool present, const char* name) {
        if (present) {
            set.emplace_back(name);
        }
    };
    note(static_cast<bool>(handlers.onOpened), "opened");
    note(static_cast<bool>(handlers.onClicked), "clicked");
    note(static_cast<bool>(handlers.onClosed), "closed");
    note(static_cast<bool>(handlers.onAvailabilityChanged), "availabilityChanged");
    note(static_cast<bool>(handlers.onStarted), "started");
    note(static_cast<bool>(handlers.onEnded), "ended");
    note(static_cast<bool>(handlers.onRewarded), "rewarded");
    note(static_cast<bool>(handlers.onShowFailed), "showFailed");
    recorder_.Record("SetHandlers", std::move(set));
    // The move comes last because the checks above need the handlers intact.
    handlers_ = std::move(handlers);
}

void RecordingRewardedVideo::ValidateIntegration() {
    recorder_.Record("ValidateIntegration");
}

bool RecordingRewardedVideo::IsRewardedVideoAvailable() {
    recorder_.Record("IsRewardedVideoAvailable", {}, BoolText(available_));
    return available_;
}

void RecordingRewardedVideo::ShowRewardedVideo(std::string_view placement) {
    recorder_.Record("ShowRewardedVideo", {Arg(placement)});
    // Availability is tested before the scripted outcome, so even Complete or Manual ends in a
    // show failure while no video is available. The early return keeps that failure the only
    // event.
    if (!available_) {
        RaiseShowFailed({509, "No ads to show"});
        return;
    }
    switch (outcome_) {
        // A full viewing raises the reward after the end and before the close, so code that reacts
        // to the close can already know whether a reward came. The show leaves available_
        // unchanged.
        case ShowOutcome::Complete:
            RaiseOpened();
            RaiseStarted();
            RaiseEnded();
            RaiseRewarded(placement);
            RaiseClosed();
            break;
        // The player leaves partway: the close comes with neither an end nor a reward.
        case ShowOutcome::CloseEarly:
            RaiseOpened();
            RaiseStarted();
            RaiseClosed();
            break;
        case ShowOutcome::Fail:
            RaiseShowFailed(showError_);
            break;
        // Nothing is raised here; the script sends the events itself through the Raise methods.
        case ShowOutcome::Manual:
            break;
    }
}

void RecordingRewardedVideo::OnApplicationPause(bool paused) {
    recorder_.Record("OnApplicationPause", {FlagArg("paused", paused)});
}

void RecordingRewardedVideo::RaiseAvailabilityChanged(bool available) {
    // Changed directly, before the event is raised, so a handler that calls
    // IsRewardedVideoAvailable() sees the new value.
    available_ = available;
    Raise(&RewardedVideoHandlers::onAvailabilityChanged, available);
}

void RecordingRewardedVideo::RaiseOpened() {
    Raise(&RewardedVideoHandlers::onOpened);
}

void RecordingRewardedVideo::RaiseClicked(std::string_view placement) {
    // The placement is turned into a string of its own, so the event does not depend on the buffer
    // behind the caller's view.
    Raise(&RewardedVideoHandlers::onClicked, std::string(placement));
}

void RecordingRewardedVideo::RaiseClosed() {
    Raise(&RewardedVideoHandlers::onClosed);
}

void RecordingRewardedVideo::RaiseStarted() {
    Raise(&RewardedVideoHandlers::onStarted);
}

void RecordingRewardedVideo::RaiseEnded() {
    Raise(&RewardedVideoHandlers::onEnded);
}

// Can be called on its own, without a preceding show, since it checks neither available_ nor
// outcome_.
void RecordingRewardedVideo::RaiseRewarded(std::string_view placement) {
    Raise(&RewardedVideoHandlers::onRewarded, std::string(placement));
}

void RecordingRewardedVideo::RaiseShowFailed(AdError error) {
    Raise(&RewardedVideoHandlers::onShowFailed, std::move(error));
}

}  // namespace qb
