// RushBoard: the two boosts, their price labels, and the panels that pause the board (pause
// menu, shop, congratulations).
#include "board/play/coin_balance.h"
#include "board/play/flying_coins.h"
#include "board/play/price_label.h"
#include "board/play/scene_writes.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "rush/rush_board.h"
#include "rush/timer_progress.h"

namespace qb {

// --- boosts ---

bool RushBoard::BoostsOpen() const {
    return !gameOver_ && state != State::PAUSE;
}

bool RushBoard::CanPay(int32_t price) const {
    return CoinBalance() >= price;
}

void RushBoard::Pay(int32_t price) {
    // The balance drops at once; the label counts down over half a second.
    coins_->StartCoinRoutine(coins_->DecreaseCoins(CoinBalance(), price, kCountSeconds));
}

void RushBoard::FreezeTime() {
    if (!BoostsOpen() || frozenTime)
        return;
    if (!CanPay(FreezeCoins)) {
        Services::GetAnalytics().LogEvent("no_coins_freeze");
        ShopDialog();
    } else {
        frozenTime = true;
        swipeCount = kFreezeMoves;
        Pay(FreezeCoins);
        Services::GetAnalytics().LogEvent("freeze_time");
        if (TimerProgress* bar = progressBar.get())
            bar->SetFreezeImage();
    }
    if (!CanPay(FreezeCoins))
        PaintPrice(FreezeButton, false);
}

void RushBoard::UnFreezeTime() {
    frozenTime = false;
    swipeCount = kFreezeMoves;
    if (TimerProgress* bar = progressBar.get()) {
        bar->SetDefaultImage();
        bar->StopTick();
    }
    Services::GetAnalytics().LogEvent("unfreeze_time");
}

void RushBoard::AddExtraSeconds() {
    if (!BoostsOpen())
        return;
    if (!CanPay(ExtraTimeCoins)) {
        Services::GetAnalytics().LogEvent("no_coins_extr_time");
        ShopDialog();
    } else {
        timeLeft = timeLeft <= kFullTime - kExtraSeconds ? timeLeft + kExtraSeconds : kFullTime;
        Pay(ExtraTimeCoins);
        Services::GetAnalytics().LogEvent("added_extra_time");
    }
    if (!CanPay(ExtraTimeCoins))
        PaintPrice(ExtraSecondsButton, false);
}

void RushBoard::PaintPrice(const Ref<Object>& button, bool affordable) {
    if (Text* label = PriceLabel(button))
        label->color = affordable ? Color::White() : kUnaffordablePriceColor;
}

void RushBoard::PriceReached() {
    // A landing coin raised the shown balance by one: a price it has just reached turns white
    // (the dearer boost's label wins when both are reached at once).
    const int32_t shown = coins_->ShownCoinTarget();
    if (shown == ExtraTimeCoins) {
        PaintPrice(ExtraSecondsButton, true);
    } else if (shown == FreezeCoins) {
        PaintPrice(FreezeButton, true);
    }
}

void RushBoard::PaintUnaffordable() {
    if (!CanPay(FreezeCoins))
        PaintPrice(FreezeButton, false);
    if (!CanPay(ExtraTimeCoins))
        PaintPrice(ExtraSecondsButton, false);
}

// --- panels ---

void RushBoard::Pause() {
    if (state != State::PAUSE) {
        const bool moveUnderway = state == State::PROCESSING || state == State::END;
        resumeState_ = moveUnderway ? state : State::WAIT;
    }
    state = State::PAUSE;
}

void RushBoard::Resume() {
    // The game-over panel keeps the board paused whatever closes above it.
    state = panelShown_ ? State::PAUSE : resumeState_;
    resumeState_ = State::WAIT;
}

void RushBoard::Cover(const Ref<Object>& panel) {
    SetActive(panel, true);
    Pause();
}

void RushBoard::Uncover(const Ref<Object>& panel) {
    SetActive(panel, false);
    Resume();
}

void RushBoard::PauseMenu() {
    Cover(menuPanel);
}

void RushBoard::UnpauseGame() {
    Uncover(menuPanel);
}

void RushBoard::ShopDialog() {
    Cover(shopPanel);
}

void RushBoard::HideShopDialog() {
    Uncover(shopPanel);
}

void RushBoard::HundredCoinsReward() {
    // One gift per visit of the scene.
    if (giftTaken_)
        return;
    giftTaken_ = true;
    SetActive(shopPanel, false);
    coins_->StartCoinRoutine(coins_->IncreaseCoins(CoinBalance(), kGiftCoins, kCountSeconds));
    SetActive(congratsPanel, true);
}

void RushBoard::CloseCongrats() {
    // Back to play: left paused, the board would ignore every swipe with nothing on screen to
    // say why.
    Uncover(congratsPanel);
}

}  // namespace qb
