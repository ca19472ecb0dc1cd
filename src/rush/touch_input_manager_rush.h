#pragma once
// TouchInputManagerRush: turns a finger gesture into a move of the rush board.
//
// The tracking record and the judging of a lift-off are the play core's SwipeGesture. Each
// frame, in the order the engine lists the touches (the board's state is read once, before
// them): a touch-down is recorded in every board state, so a lift-off is always judged
// against its own touch-down; a cancelled touch clears isSwipe; a lift-off moves the board
// when the board waits for input and the gesture is long and quick enough. isSwipe is not
// cleared by a swipe, so two fingers lifting in one frame make two moves. Touches over buttons
// are not filtered out: a swipe that starts on one still moves the board.
//
// The scene creates it after the board (it looks the board up when it is created), so the
// board's frame step runs first in every frame.

#include "board/play/swipe_gesture.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class RushBoard;

class TouchInputManagerRush : public Component, public SwipeGesture {
public:
    Ref<RushBoard> rbd;

protected:
    void OnCreate() override;
    void Update() override;
};

}  // namespace qb
