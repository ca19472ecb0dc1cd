#pragma once
// FlyingCoins: the coins that fly across the screen to the coin counter, and the counting of
// the labels that show the balance. One per board, on the board's object.
//
// The pool: PrepareCoins() makes `maxCoins` coin objects once (transparent, idle in
// coinsAnimationQueue); a flight takes idle ones, shows them, flies them to targetPosition
// (in-out "back" easing, a random time in [minAnimationDuration, maxAnimationDuration]) and
// puts them back when they land. A flight never makes or destroys a coin; a coin that finds
// the pool empty is shown at once instead of flying.
//
// The money: every coin is added to the balance (and stored) the moment it is awarded
// (AnimateCoins, Credit); flights and counts only move the labels. coinsLanding() counts the
// coins credited but not landed yet, so the labels head for ShownCoinTarget() = balance minus
// those. A flight cut short (a restart, leaving the scene) therefore loses nothing.
//
// The labels: `labels` (the counter first, then any panel amounts) all show the same number.
// A counting routine (IncreaseCoins, DecreaseCoins; started with StartCoinRoutine, which
// stops the one running) moves them over its duration; CoinCheck(), the board's last frame
// step, starts a count toward ShownCoinTarget() whenever the counter shows something else and
// no count runs. onShownChange runs after each paying coin lands and after each count (the
// board recolours its price tags).

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "board/play/play_scene_fields.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace qb {

class MotionWatch;
class Text;

class FlyingCoins : public Component {
public:
    static constexpr float kCountSeconds = 0.5f;
    static constexpr float kSoundStepSeconds = 0.1f;

    CoinSceneFields scene;
    std::vector<Ref<Text>> labels;
    Vec3 targetPosition;
    std::queue<Ref<Object>> coinsAnimationQueue;
    bool CurrentlyAnimatingCoins = false;
    RoutineHandle currentCoinAnimationRoutine;
    std::function<void()> onShownChange;
    // Runs after each paying coin lands, before onShownChange.
    std::function<void()> onPayingCoinLanded;
    std::weak_ptr<MotionWatch> motion;  // where flights and counts are tracked

    // The scene's coin fields; the landing point is read from the counter now.
    void Configure(const CoinSceneFields& fields);
    void PrepareCoins();

    // Credits `amount` coins at once and flies 2 x amount coins from a world position; the
    // labels rise by one with every second coin that lands.
    void AnimateCoins(Vec3 from, int32_t amount);
    // Adds to the balance now; the labels follow when FlyCoins' coins land.
    void Credit(int32_t amount);
    void FlyCoins(Vec3 from, int32_t amount);
    // Flies `count` coins from a world position; every second one (the first, the third, ...)
    // pays one coin, credited as it takes off. A coin that finds the pool empty is skipped,
    // its pay with it. Returns the coins paid.
    int32_t FlyPayingCoins(Vec3 from, int32_t count);

    // Counting routines: the balance becomes start +/- coins in the first step (stored); the
    // labels count there over `duration`. A decrease leaves the labels on their last step.
    Routine IncreaseCoins(int32_t start, int32_t coins, float duration);
    Routine DecreaseCoins(int32_t start, int32_t coins, float duration);
    void StartCoinRoutine(Routine routine);

    int32_t ShownCoinTarget() const;
    int32_t coinsLanding() const { return coinsLanding_; }
    void ShowCoinLabels(int32_t amount);
    void CoinCheck();

private:
    // Takes an idle coin and flies it; false when the pool is empty.
    bool Launch(Vec3 from, int32_t index, bool credits);
    void LandCoin(const Ref<Object>& coin, bool credits);
    Routine PlayCoinSound(Ref<Object> coin, int32_t multiplier);
    Routine CountCoins(int32_t start, int32_t target, float duration, bool setBalance, bool writeEnd);
    void Track(const RoutineHandle& routine) const;
    void ShownChanged() const;

    int32_t coinsLanding_ = 0;
};

}  // namespace qb
