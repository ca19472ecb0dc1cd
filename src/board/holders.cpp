#include "board/sprite_manager.h"
#include "board/tile_style_holder.h"

namespace qb {

InstanceSlot<TileStyleHolder> TileStyleHolder::slot_;
InstanceSlot<SpriteManager> SpriteManager::slot_;

}  // namespace qb
