/*
 * Works out which day of the reward sequence can be claimed and pays it out. The stored last day
 * and claim time are the source: CheckRewards rereads them on each call and derives
 * availableReward and lastReward, ClaimPrize acts on that result, stores the new values and checks
 * again. Time is measured from `now` plus debugTime, so ReadClock has to run before CheckRewards
 * for a current answer. DoubleReward runs later, when the video's grant comes, and pays the amount
 * ClaimPrize left in AdsManager.
 */
#include "services/calendar/daily_rewards.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "progress/coin_manager.h"
#include "progress/prefs.h"
#include "services/ads/ads_manager.h"
#include "services/ads/placements.h"
#include "services/calendar/round_trip_time.h"

namespace qb {

InstanceSlot<DailyRewards> DailyRewards::slot_;

namespace {

constexpr std::chrono::hours kDay{24};

int64_t Balance() {
    const CoinManager* coins = CoinManager::instance();
    return coins != nullptr ? coins->Coins() : 0;
}

void AddCoins(int32_t amount) {
    if (CoinManager* coins = CoinManager::instance())
        coins->SetCoins(coins->Coins() + amount);
}

}  // namespace

void DailyRewards::OnCreate() {
    // A rejected copy returns before it is kept across scenes or becomes a receiver for the video.
    if (!RegisterSingleInstance(slot_, *this))
        return;
    engine().KeepAcrossScenes(object());
    // The doubling video may end in any scene; the calendar lives in all of them.
    doubling_ = RegisterRewardReceiver(engine(), placements::kDailyReward, [this] { DoubleReward(); });
}

void DailyRewards::OnEnable() {
    ReadClock();
}

void DailyRewards::Start() {
    ReadClock();
    // Loaded before the check because Stamp adds it to the clock; the other way round, the days
    // would be counted without the offset.
    debugTime = std::chrono::hours(Prefs().GetInt(kDebugTimeKey, 0));
    CheckRewards();
    // Copied: a listener may add or remove listeners.
    const auto listeners = onInitialize;
    for (const auto& listener : listeners)
        listener(false, "");
}

void DailyRewards::Update() {
    ReadClock();
}

// Acts on pausing and resuming alike, so a day that came due in the background is found on return.
void DailyRewards::OnApplicationPause(bool /*paused*/) {
    ReadClock();
    CheckRewards();
}

void DailyRewards::ReadClock() {
    now = ClockOf(&engine()).Now();
}

void DailyRewards::CheckRewards() {
    PreferenceStore& prefs = Prefs();
    const int32_t count = static_cast<int32_t>(rewards.size());
    lastReward = prefs.GetInt(kLastRewardKey, 0);
    if (lastReward < 0 || lastReward > count) {
        // Not a day of this sequence: the sequence is over, and day 1 comes next.
        if (!reportedStrayDay_)
            Log::Warning("The last daily reward (" + std::to_string(lastReward) +
                         ") is not a day of the sequence; it counts as its last day");
        reportedStrayDay_ = true;
        // With 7 rewards, a stored 9 or -1 becomes 7, and one day after the claim the sequence
        // wraps to day 1.
        lastReward = count;
    }

    const std::string stored = prefs.GetText(kLastRewardTimeKey);
    lastRewardTime = stored.empty() ? std::nullopt : ParseIsoInstant(stored);
    if (!lastRewardTime) {
        if (!stored.empty())
            Log::Warning("The last daily reward's time cannot be read; the calendar starts again");
        availableReward = 1;
        return;
    }

    // Absolute instants, so summer time moves nothing; without the sign, so a clock set back
    // opens the next day too.
    auto elapsed = Stamp() - *lastRewardTime;
    if (elapsed < elapsed.zero())
        elapsed = -elapsed;
    // The division drops the remainder: 23 h 59 min gives 0, 24 h gives 1, 47 h 59 min still gives
    // 1, and 48 h gives 2, which loses the streak.
    const auto days = elapsed / kDay;
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // With 7 rewards, a last day of 3 opens day 4, while 7 opens day 1 and clears lastReward,
        // so that no day of the finished round still counts as claimed.
        if (lastReward == count) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
        }
    } else {
        availableReward = 1;
        lastReward = 0;
    }
}

const Reward* DailyRewards::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size()))
        return nullptr;
    return &rewards[static_cast<size_t>(day - 1)];
}

std::chrono::system_clock::duration DailyRewards::GetTimeDifference() const {
    // Without a claim time the wait is zero, which the panel takes as due.
    if (!lastRewardTime)
        return {};
    return *lastRewardTime - Stamp() + kDay;
}

void DailyRewards::ClaimPrize() {
    const Reward* reward = availableReward >= 1 ? GetReward(availableReward) : nullptr;
    if (reward == nullptr) {
        Log::Error(kTwiceError);
    } else {
        // Copied before the listeners run, since one could change availableReward or the vector
        // `reward` points into.
        const int32_t day = availableReward;
        const int32_t amount = reward->reward;
        PreferenceStore& prefs = Prefs();
        {
            // The day is marked claimed before its coins arrive, in one commit: a kill leaves
            // either both or neither.
            const PreferenceStore::Transaction claim(prefs);
            // Told inside the transaction, so what a listener stores in these preferences is
            // committed with the claim.
            const auto listeners = onClaimPrize;
            for (const auto& listener : listeners)
                listener(day);
            prefs.SetInt(kLastRewardKey, day);
            prefs.SetText(kLastRewardTimeKey, RoundTripText(Stamp()));
            // The claim time just stored includes this offset, so both must survive a restart
            // together; with the offset lost, a claim made at +24 hours would seem to lie a day
            // ahead.
            prefs.SetInt(kDebugTimeKey, static_cast<int32_t>(debugTime.count()));
            AddCoins(amount);
        }
        Services::GetAnalytics().LogEvent(
            "daily_reward_claimed",
            {AnalyticsParameter::Integer("reward_coins", amount),
             AnalyticsParameter::Integer("coins_left", Balance()), AnalyticsParameter::Integer("day", day)});
        if (AdsManager* ads = AdsManager::instance())
            ads->DailyRewardCoins = amount;
    }
    // After a successful claim no time has passed, so availableReward becomes 0 and a second call
    // ends in the error branch.
    CheckRewards();
}

void DailyRewards::ShowPanel() {
    DailyRewards* live = instance();
    if (live == nullptr)
        return;
    Services::GetAnalytics().LogEvent("daily_reward_shown");
    live->object().SetActive(true);
}

void DailyRewards::DoubleReward() {
    const AdsManager* ads = AdsManager::instance();
    const int32_t amount = ads != nullptr ? ads->DailyRewardCoins : 0;
    AddCoins(amount);
    Services::GetAnalytics().LogEvent("daily_reward_doubled",
                                      {AnalyticsParameter::Integer("reward_coins", amount),
                                       AnalyticsParameter::Integer("coins_left", Balance())});
    const auto listeners = onDoubled;  // copied: a listener may add or remove listeners
    for (const auto& listener : listeners)
        listener();
}

void DailyRewards::Reset() {
    PreferenceStore& prefs = Prefs();
    // One transaction, so the day and its time go together. The fields in memory stay until the
    // next CheckRewards, which then opens day 1.
    const PreferenceStore::Transaction reset(prefs);
    prefs.DeleteKey(kLastRewardKey);
    prefs.DeleteKey(kLastRewardTimeKey);
    prefs.DeleteKey(kDebugTimeKey);
}

}  // namespace qb
