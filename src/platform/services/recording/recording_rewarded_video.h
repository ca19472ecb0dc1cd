#pragma once
// RecordingRewardedVideo: a scriptable rewarded-video service.
//
// Records:  rewardedVideo.Initialize appKey=KEY unit=RewardedVideo
//           rewardedVideo.SetHandlers opened clicked ...   (the handlers that were set)
//           rewardedVideo.ValidateIntegration
//           rewardedVideo.IsRewardedVideoAvailable -> true|false
//           rewardedVideo.ShowRewardedVideo PLACEMENT
//           rewardedVideo.OnApplicationPause paused=true|false
//
// Script: SetAvailable() sets the answer of IsRewardedVideoAvailable() (false at first);
// SetShowOutcome() decides what a show raises:
//   Complete   (default) opened, started, ended, rewarded(placement), closed
//   CloseEarly opened, started, closed: no reward
//   Fail       show failed with ShowError()
//   Manual     nothing; the test raises events itself
// A show while no video is available raises show failed with code 509, "No ads to show",
// whatever the outcome, as a real service does.
//
// Every event, scripted or raised by a Raise...() call, is posted to the queue and reaches the
// handler registered at the moment it is delivered (on the next Drain()).

#include <utility>

#include <string>

#include "platform/services/recording/service_recorder.h"
#include "platform/services/rewarded_video.h"

namespace qb {

class RecordingRewardedVideo final : public RewardedVideo {
public:
    enum class ShowOutcome { Complete, CloseEarly, Fail, Manual };

    RecordingRewardedVideo(ServiceEventQueue& queue, ServiceCallLog& calls);

    void Initialize(std::string_view appKey, AdUnit unit) override;
    void SetHandlers(RewardedVideoHandlers handlers) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::string_view placement) override;
    void OnApplicationPause(bool paused) override;

    // Script.
    void SetAvailable(bool available) { available_ = available; }
    void SetShowOutcome(ShowOutcome outcome) { outcome_ = outcome; }
    void SetShowError(AdError error) { showError_ = std::move(error); }
    const AdError& ShowError() const { return showError_; }

    // Events. RaiseAvailabilityChanged() also sets the availability.
    void RaiseAvailabilityChanged(bool available);
    void RaiseOpened();
    void RaiseClicked(std::string_view placement);
    void RaiseClosed();
    void RaiseStarted();
    void RaiseEnded();
    void RaiseRewarded(std::string_view placement);
    void RaiseShowFailed(AdError error);

private:
    // Posts one event: on delivery, the handler then registered (a copy, since a handler may
    // set new handlers while it runs) is called with the arguments, when there is one.
    template <class Handler, class... Args>
    void Raise(Handler RewardedVideoHandlers::*which, Args... args) {
        recorder_.Post([this, which, ... args = std::move(args)] {
            const Handler handler = handlers_.*which;
            if (handler)
                handler(args...);
        });
    }

    ServiceRecorder recorder_;
    RewardedVideoHandlers handlers_;
    bool available_ = false;
    ShowOutcome outcome_ = ShowOutcome::Complete;
    AdError showError_{520, "Show failed"};
};

}  // namespace qb
