/*
 * Keeps the money and its display apart: the stored balance changes at once, while coinsLanding_
 * holds back the part of it still in flight. A coin goes from Launch through a tween to LandCoin,
 * which returns the object to the pool and releases the one coin it held back, if it was a paying
 * one. CoinCheck closes whatever gap remains by starting a count. Configure and then PrepareCoins
 * must run before the first flight, since an empty pool means no coin flies.
 */
#include "board/play/flying_coins.h"

#include <charconv>

#include "board/play/coin_balance.h"
#include "board/play/motion_watch.h"
#include "platform/core/engine.h"
#include "platform/core/tween.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

namespace {

// The labels only ever hold numbers the counting wrote; anything else reads as 0.
int32_t ShownNumber(const Text& label) {
    int32_t shown = 0;
    std::from_chars(label.text.data(), label.text.data() + label.text.size(), shown);
    return shown;
}

}  // namespace

void FlyingCoins::Configure(const CoinSceneFields& fields) {
    scene = fields;
    if (Object* destination = scene.coinAnimationDestination.get())
        targetPosition = destination->WorldPosition();
}

void FlyingCoins::PrepareCoins() {
    Object* container = scene.coinContainer.get();
    if (container == nullptr || !scene.coinTemplate)
        return;
    for (int i = 0; i < scene.maxCoins; ++i) {
        Object& coin = scene.coinTemplate(*container);
        if (Image* image = coin.GetComponent<Image>())
            image->color = Color::White().WithAlpha(0);
        coinsAnimationQueue.push(Ref<Object>(&coin));
    }
}

int32_t FlyingCoins::ShownCoinTarget() const {
    // With a balance of 50 and 3 coins still in the air, the labels should read 47.
    return CoinBalance() - coinsLanding_;
}

void FlyingCoins::ShowCoinLabels(int32_t amount) {
    const std::string text = std::to_string(amount);
    for (const Ref<Text>& label : labels) {
        if (Text* t = label.get())
            t->text = text;
    }
}

void FlyingCoins::Credit(int32_t amount) {
    SetCoinBalance(CoinBalance() + amount);
    // Raised together with the balance, so the label target does not move yet: crediting 3 to a
    // balance of 50 gives 53 - 3, still 50.
    coinsLanding_ += amount;
}

void FlyingCoins::AnimateCoins(Vec3 from, int32_t amount) {
    if (amount <= 0)
        return;
    Credit(amount);
    FlyCoins(from, amount);
}

void FlyingCoins::FlyCoins(Vec3 from, int32_t amount) {
    for (int32_t i = 0; i < 2 * amount; ++i) {
        // Even indices pay: an amount of 3 launches 0 to 5, and 0, 2 and 4 carry the three coins.
        // Launch stands first in the condition below so that the odd ones fly too.
        const bool credits = i % 2 == 0;
        // No idle coin object: the coin is shown at once instead of flying.
        if (!Launch(from, i, credits) && credits)
            coinsLanding_ -= 1;
    }
}

int32_t FlyingCoins::FlyPayingCoins(Vec3 from, int32_t count) {
    int32_t paid = 0;
    for (int32_t i = 0; i < count; ++i) {
        // A count of 5 pays for the indices 0, 2 and 4, so at most 3 coins. Unlike FlyCoins,
        // nothing is credited beforehand, so a failed launch needs no correction.
        const bool credits = i % 2 == 0;
        // Credited at take-off, so leaving the scene while it flies loses nothing.
        if (Launch(from, i, credits) && credits) {
            Credit(1);
            paid += 1;
        }
    }
    return paid;
}

bool FlyingCoins::Launch(Vec3 from, int32_t index, bool credits) {
    Ref<Object> coin;
    // Drops queue entries whose object no longer exists, and ends with a live coin or an empty
    // queue.
    while (!coinsAnimationQueue.empty() && !coin) {
        coin = coinsAnimationQueue.front();
        coinsAnimationQueue.pop();
    }
    if (!coin)
        return false;
    if (Image* image = coin->GetComponent<Image>())
        image->color = Color::White();
    coin->SetWorldPosition(from);
    coin->SetAsLastSibling();
    const float seconds = engine().random().Range(scene.minAnimationDuration, scene.maxAnimationDuration);
    if (credits)
        Track(StartRoutine(PlayCoinSound(coin, index)));
    // The tween can finish after this component is gone, so its callback holds a Ref and asks
    // again instead of capturing this.
    Ref<FlyingCoins> self(this);
    const Tween flight = TweenMoveWorld(*coin, targetPosition, seconds)
                             .SetEase(Ease::InOutBack)
                             .OnComplete([self, coin, credits] {
                                 if (FlyingCoins* coins = self.get())
                                     coins->LandCoin(coin, credits);
                             });
    if (const std::shared_ptr<MotionWatch> watch = motion.lock())
        watch->Track(flight);
    return true;
}

