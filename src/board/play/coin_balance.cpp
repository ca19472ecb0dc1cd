/*
 * Sends reads and writes of the balance to the current engine's purse while one is open, and to
 * the CoinManager otherwise. A purse is open exactly while its optional holds a value, so a
 * balance of 0 still counts as open.
 */
#include "board/play/coin_balance.h"

#include <optional>

#include "platform/core/engine.h"
#include "progress/coin_manager.h"

namespace qb {

namespace {

struct CoinPurse {
    std::optional<int32_t> coins;
};

CoinPurse* CurrentPurse() {
    Engine* engine = Engine::Current();
    if (engine == nullptr)
        return nullptr;
    CoinPurse& purse = engine->Shared<CoinPurse>();
    return purse.coins ? &purse : nullptr;
}

int32_t PlayerBalance() {
    const CoinManager* coins = CoinManager::instance();
    return coins != nullptr ? coins->Coins() : 0;
}

}  // namespace

int32_t CoinBalance() {
    if (const CoinPurse* purse = CurrentPurse())
        return *purse->coins;
    return PlayerBalance();
}

void SetCoinBalance(int32_t balance) {
    if (CoinPurse* purse = CurrentPurse()) {
        purse->coins = balance;
        return;
    }
    if (CoinManager* coins = CoinManager::instance())
        coins->SetCoins(balance);
}

void OpenCoinPurse(Engine& engine) {
    // PlayerBalance goes past any open purse, so opening a second time starts again from the
    // player's own coins.
    engine.Shared<CoinPurse>().coins = PlayerBalance();
}

void CloseCoinPurse(Engine& engine) {
    engine.Shared<CoinPurse>().coins.reset();
}

bool CoinPurseOpen(Engine& engine) {
    return engine.Shared<CoinPurse>().coins.has_value();
}

}  // namespace qb
