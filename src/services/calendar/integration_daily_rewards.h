#pragma once
// IntegrationDailyRewards: keeps the running total of claimed amounts under "MY_REWARD_KEY"
// (nothing else reads it) and writes each claim to the device log. While enabled it listens to
// the calendar's claims; the claim's own store transaction commits the total with the day.

#include <string_view>

#include "platform/core/component.h"

namespace qb {

class DailyRewards;

class IntegrationDailyRewards : public Component {
public:
    static constexpr std::string_view kTotalKey = "MY_REWARD_KEY";

    void OnClaimPrizeDailyRewards(int day);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
    bool subscribed_ = false;
};

}  // namespace qb
