#pragma once
// ShopScript: the coin shop panel's rewarded-coins offer. It sits on the shop panel object.
//
//  - Each time the panel becomes visible (the component is enabled with its object active),
//    it logs "shop_open". Add it to the panel while the panel is hidden, or the build itself
//    counts as an opening.
//  - WatchHundredCoinsAd(), bound to the watch-a-video button: a rewarded-video request under
//    "Shop_Hundred_Coins"; the 299 coins come with the reward (AdsManager).

#include "platform/core/component.h"

namespace qb {

class ShopScript : public Component {
public:
    void WatchHundredCoinsAd();

protected:
    void OnEnable() override;
};

}  // namespace qb
