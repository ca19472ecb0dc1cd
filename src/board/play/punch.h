#pragma once
// PunchFromRest: the punch-scale of tiles and stars, swinging about the object's rest scale
// (1) instead of about whatever scale it has when the punch begins.
//
// Tile punches overlap (a spawn punch still running when the tile receives a merge, a merge
// punch during a goal punch). A punch that captured a mid-swing scale as its start would end
// on it and leave the tile too big; these all end on scale 1, whatever overlaps them.

#include "platform/core/tween.h"

namespace qb {

Tween PunchFromRest(Object& target, float strength, float duration, int vibrato, float elasticity = 1);

}  // namespace qb
