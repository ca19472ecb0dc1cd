#pragma once
// CloudServices: the cloud wrapper over the game services (start-up and leaderboards).
//
// Contract:
//  - SubscribeInitializeComplete() sets the one handler of the initialize-complete event
//    (replacing any earlier one); UnsubscribeInitializeComplete() removes it.
//  - Initialize() returns at once; initialize-complete follows later, once, as a main-thread
//    message through the ServiceEventQueue, to whatever handler is subscribed at that moment.
//  - SubmitScore() sends a score to a leaderboard named as the game names it ("RushMode"); the
//    implementation maps that name to the service's leaderboard id from the settings. No
//    completion is reported and the result is not used.
//  - Top() gives the player's `count` highest scores on a leaderboard, highest first, each with
//    the date it was reached; a service that keeps no board (the recorder, the null one) gives
//    an empty list.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct CloudSettings {
    bool cloudSave = false;
    bool autoSignIn = true;
    bool autoCloudLoad = true;
};

struct LeaderboardEntry {
    int64_t score = 0;
    std::string player;
    std::string time;  // UTC, ISO 8601, when the score was first reached
};

class CloudServices {
public:
    virtual ~CloudServices() = default;

    virtual void SubscribeInitializeComplete(std::function<void()> handler) = 0;
    virtual void UnsubscribeInitializeComplete() = 0;
    virtual void Initialize(const CloudSettings& settings) = 0;
    virtual void SubmitScore(std::string_view leaderboard, int64_t score) = 0;
    virtual std::vector<LeaderboardEntry> Top(std::string_view /*leaderboard*/, int /*count*/) const {
        return {};
    }
};

}  // namespace qb
