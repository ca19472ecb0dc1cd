#pragma once
// The puffs a board makes over its removed tiles: copies of the scene's puff template, each
// coloured for the removed value when the copy carries a PoofAnimation.

#include "board/play/play_grid.h"
#include "platform/core/object_template.h"

namespace qb {

PlayGrid::PuffMaker ColouredPuffs(ObjectTemplate puffTemplate);

}  // namespace qb
