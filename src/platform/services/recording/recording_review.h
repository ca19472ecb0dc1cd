#pragma once
// RecordingReview: a scriptable in-app review service.
//
// Records:  review.RequestReviewFlow
//           review.LaunchReviewFlow info=HANDLE
// Script:   SetRequestErrorCode() (default 0). A request completes with that code and, when it
//           is 0, fresh review information (handles 1, 2, ...). A launch completes with nothing.
// Both completions are posted at the call and run on the next Drain(). Launched() counts the
// launches made with valid information: the prompts a player would have seen.

#include <utility>

#include "platform/services/recording/service_recorder.h"
#include "platform/services/review.h"

namespace qb {

class RecordingReview final : public Review {
public:
    RecordingReview(ServiceEventQueue& queue, ServiceCallLog& calls) : recorder_("review", queue, calls) {}

    void RequestReviewFlow(std::function<void(const ReviewRequestResult& result)> done) override {
        recorder_.Record("RequestReviewFlow");
        ReviewRequestResult result{errorCode_, {}};
        if (errorCode_ == 0) {
            result.info.handle = ++lastHandle_;
        }
        recorder_.Post([result, done = std::move(done)] {
            if (done) {
                done(result);
            }
        });
    }

    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override {
        recorder_.Record("LaunchReviewFlow", {IntArg("info", info.handle)});
        if (info.IsValid()) {
            ++launched_;
        }
        recorder_.Post([done = std::move(done)] {
            if (done) {
                done();
            }
        });
    }

    void SetRequestErrorCode(int errorCode) { errorCode_ = errorCode; }
    int Launched() const { return launched_; }

private:
    ServiceRecorder recorder_;
    int errorCode_ = 0;
    int64_t lastHandle_ = 0;
    int launched_ = 0;
};

}  // namespace qb
