#include "board/touch_input_manager.h"

#include <cmath>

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
    const bool boardWaits = board->state == Board::State::WAIT;
    for (const Touch& touch : input.Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                if (IsPointerOverUIObject()) {
                    isSwipe = false;
                    break;
                }
                isSwipe = true;
                fingerStartTime = engine().time().time;
                fingerStartPos = touch.position;
                break;
            case TouchPhase::Canceled:
                isSwipe = false;
                break;
            case TouchPhase::Ended:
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
    if (board == nullptr || !boardWaits || !isSwipe)
        return;
    const Vec2 d = touch.position - fingerStartPos;
    if (engine().time().time - fingerStartTime >= maxSwipeTime || d.Length() <= minSwipeDist)
        return;
    if (std::fabs(d.x) > std::fabs(d.y)) {
        board->MoveTo(d.x > 0 ? Direction::RIGHT : Direction::LEFT);
    } else {
        board->MoveTo(d.y > 0 ? Direction::UP : Direction::DOWN);
    }
}

}  // namespace qb
