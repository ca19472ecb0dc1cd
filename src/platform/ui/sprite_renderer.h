#pragma once
// SpriteRenderer: a sprite in world space (backgrounds, clouds), drawn by the camera before
// every canvas.
//
// World units are the camera's (its orthographic size is half the visible height). `size` is
// the sprite's width and height in world units at scale 1, its bounds; the object's world
// scale multiplies it. Sprites draw in ascending `sortingOrder`, ties in tree order (a child
// over its parent, later siblings over earlier ones). Objects under a canvas are never drawn
// as world sprites.

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    int sortingOrder = 0;

    // Width and height in world units, scale applied.
    Vec2 Bounds() const;
};

}  // namespace qb
