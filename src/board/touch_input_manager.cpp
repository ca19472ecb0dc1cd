/*
 * Feeds each frame's touches into the one inherited swipe record. Update starts or drops the
 * gesture by touch phase, and Lift turns a lift-off that Judge accepts into a call of
 * Board::MoveTo.
 */
#include "board/touch_input_manager.h"

#include "board/board.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"

namespace qb {

void TouchInputManager::OnCreate() {
    bd = Board::Instance();
}

bool TouchInputManager::IsPointerOverUIObject() const {
    const Input& input = engine().input();
    return input.PointerOverUi() || input.UiHoldsSelection();
}

void TouchInputManager::Update() {
    const Input& input = engine().input();
    Board* board = bd.get();
    if (board == nullptr || input.TouchCount() == 0)
        return;
    // Sampled before the loop, so a first lift that changes the board's state does not make a
    // second lift in the same frame fail the check in Lift.
    const bool boardWaits = board->state == Board::State::WAIT;
    for (const Touch& touch : input.Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                if (IsPointerOverUIObject()) {
                    isSwipe = false;
                    break;
                }
                Begin(touch.position, engine().time().time);
                break;
            case TouchPhase::Canceled:
                isSwipe = false;
                break;
            case TouchPhase::Ended:
                // A lift over the interface leaves isSwipe as it was; the next touch-down sets or
                // clears it.
                if (!IsPointerOverUIObject())
                    Lift(touch, boardWaits);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    }
}

void TouchInputManager::Lift(const Touch& touch, bool boardWaits) {
    Board* board = bd.get();
    if (board == nullptr || !boardWaits)
        return;
    if (const std::optional<Direction> dir = Judge(touch.position, engine().time().time))
        board->MoveTo(*dir);
}

}  // namespace qb