void FlyingCoins::LandCoin(const Ref<Object>& coin, bool credits) {
    // Only the pooling depends on the coin object. The bookkeeping below runs even if the object
    // is gone, or the labels would stay one coin short.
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
    // A running count owns the labels; writing here would make them jump back and forth. Whatever
    // this landing adds is shown when the count ends or by the next CoinCheck.
    if (!CurrentlyAnimatingCoins)
        ShowCoinLabels(ShownCoinTarget());
    if (onPayingCoinLanded)
        onPayingCoinLanded();
    ShownChanged();
}

Routine FlyingCoins::PlayCoinSound(Ref<Object> coin, int32_t multiplier) {
    // Spreads the sounds out by launch index: coin 4 waits 0.4 seconds. Only paying coins get
    // here, and their indices are even, so the sounds come 0.2 seconds apart.
    co_await Wait(static_cast<float>(multiplier) * kSoundStepSeconds);
    // Asked after the wait, so switching the sound off during a flight silences the coins still to
    // come.
    if (!SwitchOn(Constants::PREFS_SOUND_ON) || scene.coinSound.empty())
        co_return;
    if (Object* c = coin.get()) {
        if (AudioSource* source = c->GetComponent<AudioSource>())
            source->PlayOneShot(scene.coinSound, 1);
    }
}

Routine FlyingCoins::IncreaseCoins(int32_t start, int32_t coins, float duration) {
    return CountCoins(start, start + coins, duration, true, true);
}

Routine FlyingCoins::DecreaseCoins(int32_t start, int32_t coins, float duration) {
    return CountCoins(start, start - coins, duration, true, false);
}

Routine FlyingCoins::CountCoins(int32_t start, int32_t target, float duration, bool setBalance,
                                bool writeEnd) {
    CurrentlyAnimatingCoins = true;
    // The balance is replaced by target, not changed by a difference, so start must be the current
    // balance: start 40 with 10 more stores 50, whatever was there before.
    if (setBalance)
        SetCoinBalance(target);
    float timer = 0;
    // Entering the loop requires a duration above 0, which also keeps the division valid. From 10
    // to 20 over 0.5 seconds, a timer of 0.25 shows 15. As t stays below 1, the end value is left
    // to the write after the loop, which asks for the target afresh because coins may have landed
    // meanwhile.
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
    ShownChanged();
}

void FlyingCoins::StartCoinRoutine(Routine routine) {
    currentCoinAnimationRoutine.Stop();
    // A stopped count never reaches the line that clears its flag, and a flag left set would keep
    // CoinCheck from starting another. It is cleared before StartRoutine so as not to undo what
    // the new count sets.
    CurrentlyAnimatingCoins = false;
    currentCoinAnimationRoutine = StartRoutine(std::move(routine));
    Track(currentCoinAnimationRoutine);
}

void FlyingCoins::CoinCheck() {
    const Text* counter = labels.empty() ? nullptr : labels.front().get();
    if (counter == nullptr || CurrentlyAnimatingCoins)
        return;
    const int32_t target = ShownCoinTarget();
    // Equal text ends the check, so a settled counter starts no new count each frame. A counter at
    // "47" with a target of 50 counts up from 47.
    if (counter->text == std::to_string(target))
        return;
    // Only the labels count; the balance is already right.
    StartCoinRoutine(CountCoins(ShownNumber(*counter), target, kCountSeconds, false, true));
}

void FlyingCoins::Track(const RoutineHandle& routine) const {
    // The watch is held weakly and may be absent; the routine then runs all the same, only
    // untracked.
    if (const std::shared_ptr<MotionWatch> watch = motion.lock())
        watch->Track(routine);
}

void FlyingCoins::ShownChanged() const {
    if (onShownChange)
        onShownChange();
}

}  // namespace qb
