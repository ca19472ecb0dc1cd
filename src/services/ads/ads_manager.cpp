/*
 * Connects the ad service's events to analytics and to whatever pays out a reward. Start installs
 * the handlers; a later request only names a placement, and the payout begins when the service
 * calls back with that name. RewardedVideoRewarded pays the shop's coins through CoinManager and
 * looks up the other placements in a table, whose rows lead to a receiver in RewardReceivers.
 */
#include "services/ads/ads_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/local/service_settings.h"
#include "platform/services/services.h"
#include "progress/coin_manager.h"
#include "progress/scene_names.h"
#include "services/ads/placements.h"
#include "services/ads/reward_receivers.h"
#include "services/calendar/daily_rewards.h"

namespace qb {

InstanceSlot<AdsManager> AdsManager::slot_;

namespace {

// The placements paid out by a registered receiver (reward_receivers.h). The event, when
// there is one, is logged just before the grant; a receiver that logs with the amounts it
// granted (the daily reward) has none here.
struct ReceivedReward {
    // Compared by exact match with the name the service returns.
    std::string_view placement;
    std::string_view event;
    std::string_view receiver;  // for the log line when none is registered
};

// The search stops at the first match, so a placement belongs here once. A new receiver-paid
// placement needs a row: a name without one falls through the loop and grants nothing.
constexpr ReceivedReward kReceivedRewards[] = {
    {placements::kDailyReward, "", "the daily-reward calendar"},
    {placements::kExtraCoins, "level_up_coins_collected", "the classic board"},
    {placements::kContinueGameOver, "game_over_continued", "the classic board"},
    {placements::kDoubleScoreRushMode, "rush_mode_score_doubled", "the rush board"},
};

}  // namespace

void AdsManager::RequestRewardedVideo(std::string_view placement) {
    RewardedVideo& video = Services::GetRewardedVideo();
    if (!video.IsRewardedVideoAvailable())
        return;
    video.ShowRewardedVideo(placement);
}

void AdsManager::ShowDoubleDailyRewardAd() {
    RequestRewardedVideo(placements::kDailyReward);
}

void AdsManager::OnCreate() {
    // On false this copy is not the registered instance; returning here keeps its object from
    // being carried across scenes.
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    engine().KeepAcrossScenes(object());
}

void AdsManager::Start() {
    const ServiceSettings* settings = engine().Get<ServiceSettings>();
    // Without settings the key is empty and the start still goes on.
    const std::string appKey = settings != nullptr ? settings->rewardedVideoAppKey : std::string();

    RewardedVideo& video = Services::GetRewardedVideo();
    video.Initialize(appKey, AdUnit::RewardedVideo);

    // Events may arrive after this component is gone (the run ending): each handler checks.
    const Ref<AdsManager> self(this);
    RewardedVideoHandlers handlers;
    // Events the game does not react to get an empty handler rather than being left unset.
    handlers.onOpened = [] {};
    handlers.onClicked = [self](const std::string& placement) {
        if (AdsManager* ads = self.get())
            ads->RewardedVideoClicked(placement);
    };
    handlers.onClosed = [] {};
    handlers.onAvailabilityChanged = [self](bool available) {
        if (AdsManager* ads = self.get())
            ads->RewardedVideoAvailabilityChanged(available);
    };
    handlers.onStarted = [] {};
    handlers.onEnded = [] {};
    handlers.onRewarded = [self](const std::string& placement) {
        if (AdsManager* ads = self.get())
            ads->RewardedVideoRewarded(placement);
    };
    handlers.onShowFailed = [self](const AdError& error) {
        if (AdsManager* ads = self.get())
            ads->RewardedVideoShowFailed(error);
    };
    video.SetHandlers(std::move(handlers));
    video.ValidateIntegration();
}

void AdsManager::OnApplicationPause(bool paused) {
    Services::GetRewardedVideo().OnApplicationPause(paused);
}

void AdsManager::RewardedVideoAvailabilityChanged(bool available) {
    if (!available)
        return;
    if (engine().activeScene() != scene_names::kHomeScreen)
        return;
    // The home screen's daily-reward panel is the calendar's own, the same in every scene.
    DailyRewards::ShowPanel();
}

void AdsManager::RewardedVideoRewarded(const std::string& placement) {
    // The shop is decided before the table since its coins go straight to the balance, with no
    // receiver to look up.
    if (placement == placements::kShopHundredCoins) {
        GrantShopCoins(placement);
        return;
    }
    for (const ReceivedReward& reward : kReceivedRewards) {
        if (placement != reward.placement)
            continue;
        RewardReceivers& receivers = RewardReceivers::Of(engine());
        // Checked before the event is logged, so analytics counts no reward that nobody could
        // take. For "Extra_Coins" with a receiver, level_up_coins_collected is logged first, then
        // Grant runs.
        if (!receivers.HasReceiver(placement)) {
            LogNoReceiver(placement, reward.receiver);
            return;
        }
        if (!reward.event.empty())
            Services::GetAnalytics().LogEvent(reward.event);
        receivers.Grant(placement);
        return;
    }
}

void AdsManager::RewardedVideoClicked(const std::string& placement) {
    Services::GetAnalytics().LogEvent("rewarded_clicked:" + placement);
}

void AdsManager::RewardedVideoShowFailed(const AdError& error) {
    // Code 7 with the description "no video" gives "rewaded_video_show_failed: 7 : no video".
    Services::GetAnalytics().LogEvent("rewaded_video_show_failed: " + std::to_string(error.code) + " : " +
                                      error.description);
}

void AdsManager::GrantShopCoins(const std::string& placement) {
    CoinManager* coins = CoinManager::instance();
    if (coins == nullptr) {
        LogNoReceiver(placement, "the coin balance");
        return;
    }
    Services::GetAnalytics().LogEvent("shop_coins_collected");
    // The balance is read at the moment of the reward, not of the request, so changes made in
    // between are kept: 500 becomes 799.
    coins->SetCoins(coins->Coins() + kShopRewardCoins);
}

void AdsManager::LogNoReceiver(const std::string& placement, std::string_view receiver) {
    Log::Warning("Rewarded video \"" + placement + "\": " + std::string(receiver) +
                 " is not in this scene, nothing granted");
}

}  // namespace qb
