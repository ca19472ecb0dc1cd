/*
 * Feeds each frame's touches to the swipe record and passes a recognised swipe on to the board
 * found at creation. A frame without a board or touches does nothing.
 */
#include "rush/touch_input_manager_rush.h"

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "rush/rush_board.h"

namespace qb {

void TouchInputManagerRush::OnCreate() {
    rbd = engine().FindObjectOfType<RushBoard>();
}

void TouchInputManagerRush::Update() {
    const Input& input = engine().input();
    RushBoard* board = rbd.get();
    if (board == nullptr || input.TouchCount() == 0)
        return;
    // A lift-off while the board is busy is dropped, not kept for later.
    const bool boardWaits = board->state == RushBoard::State::WAIT;
    const float now = engine().time().time;
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch.position, now);
        } else if (touch.phase == TouchPhase::Canceled) {
            isSwipe = false;
        } else if (touch.phase == TouchPhase::Ended && boardWaits) {
            // No direction means the gesture did not count as a swipe.
            if (const std::optional<Direction> dir = Judge(touch.position, now))
                board->MoveTo(*dir);
        }
    }
}

}  // namespace qb
