// Board: its coins. The flights, the pool and the counting are the play core's FlyingCoins;
// the board adds the price tags of its power-ups, which follow the balance.
#include "board/board.h"
#include "board/board_helpers.h"
#include "platform/ui/text.h"

namespace qb {

using namespace board_detail;

namespace {

// The price label of a power-up button: the second child of its first child.
Text* PriceLabel(const Ref<Object>& button) {
    const Object* b = button.get();
    if (b == nullptr || b->ChildCount() < 1)
        return nullptr;
    const Object& holder = b->Child(0);
    if (holder.ChildCount() < 2)
        return nullptr;
    return holder.Child(1).GetComponent<Text>();
}

}  // namespace

void Board::RefreshCoinTexts() {
    const int32_t balance = CoinBalance();
    const std::array<std::pair<const Ref<Object>*, int32_t>, 4> buttons = {
        std::pair{&trashButton, TrashCoins}, std::pair{&shuffleButton, ShuffleCoins},
        std::pair{&brickBreakButton, BricksBreakCoins}, std::pair{&skipButton, SkipLevelCoins}};
    for (const auto& [button, price] : buttons) {
        if (Text* label = PriceLabel(*button))
            label->color = balance >= price ? Color::White() : kUnaffordablePrice;
    }
}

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
