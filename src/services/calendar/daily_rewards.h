#pragma once
// DailyRewards: the daily-reward calendar. One reward a day in a fixed sequence, claimable once
// every 24 hours; a gap of 48 hours or more starts the streak again at day 1, and after the last
// day the sequence starts again at day 1.
//
// One instance per run, kept across scenes (a later copy removes itself). It reads the date only
// through the engine's wall clock (platform/core/wall_clock.h), each frame, and keeps its state
// in the preference store under "LastReward", "LastRewardTime" (format "O", with its offset) and
// "DebugTime".
//
// A claim stores its keys in one store transaction before the coins are granted, so a kill
// between the two can never let the same day be claimed twice. While it lives it receives the
// "Daily_Reward" video, which grants the last claim's coins a second time.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/instance.h"

namespace qb {

// One day of the sequence.
struct Reward {
    std::string unit;    // what is given, shown in the texts
    int32_t reward = 0;  // the amount; for coins, the coins granted
    std::string sprite;  // the picture's art name
};

class DailyRewards : public Component {
public:
    static DailyRewards* instance() { return slot_.Get(); }

    std::vector<Reward> rewards;
    int32_t availableReward = 0;  // the day that can be claimed now; 0 = none
    int32_t lastReward = 0;       // the last claimed day of the streak; 0 = none
    bool keepOpen = true;

    void CheckRewards();
    void ClaimPrize();
    const Reward* GetReward(int day) const;
    std::chrono::seconds GetTimeDifference() const;
    void Reset();

protected:
    void OnCreate() override;

private:
    static InstanceSlot<DailyRewards> slot_;
};

}  // namespace qb
