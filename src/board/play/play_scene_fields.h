#pragma once
// What a scene sets on the play core of any board: the grid's templates and containers, the
// merge clip and the puff of a removed tile (PlaySceneFields), and the flying coins with the
// coin counter they land on (CoinSceneFields).
//
// A board's own scene record derives from these, so the scene fills one record and each part
// reaches the piece that uses it. Fields keep the names the scene data knows them by; any may
// be left empty, and the piece then skips what it would have done with it.

#include <string>

#include "platform/core/object_template.h"
#include "platform/core/ref.h"

namespace qb {

class Text;

struct PlaySceneFields {
    std::string mergeSound;
    ObjectTemplate emptyNodeTemplate;  // a cell background
    ObjectTemplate nodeTemplate;       // a tile; its root carries a NodeObject
    Ref<Object> emptyNodeRect;         // holds a GridLayoutGroup
    Ref<Object> realNodeRect;
    ObjectTemplate poofAnimationObject;  // the puff over a removed tile
};

struct CoinSceneFields {
    std::string coinSound;
    Ref<Object> coinAnimationDestination;  // the coin counter: where flying coins land
    ObjectTemplate coinTemplate;
    Ref<Object> coinContainer;  // the layer the coins cross the screen on
    int maxCoins = 0;           // size of the pool
    float minAnimationDuration = 0, maxAnimationDuration = 0;
    Ref<Text> coinText;  // the coin counter's label
};

}  // namespace qb
