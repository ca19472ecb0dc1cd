/*
 * Adds each claimed amount to a stored running total. OnEnable hooks one callback into the
 * calendar on the same object; OnDisable leaves it in the list and only clears the flag it tests,
 * so enabling again cannot count a claim twice.
 */
#include "services/calendar/integration_daily_rewards.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "progress/prefs.h"
#include "services/calendar/daily_rewards.h"

namespace qb {

void IntegrationDailyRewards::OnEnable() {
    listening_ = true;
    DailyRewards* calendar = object().GetComponent<DailyRewards>();
    if (calendar == nullptr || subscribed_)
        return;
    // Subscribed once; `listening_` says whether a claim is taken.
    subscribed_ = true;
    // A Ref, because the callback may outlast this component in the calendar's list.
    const Ref<IntegrationDailyRewards> self(this);
    calendar->onClaimPrize.push_back([self](int day) {
        if (IntegrationDailyRewards* integration = self.get();
            integration != nullptr && integration->listening_)
            integration->OnClaimPrizeDailyRewards(day);
    });
}

void IntegrationDailyRewards::OnDisable() {
    listening_ = false;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
    const DailyRewards* calendar = object().GetComponent<DailyRewards>();
    const Reward* reward = calendar != nullptr ? calendar->GetReward(day) : nullptr;
    if (reward == nullptr)
        return;
    Log::Info("Daily reward: " + reward->unit + " " + std::to_string(reward->reward));
    PreferenceStore& prefs = Prefs();
    // A total of 100 and a reward of 50 store 150; a missing total counts as 0.
    prefs.SetInt(kTotalKey, prefs.GetInt(kTotalKey, 0) + reward->reward);
}

}  // namespace qb
