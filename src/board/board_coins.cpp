// Board: its coins are the play core's FlyingCoins (the flights, the pool, the counting);
// these are the board's operations of the same names.
#include "board/board.h"

namespace qb {

void Board::PrepareCoins() {
    coins_->PrepareCoins();
}

void Board::AnimateCoins(Vec3 collectedCoinPos, int32_t amount) {
    coins_->AnimateCoins(collectedCoinPos, amount);
}

Routine Board::IncreaseCoins(int32_t start, int32_t coins, float duration) {
    return coins_->IncreaseCoins(start, coins, duration);
}

Routine Board::DecreaseCoins(int32_t start, int32_t coins, float duration) {
    return coins_->DecreaseCoins(start, coins, duration);
}

void Board::StartCoinRoutine(Routine routine) {
    coins_->StartCoinRoutine(std::move(routine));
}

int32_t Board::ShownCoinTarget() const {
    return coins_->ShownCoinTarget();
}

int32_t Board::coinsLanding() const {
    return coins_->coinsLanding();
}

}  // namespace qb
