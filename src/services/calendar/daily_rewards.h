#pragma once
// DailyRewards: the daily-reward calendar. One reward a day in a fixed sequence (`rewards`, day
// n is entry n - 1), claimable once every 24 hours.
//
// Availability (CheckRewards), from the stored "LastReward" and "LastRewardTime":
//   - no claim time stored: day 1;
//   - fewer than 24 hours since the claim: nothing;
//   - 24 to 48 hours: the next day, or day 1 after the last day of the sequence;
//   - 48 hours or more: day 1 (the streak is lost).
// The elapsed time is the distance between two absolute instants, without its sign: a clock set
// back a day or more also opens the next day, and a change to or from summer time moves nothing.
// A stored "LastReward" outside 0 … the number of rewards counts as the end of the sequence.
//
// The clock is the engine's wall clock (platform/core/wall_clock.h), read afresh every frame and
// when the app comes back to the foreground, plus the stored test offset "DebugTime" (hours).
//
// ClaimPrize, when a day is available:
//   1. tells `onClaimPrize` (the panel shows the reward, the running total is kept);
//   2. stores "LastReward", "LastRewardTime" (format "O": seven fraction digits and the local
//      offset) and "DebugTime", and adds the day's coins to the balance, all in one store
//      transaction with the keys first, so a kill can never leave coins granted for a day that
//      can still be claimed;
//   3. logs "daily_reward_claimed" (reward_coins, coins_left, day) and sets
//      AdsManager::DailyRewardCoins to the amount.
// With nothing available it writes "Error! The player is trying to claim the same reward
// twice." and grants nothing. Either way it checks the rewards again.
//
// While it lives it is the receiver of the "Daily_Reward" video: the balance grows by
// AdsManager::DailyRewardCoins again and "daily_reward_doubled" (reward_coins, coins_left) is
// logged.
//
// One instance per run, kept across scenes; a later copy destroys its whole object.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/instance.h"
#include "platform/core/wall_clock.h"
#include "services/ads/reward_receivers.h"

namespace qb {

// One day of the sequence.
struct Reward {
    std::string unit;     // what is given, shown in the texts
    int32_t reward = 0;   // the amount; for coins, the coins granted
    std::string sprite;   // the picture's art name
    std::string unitKey;  // the unit's key in the language tables; empty: shown as it is
};

class DailyRewards : public Component {
public:
    static constexpr std::string_view kLastRewardKey = "LastReward";
    static constexpr std::string_view kLastRewardTimeKey = "LastRewardTime";
    static constexpr std::string_view kDebugTimeKey = "DebugTime";
    static constexpr std::string_view kTwiceError =
        "Error! The player is trying to claim the same reward twice.";

    static DailyRewards* instance() { return slot_.Get(); }

    std::vector<Reward> rewards;
    std::optional<WallTime> lastRewardTime;
    int32_t availableReward = 0;  // the day that can be claimed now; 0 = none
    int32_t lastReward = 0;       // the last claimed day of the streak; 0 = none
    bool keepOpen = true;
    std::chrono::hours debugTime{0};
    WallTime now;
    std::vector<std::function<void(int day)>> onClaimPrize;
    std::vector<std::function<void(bool error, const std::string& message)>> onInitialize;
    // Told when the "Daily_Reward" video's grant has been added.
    std::vector<std::function<void()>> onDoubled;

    void CheckRewards();
    void ClaimPrize();
    // Entry day - 1, or null for a day outside the sequence.
    const Reward* GetReward(int day) const;
    // Until the next claim: the last claim + 24 hours - the clock (with the test offset).
    std::chrono::system_clock::duration GetTimeDifference() const;
    // Forgets the streak: deletes the three stored keys.
    void Reset();
    // Reads the wall clock.
    void ReadClock();

    // Logs "daily_reward_shown" and shows the live calendar's panel (its object); nothing
    // without one. The home screen's button and a video becoming ready there call it.
    static void ShowPanel();

    // The "Daily_Reward" video's grant.
    void DoubleReward();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    WallTime Stamp() const { return now + debugTime; }

    static InstanceSlot<DailyRewards> slot_;
    RewardReceiverHandle doubling_;
    bool reportedStrayDay_ = false;
};

}  // namespace qb
