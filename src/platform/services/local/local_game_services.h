#pragma once
// The desktop's game services: a local player profile and a local leaderboard.
//
// LocalGameServices signs the player in at once with a local profile: the name from the
// settings file ("playerName"), else the account's user name, else "Player". Sign-in always
// succeeds (there is nothing to fail) and reaches the game through the event queue, as a
// real service's answer would.
//
// LocalCloudServices is the cloud wrapper: Initialize() completes through the queue, and
// SubmitScore() puts the score on a leaderboard kept in the data directory
// ("leaderboard.sqlite"), under the game's own name for it ("RushMode"); the service's
// leaderboard id from the settings is not needed here and is never written or logged.
// The game submits its best score after every game, so a score already on the board for
// the player is kept once, with the time it was first reached: the board reads as the
// player's best scores over time. Top() gives the highest, with their dates.
//
// Names and scores reach SQLite only as bound parameters. A leaderboard file that cannot be
// used gives one warning line and the scores of the run are dropped. Main thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/cloud_services.h"
#include "platform/services/game_services.h"

namespace qb {

class Engine;
class ServiceEventQueue;

// The name of the local profile: `configured` when not empty, else the account's user name.
std::string LocalPlayerName(const std::string& configured);

class LocalGameServices final : public GameServices {
public:
    LocalGameServices(ServiceEventQueue& queue, std::string playerName);
    ~LocalGameServices() override;

    void SetDebugLog(bool enabled) override { debugLog_ = enabled; }
    void Initialize(const GameServicesConfig&) override { initialized_ = true; }
    void Activate() override { active_ = true; }
    void Authenticate(SignInInteractivity interactivity,
                      std::function<void(SignInStatus status)> done) override;
    std::string PlayerDisplayName() override { return signedIn_ ? name_ : ""; }

private:
    ServiceEventQueue& queue_;
    std::string name_;
    bool debugLog_ = false, initialized_ = false, active_ = false, signedIn_ = false;
};

class LocalCloudServices final : public CloudServices {
public:
    static constexpr std::string_view kFileName = "leaderboard.sqlite";

    // `engine` gives the clock; `player` the name scores are kept under.
    LocalCloudServices(ServiceEventQueue& queue, std::filesystem::path file, const Engine* engine,
                       std::string player);
    ~LocalCloudServices() override;

    void SubscribeInitializeComplete(std::function<void()> handler) override;
    void UnsubscribeInitializeComplete() override;
    void Initialize(const CloudSettings& settings) override;
    void SubmitScore(std::string_view leaderboard, int64_t score) override;

    // The `count` highest scores of a leaderboard, highest first (ties: the earlier first).
    std::vector<LeaderboardEntry> Top(std::string_view leaderboard, int count) const override;

private:
    class Database;
    // The database, opened at its first use; null when it cannot be used (said once).
    Database* Opened() const;

    ServiceEventQueue& queue_;
    std::filesystem::path file_;
    const Engine* engine_;
    std::string player_;
    std::function<void()> onInitialized_;
    mutable std::unique_ptr<Database> database_;
    mutable bool failed_ = false;
};

}  // namespace qb
