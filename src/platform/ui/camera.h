#pragma once
// Camera: the orthographic view of world space shown behind the canvases.
//
// The camera looks at its object's world position; it shows 2 x `orthographicSize` world units
// of height across the canvas's full height of 1920 units, and the width that the canvas's
// 9:16 proportion gives. Each drawn frame starts cleared to the main camera's
// `backgroundColor` (black when there is no camera). The main camera is the first active,
// enabled one.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class Engine;

class Camera : public Component {
public:
    Color backgroundColor = Color::Black();
    float orthographicSize = 5;

    // Canvas units per world unit.
    float CanvasUnitsPerWorldUnit() const;
    // The visible width and height in world units.
    Vec2 ViewSize() const;
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;

    static Camera* Main(const Engine& engine);
};

}  // namespace qb
