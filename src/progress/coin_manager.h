#pragma once
// The coin balance. One instance per run, kept across scenes; every change is written
// straight to "remaining_coins". A first run starts with 1400 coins.

#include "platform/core/instance.h"

namespace qb {

class CoinManager : public Component {
public:
    // The run's balance; null, with one log line, when the run has none.
    static CoinManager* instance() { return slot_.Require("The coin balance (CoinManager)"); }

    int Coins() const { return _coins; }
    // No range check: callers check that a price is affordable before they lower it.
    void SetCoins(int coins);

    static constexpr int kFirstRunCoins = 1400;

protected:
    void OnCreate() override;

private:
    static InstanceSlot<CoinManager> slot_;
    int _coins = 0;
};

}  // namespace qb
