/*
 * Decides at start whether to ask for a review, and runs the prompt as two chained routines: the
 * request stores the service's information in _gameReviewInfo, the launch hands it over and clears
 * it. Each service call reports through a callback that writes to shared memory, and the routine
 * waits on that memory. The callback owns a share of it, so a late answer never writes to freed
 * storage.
 */
#include "services/review/game_review_manager.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

InstanceSlot<GameReviewManager> GameReviewManager::slot_;

void GameReviewManager::OnCreate() {
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Object))
        return;
    engine().KeepAcrossScenes(object());
}

void GameReviewManager::Start() {
    PreferenceStore& prefs = Prefs();
    const std::string_view key = Constants::PREFS_GAME_OPEN_COUNT;
    int32_t count = 1;
    bool fires = false;
    if (prefs.HasKey(key)) {
        count = prefs.GetInt(key);
        // The test uses the count as it was before this start adds one: a stored 3 fires and
        // leaves 4, a stored 4 does not fire and leaves 5. A stored 0 fires too, since 0 % 3 is 0.
        fires = count % 3 == 0;
    } else {
        prefs.SetInt(key, count);
    }
    // A counter at the top of its range stays there rather than wrapping to a negative count.
    if (count < std::numeric_limits<int32_t>::max())
        prefs.SetInt(key, count + 1);
    if (fires) {
        Services::GetAnalytics().LogEvent("android_open_count_review");
        RequestReviewFlow();
    }
}

void GameReviewManager::TriggerManualReview() {
    Services::GetAnalytics().LogEvent("android_manual_review");
    RequestReviewFlow();
}

void GameReviewManager::RequestReviewFlow() {
    StartRoutine(RequestReviewRoutine());
}

void GameReviewManager::LaunchReviewFlow() {
    StartRoutine(LaunchReviewRoutine());
}

Routine GameReviewManager::RequestReviewRoutine() {
    Services::GetAnalytics().LogEvent("android_review_requested");
    // The answer lands here even if this component is gone by then; the routine reads it only
    // while the component lives.
    const auto answer = std::make_shared<std::optional<ReviewRequestResult>>();
    Services::GetReview().RequestReviewFlow(
        [answer](const ReviewRequestResult& result) { *answer = result; });
    // The wait captures a plain pointer, which stays valid because `answer` lives in the routine's
    // frame until the wait is over.
    const std::optional<ReviewRequestResult>* answered = answer.get();
    co_await Until([answered] { return answered->has_value(); });

    if ((*answer)->errorCode != 0)
        co_return;
    _gameReviewInfo = (*answer)->info;
    LaunchReviewFlow();
}

Routine GameReviewManager::LaunchReviewRoutine() {
    Services::GetAnalytics().LogEvent("android_review_launched");
    const auto finished = std::make_shared<bool>(false);
    // LaunchReviewFlow is public and can be called with no information kept; a default ReviewInfo
    // is then passed.
    Services::GetReview().LaunchReviewFlow(_gameReviewInfo.value_or(ReviewInfo{}),
                                           [finished] { *finished = true; });
    const bool* done = finished.get();
    co_await Until([done] { return *done; });
    // Dropped only after the wait, so gameReviewInfo() still returns it while the launch is
    // running.
    _gameReviewInfo.reset();
}

}  // namespace qb
