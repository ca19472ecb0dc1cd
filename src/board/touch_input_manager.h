#pragma once
// TouchInputManager: turns a finger gesture into a move of the classic board.
//
// One tracking record serves every finger: a touch-down of any finger restarts it. Each
// frame, in the order the engine lists the touches:
//   began      records the time and position and sets isSwipe, in every board state, so a
//              lift-off is always judged against its own touch-down; a touch-down on an
//              interface element (a button, a panel) clears isSwipe instead
//   cancelled  clears isSwipe
//   ended      with isSwipe set, less than maxSwipeTime seconds after the touch-down and
//              farther than minSwipeDist pixels from it, moves the board when it waits for
//              input (WAIT, read once per frame before the touches): the longer axis decides
//              the direction, a tie counts as vertical; screen y grows upward, so a swipe
//              toward the top is UP
// isSwipe is not cleared by a swipe, so two fingers lifting in one frame make two moves, the
// second on the board as the first left it. Lift-offs over an interface element, and frames
// in which one holds the selection, are ignored.
//
// The scene creates it after the board (it looks the board up when it is created), so the
// board's frame step runs first in every frame.

#include "board/play/swipe_gesture.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Board;
struct Touch;

// The tracking record (fingerStartTime, fingerStartPos, isSwipe, minSwipeDist, maxSwipeTime)
// and the judging of a lift-off are the play core's SwipeGesture.
class TouchInputManager : public Component, public SwipeGesture {
public:
    Ref<Board> bd;

    // The pointer is over an interface element, or one holds the selection.
    bool IsPointerOverUIObject() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Lift(const Touch& touch, bool boardWaits);
};

}  // namespace qb
