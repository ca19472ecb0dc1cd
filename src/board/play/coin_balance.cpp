#include "board/play/coin_balance.h"

#include "progress/coin_manager.h"

namespace qb {

int32_t CoinBalance() {
    const CoinManager* coins = CoinManager::instance();
    return coins != nullptr ? coins->Coins() : 0;
}

void SetCoinBalance(int32_t balance) {
    if (CoinManager* coins = CoinManager::instance())
        coins->SetCoins(balance);
}

}  // namespace qb
