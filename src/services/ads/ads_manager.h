#pragma once
// AdsManager: the game's side of the rewarded videos. One instance per run, kept across scenes.
//
// It starts the ad service, listens to its events and hands each granted reward, by placement
// name, to the receiver registered for that placement at that moment. A request and its
// reward share no state: the reward follows only the placement name the service returns.
//
// Requests (RequestRewardedVideo, used by every offering button): ask the service whether a
// video is available; if so, show one under the placement name; if not, do nothing at all.
// A request grants nothing; only the service's rewarded event does.
//
// Rewarded(placement), the names compared case-sensitively; any other name does nothing:
//   "Shop_Hundred_Coins"      event "shop_coins_collected", then the balance += 299
//   "Daily_Reward"            the daily-reward calendar's receiver (it logs its own event)
//   "Extra_Coins"             event "level_up_coins_collected", then the receiver (the
//                             classic board's HundredCoinsLevelUpReward)
//   "Continue_Game_Over"      event "game_over_continued", then the receiver (the classic
//                             board's ExtraChanceRewarded)
//   "Double_Score_Rush_mode"  event "rush_mode_score_doubled", then the receiver (the rush
//                             board)
// Receivers register with the engine's RewardReceivers (reward_receivers.h); this class never
// names them. A reward with no receiver registered (or, for the shop, no CoinManager) grants
// nothing, logs no event and writes one line to the device log.
//
// Other events: clicked logs "rewarded_clicked:" + placement; show failed logs
// "rewaded_video_show_failed: " + code + " : " + description (that spelling is the event's
// name in the reports, so it stays); availability changed to true on the "HomeScreen" scene opens
// the daily-reward panel (DailyRewards::ShowPanel: "daily_reward_shown" each time). Nothing is ever shown to the player.
//
// Lifecycle: OnCreate registers the instance (a later copy removes itself, the component
// only) and keeps the object across scenes. Start, once per run: Initialize(app key from the
// engine's ServiceSettings, RewardedVideo unit), SetHandlers, ValidateIntegration. The app's
// pause and resume are forwarded to the service.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/instance.h"
#include "platform/services/rewarded_video.h"

namespace qb {

class AdsManager : public Component {
public:
    static constexpr int32_t kShopRewardCoins = 299;

    // The live AdsManager (looked up and registered when none is registered yet), or null.
    static AdsManager* instance() { return slot_.Get(); }

    // Coins granted by this run's latest daily-reward claim; set by the daily-reward calendar.
    int32_t DailyRewardCoins = 0;

    // The request pattern, for every offering button.
    static void RequestRewardedVideo(std::string_view placement);
    // The daily-reward panel's doubling button: a request for "Daily_Reward".
    void ShowDoubleDailyRewardAd();

    // The service's events (registered at Start).
    void RewardedVideoAvailabilityChanged(bool available);
    void RewardedVideoRewarded(const std::string& placement);
    void RewardedVideoClicked(const std::string& placement);
    void RewardedVideoShowFailed(const AdError& error);

protected:
    void OnCreate() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void GrantShopCoins(const std::string& placement);
    static void LogNoReceiver(const std::string& placement, std::string_view receiver);

    static InstanceSlot<AdsManager> slot_;
};

}  // namespace qb
