#include "platform/services/recording/recording_rewarded_video.h"

#include <utility>
#include <vector>

namespace qb {

// Each event calls a copy of its handler: a handler may register new handlers while it runs.

RecordingRewardedVideo::RecordingRewardedVideo(ServiceEventQueue& queue, ServiceCallLog& calls)
    : recorder_("rewardedVideo", queue, calls) {}

void RecordingRewardedVideo::Initialize(std::string_view appKey, AdUnit unit) {
    const char* unitName = unit == AdUnit::RewardedVideo ? "RewardedVideo" : "Unknown";
    recorder_.Record("Initialize", {Arg("appKey", appKey), Arg("unit", unitName)});
}

void RecordingRewardedVideo::SetHandlers(RewardedVideoHandlers handlers) {
    std::vector<std::string> set;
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
    if (!available_) {
        RaiseShowFailed({509, "No ads to show"});
        return;
    }
    switch (outcome_) {
        case ShowOutcome::Complete:
            RaiseOpened();
            RaiseStarted();
            RaiseEnded();
            RaiseRewarded(placement);
            RaiseClosed();
            break;
        case ShowOutcome::CloseEarly:
            RaiseOpened();
            RaiseStarted();
            RaiseClosed();
            break;
        case ShowOutcome::Fail:
            RaiseShowFailed(showError_);
            break;
        case ShowOutcome::Manual:
            break;
    }
}

void RecordingRewardedVideo::OnApplicationPause(bool paused) {
    recorder_.Record("OnApplicationPause", {FlagArg("paused", paused)});
}

void RecordingRewardedVideo::RaiseAvailabilityChanged(bool available) {
    available_ = available;
    recorder_.Post([this, available] {
        const auto handler = handlers_.onAvailabilityChanged;
        if (handler) {
            handler(available);
        }
    });
}

void RecordingRewardedVideo::RaiseOpened() {
    recorder_.Post([this] {
        const auto handler = handlers_.onOpened;
        if (handler) {
            handler();
        }
    });
}

void RecordingRewardedVideo::RaiseClicked(std::string_view placement) {
    recorder_.Post([this, name = std::string(placement)] {
        const auto handler = handlers_.onClicked;
        if (handler) {
            handler(name);
        }
    });
}

void RecordingRewardedVideo::RaiseClosed() {
    recorder_.Post([this] {
        const auto handler = handlers_.onClosed;
        if (handler) {
            handler();
        }
    });
}

void RecordingRewardedVideo::RaiseStarted() {
    recorder_.Post([this] {
        const auto handler = handlers_.onStarted;
        if (handler) {
            handler();
        }
    });
}

void RecordingRewardedVideo::RaiseEnded() {
    recorder_.Post([this] {
        const auto handler = handlers_.onEnded;
        if (handler) {
            handler();
        }
    });
}

void RecordingRewardedVideo::RaiseRewarded(std::string_view placement) {
    recorder_.Post([this, name = std::string(placement)] {
        const auto handler = handlers_.onRewarded;
        if (handler) {
            handler(name);
        }
    });
}

void RecordingRewardedVideo::RaiseShowFailed(AdError error) {
    recorder_.Post([this, failure = std::move(error)] {
        const auto handler = handlers_.onShowFailed;
        if (handler) {
            handler(failure);
        }
    });
}

}  // namespace qb
