#pragma once
// Small helpers of the board and its parts: the long-lived counters read with their defaults
// when a test runs without them, and null-safe writes to scene objects. They hold no state.

#include <cstdint>
#include <string>

#include "board/play/coin_balance.h"
#include "board/play/scene_writes.h"
#include "platform/core/ref.h"

namespace qb {

class Object;
class Text;
class Image;

int32_t CurrentLevel();
int32_t LevelStars();
void SetLevelStars(int32_t stars);
bool IsShowing(const Ref<Object>& object);
// The filled or empty star picture; with punch, the star's punch-scale.
void SetStar(const Ref<Image>& star, bool filled, bool punch);
// Asks the review component for its rating prompt (the levels that ask are the board's rule).
void AskForReview();

}  // namespace qb
