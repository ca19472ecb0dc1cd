#include "services/ads/ads_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/local/service_settings.h"
#include "platform/services/services.h"
#include "progress/coin_manager.h"
#include "services/ads/classic_board_rewards.h"
#include "services/ads/placements.h"

namespace qb {

InstanceSlot<AdsManager> AdsManager::slot_;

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
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    engine().KeepAcrossScenes(object());
}

void AdsManager::Start() {
    const ServiceSettings* settings = engine().Get<ServiceSettings>();
    const std::string appKey = settings != nullptr ? settings->rewardedVideoAppKey : std::string();

    RewardedVideo& video = Services::GetRewardedVideo();
    video.Initialize(appKey, AdUnit::RewardedVideo);

    // Events may arrive after this component is gone (the run ending): each handler checks.
    const Ref<AdsManager> self(this);
    RewardedVideoHandlers handlers;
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
    if (engine().activeScene() != "HomeScreen")
        return;
    // The home screen's controller ("ScriptManager") and its daily-reward panel come with the
    // home screen itself.
    Log::Info("Rewarded video available on the home screen: no daily-reward panel to open yet");
}

void AdsManager::RewardedVideoRewarded(const std::string& placement) {
    if (placement == placements::kDailyReward) {
        LogNoReceiver(placement, "the daily-reward calendar");
    } else if (placement == placements::kShopHundredCoins) {
        GrantShopCoins(placement);
    } else if (placement == placements::kExtraCoins) {
        GrantLevelUpCoins(placement);
    } else if (placement == placements::kContinueGameOver) {
        GrantExtraChance(placement);
    } else if (placement == placements::kDoubleScoreRushMode) {
        LogNoReceiver(placement, "the rush board");
    }
}

void AdsManager::RewardedVideoClicked(const std::string& placement) {
    Services::GetAnalytics().LogEvent("rewarded_clicked:" + placement);
}

void AdsManager::RewardedVideoShowFailed(const AdError& error) {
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
    coins->SetCoins(coins->Coins() + kShopRewardCoins);
}

void AdsManager::GrantLevelUpCoins(const std::string& placement) {
    Board* board = FindClassicBoard(engine());
    if (board == nullptr) {
        LogNoReceiver(placement, "the classic board");
        return;
    }
    Services::GetAnalytics().LogEvent("level_up_coins_collected");
    GiveLevelUpCoins(*board);
}

void AdsManager::GrantExtraChance(const std::string& placement) {
    Board* board = FindClassicBoard(engine());
    if (board == nullptr) {
        LogNoReceiver(placement, "the classic board");
        return;
    }
    Services::GetAnalytics().LogEvent("game_over_continued");
    GiveExtraChance(*board);
}

void AdsManager::LogNoReceiver(const std::string& placement, std::string_view receiver) {
    Log::Warning("Rewarded video \"" + placement + "\": " + std::string(receiver) +
                 " is not in this scene, nothing granted");
}

}  // namespace qb
