#pragma once
// GameReviewManager: asks the platform's in-app review service for its rating prompt. One
// instance per run, kept across scenes; a later copy destroys its whole object.
//
// Open-count rule, once per run when it starts: with the game-open counter stored, the rule
// fires when the counter is a multiple of 3; without one, 1 is stored and it does not fire.
// Either way the counter + 1 is stored (a first run leaves 2). When it fires it logs
// "android_open_count_review" and starts the request flow.
//
// TriggerManualReview(), called by the classic board when certain levels load: logs
// "android_manual_review" and starts the request flow.
//
// Request flow: logs "android_review_requested", asks the service for review information and
// waits for the answer; on error code 0 it keeps the information and starts the launch flow,
// otherwise it stops silently. Launch flow: logs "android_review_launched", asks the service
// to launch with the kept information, waits until it completes and then drops the
// information, whatever the outcome. Both waits are routines of this component: they end
// with it, and a service that never answers only leaves a routine waiting.

#include <optional>

#include "platform/core/instance.h"
#include "platform/core/routine.h"
#include "platform/services/review.h"

namespace qb {

class GameReviewManager : public Component {
public:
    static GameReviewManager* instance() { return slot_.Get(); }

    void TriggerManualReview();
    void RequestReviewFlow();
    void LaunchReviewFlow();

    // The information between a successful request and the end of its launch.
    const std::optional<ReviewInfo>& gameReviewInfo() const { return _gameReviewInfo; }

protected:
    void OnCreate() override;
    void Start() override;

private:
    Routine RequestReviewRoutine();
    Routine LaunchReviewRoutine();

    static InstanceSlot<GameReviewManager> slot_;
    std::optional<ReviewInfo> _gameReviewInfo;
};

}  // namespace qb
