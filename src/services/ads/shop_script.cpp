/*
 * Logs each enabling and forwards the button to AdsManager's static request, which needs no
 * AdsManager instance to be called.
 */
#include "services/ads/shop_script.h"

#include "platform/services/services.h"
#include "services/ads/ads_manager.h"
#include "services/ads/placements.h"

namespace qb {

void ShopScript::WatchHundredCoinsAd() {
    AdsManager::RequestRewardedVideo(placements::kShopHundredCoins);
}

void ShopScript::OnEnable() {
    Services::GetAnalytics().LogEvent("shop_open");
}

}  // namespace qb
