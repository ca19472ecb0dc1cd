// Board: coins on the board: the pool of flying coins, the counting routines, the coin check
// of the frame step and the colours of the price labels.
//
// Every coin is credited (and stored) when it is awarded; the flights and the counting only
// move the three labels. coinsLanding_ counts the coins credited but not yet shown, so the
// labels head for ShownCoinTarget() = balance - coinsLanding_.
#include <charconv>

#include "board/board.h"
#include "board/board_helpers.h"
#include "platform/core/engine.h"
#include "platform/core/tween.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/prefs.h"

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

// The labels only ever hold numbers these routines wrote; anything else reads as 0.
int32_t ShownNumber(const Text& label) {
    int32_t shown = 0;
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), shown);
    return shown;
}

}  // namespace

int32_t Board::ShownCoinTarget() const {
    return CoinBalance() - coinsLanding_;
}

void Board::ShowCoinLabels(int32_t amount) {
    const std::string text = std::to_string(amount);
    SetText(coinText, text);
    SetText(GameOverCoinText, text);
    SetText(LevelCoinText, text);
}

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
    Object* container = coinContainer.get();
    if (container == nullptr || !coinTemplate)
        return;
    for (int i = 0; i < maxCoins; ++i) {
        Object& coin = coinTemplate(*container);
        if (Image* image = coin.GetComponent<Image>())
            image->color = Color::White().WithAlpha(0);
        coinsAnimationQueue.push(Ref<Object>(&coin));
    }
}

void Board::AnimateCoins(Vec3 collectedCoinPos, int32_t amount) {
    if (amount <= 0)
        return;
    SetCoinBalance(CoinBalance() + amount);
    coinsLanding_ += amount;
    FlyCoins(collectedCoinPos, amount);
}

void Board::FlyCoins(Vec3 from, int32_t amount) {
    Ref<Board> self(this);
    for (int32_t i = 0; i < 2 * amount; ++i) {
        const bool credits = i % 2 == 0;
        Ref<Object> coin;
        while (!coinsAnimationQueue.empty() && !coin) {
            coin = coinsAnimationQueue.front();
            coinsAnimationQueue.pop();
        }
        if (!coin) {
            // No idle coin object: the coin is shown at once instead of flying.
            if (credits)
                coinsLanding_ -= 1;
            continue;
        }
        if (Image* image = coin->GetComponent<Image>())
            image->color = Color::White();
        coin->SetWorldPosition(from);
        coin->SetAsLastSibling();
        const float seconds = engine().random().Range(minAnimationDuration, maxAnimationDuration);
        if (credits)
            TrackRoutine(StartRoutine(PlayCoinSound(coin, i)));
        TrackTween(TweenMoveWorld(*coin, targetPosition, seconds)
                       .SetEase(Ease::InOutBack)
                       .OnComplete([self, coin, credits] {
                           if (Board* board = self.get())
                               board->LandCoin(coin, credits);
                       }));
    }
}

void Board::LandCoin(const Ref<Object>& coin, bool credits) {
    if (Object* c = coin.get()) {
        if (Image* image = c->GetComponent<Image>())
            image->color = Color::White().WithAlpha(0);
        if (AudioSource* source = c->GetComponent<AudioSource>())
            source->Stop();
        coinsAnimationQueue.push(coin);
    }
    if (!credits)
        return;
    coinsLanding_ -= 1;
    if (!CurrentlyAnimatingCoins)
        ShowCoinLabels(ShownCoinTarget());
    RefreshCoinTexts();
}

Routine Board::PlayCoinSound(Ref<Object> coin, int32_t multiplier) {
    co_await Wait(static_cast<float>(multiplier) * 0.1f);
    if (!SwitchOn(Constants::PREFS_SOUND_ON) || coinSound.empty())
        co_return;
    if (Object* c = coin.get()) {
        if (AudioSource* source = c->GetComponent<AudioSource>())
            source->PlayOneShot(coinSound, 1);
    }
}

Routine Board::IncreaseCoins(int32_t start, int32_t coins, float duration) {
    return CountCoins(start, start + coins, duration, true, true);
}

Routine Board::DecreaseCoins(int32_t start, int32_t coins, float duration) {
    return CountCoins(start, start - coins, duration, true, false);
}

Routine Board::CountCoins(int32_t start, int32_t target, float duration, bool setBalance, bool writeEnd) {
    CurrentlyAnimatingCoins = true;
    if (setBalance)
        SetCoinBalance(target);
    float timer = 0;
    while (timer < duration) {
        const float t = timer / duration;
        ShowCoinLabels(
            static_cast<int32_t>(static_cast<float>(start) + static_cast<float>(target - start) * t));
        co_await NextFrame();
        timer += engine().time().deltaTime;
    }
    // A decrease leaves the labels on their last step; the coin check counts them the rest.
    if (writeEnd)
        ShowCoinLabels(ShownCoinTarget());
    CurrentlyAnimatingCoins = false;
    RefreshCoinTexts();
}

void Board::StartCoinRoutine(Routine routine) {
    currentCoinAnimationRoutine.Stop();
    CurrentlyAnimatingCoins = false;
    currentCoinAnimationRoutine = StartRoutine(std::move(routine));
    TrackRoutine(currentCoinAnimationRoutine);
}

void Board::CoinCheck() {
    const Text* label = coinText.get();
    if (label == nullptr || CurrentlyAnimatingCoins)
        return;
    const int32_t target = ShownCoinTarget();
    if (label->text == std::to_string(target))
        return;
    // Only the labels count; the balance is already right.
    StartCoinRoutine(CountCoins(ShownNumber(*label), target, kCountSeconds, false, true));
}

}  // namespace qb
