/*
 * Gives SpriteManager's class-wide instance slot its single definition.
 */
#include "board/sprite_manager.h"

namespace qb {

InstanceSlot<SpriteManager> SpriteManager::slot_;

}  // namespace qb
