/*
 * Keeps the coin balance in memory and in the preference store in step: creation loads the stored
 * number or writes the first-run one, and SetCoins changes both.
 */
#include "progress/coin_manager.h"

#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

InstanceSlot<CoinManager> CoinManager::slot_;

void CoinManager::OnCreate() {
    if (slot_.Peek() == nullptr) {
        slot_.Set(this);
        engine().KeepAcrossScenes(object());
    }
    PreferenceStore& prefs = Prefs();
    // Testing for the key keeps a balance spent down to 0 from being taken for a first run.
    if (!prefs.HasKey(Constants::PREFS_REMAINING_COINS)) {
        SetCoins(kFirstRunCoins);
    } else {
        _coins = prefs.GetInt(Constants::PREFS_REMAINING_COINS);
    }
}

void CoinManager::SetCoins(int coins) {
    _coins = coins;
    Prefs().SetInt(Constants::PREFS_REMAINING_COINS, coins);
}

}  // namespace qb
