#pragma once
// RecordingCloudServices: a scriptable cloud wrapper with an in-memory leaderboard.
//
// Records:  cloudServices.SubscribeInitializeComplete
//           cloudServices.UnsubscribeInitializeComplete
//           cloudServices.Initialize cloudSave=false autoSignIn=true autoCloudLoad=true
//           cloudServices.SubmitScore LEADERBOARD SCORE
// Initialize() posts initialize-complete; on delivery it reaches the handler subscribed at
// that moment (none after an unsubscribe). Scores() lists the submissions in order.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/cloud_services.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingCloudServices final : public CloudServices {
public:
    struct Score {
        std::string leaderboard;
        int64_t score = 0;
    };

    RecordingCloudServices(ServiceEventQueue& queue, ServiceCallLog& calls)
        : recorder_("cloudServices", queue, calls) {}

    void SubscribeInitializeComplete(std::function<void()> handler) override {
        recorder_.Record("SubscribeInitializeComplete");
        onInitializeComplete_ = std::move(handler);
    }

    void UnsubscribeInitializeComplete() override {
        recorder_.Record("UnsubscribeInitializeComplete");
        onInitializeComplete_ = nullptr;
    }

    void Initialize(const CloudSettings& settings) override {
        recorder_.Record("Initialize", {FlagArg("cloudSave", settings.cloudSave),
                                        FlagArg("autoSignIn", settings.autoSignIn),
                                        FlagArg("autoCloudLoad", settings.autoCloudLoad)});
        recorder_.Post([this] {
            // A copy: the handler usually unsubscribes itself.
            const auto handler = onInitializeComplete_;
            if (handler) {
                handler();
            }
        });
    }

    void SubmitScore(std::string_view leaderboard, int64_t score) override {
        recorder_.Record("SubmitScore", {Arg(leaderboard), std::to_string(score)});
        scores_.push_back({std::string(leaderboard), score});
    }

    const std::vector<Score>& Scores() const { return scores_; }

private:
    ServiceRecorder recorder_;
    std::function<void()> onInitializeComplete_;
    std::vector<Score> scores_;
};

}  // namespace qb
