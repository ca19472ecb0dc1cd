#include "board/play/tile_style_holder.h"

namespace qb {

InstanceSlot<TileStyleHolder> TileStyleHolder::slot_;

}  // namespace qb
