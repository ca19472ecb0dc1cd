// RushBoard: the timer step and the countdown digit.
#include <cmath>

#include "board/play/scene_writes.h"
#include "platform/core/engine.h"
#include "platform/ui/animator.h"
#include "rush/rush_board.h"
#include "rush/timer_progress.h"

namespace qb {

void RushBoard::TimerStep() {
    const float before = timeLeft;
    if (before <= kFullTime && before > 0 && !frozenTime) {
        timeLeft = before - engine().time().deltaTime;
        // Whole seconds, truncated toward zero: a digit shows each time the clock falls below
        // 5, 4, 3, 2 and 1 s.
        const auto now = static_cast<int32_t>(std::trunc(timeLeft));
        const auto then = static_cast<int32_t>(std::trunc(before));
        if (now != then && now <= 4)
            ShowCountDown(now);
        if (TimerProgress* bar = progressBar.get())
            bar->UpdateProgress(timeLeft / kFullTime);
    }
    // At exactly 0 the clock stops counting, so 0 itself has to end the game.
    if (timeLeft <= 0)
        OnGameOver();
}

void RushBoard::ShowCountDown(int32_t digit) {
    SetText(countDownText, std::to_string(digit));
    if (Animator* anim = countDownAnim.get())
        anim->Play(std::string(kCountDownState));
}

}  // namespace qb
