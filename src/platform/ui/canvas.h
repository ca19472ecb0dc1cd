#pragma once
// The canvas: the root of a tree of interface elements, and the mapping between screen pixels
// and canvas units.
//
// Canvas units: the canvas is 1080 x 1920 (portrait), origin at the bottom-left corner, y up.
// An element's world position is its centre in canvas units and its `size` the rectangle it
// covers before scale. The Canvas component goes on a root object and lays that object out as
// the whole canvas: centre (540, 960), size 1080 x 1920, scale 1. A full-screen panel under it
// therefore sits at local (0, 0), size 1080 x 1920; a child's local position is its offset
// from its parent's centre.
//
// Fitting the screen: the window letterboxes, so the canvas always shows whole, scaled
// uniformly to the largest 9:16 rectangle that fits the screen and centred in it. Screen
// pixels have y up as well. `matchWidthOrHeight` (0 follows the width, 1 the height) is kept
// for scene code that sets it; under letterboxing both give the same scale.
//
// Canvases draw in ascending `sortOrder` (ties: scene roots before long-lived ones, each in
// root order), so a toast layer with a higher order stays on top across scenes.

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace qb {

class Engine;
class Object;

constexpr Vec2 kCanvasSize{1080, 1920};

class Canvas : public Component {
public:
    float matchWidthOrHeight = 0;
    int sortOrder = 0;

    // Screen pixels per canvas unit, and the screen pixel of the canvas's bottom-left corner.
    float Scale() const;
    Vec2 Offset() const;
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

protected:
    void OnCreate() override;
};

// The letterbox mapping for the engine's screen (see screen.h); every canvas uses it.
float CanvasScale(const Engine& engine);
Vec2 CanvasToScreen(const Engine& engine, Vec2 canvas);
Vec2 ScreenToCanvas(const Engine& engine, Vec2 screen);

// The canvas whose tree holds the object (the Canvas on its root), or null.
Canvas* CanvasOf(const Object& object);

// The screen pixel at the centre of an object: through its canvas for an interface element,
// through the main camera for a world object (the canvas position when there is no camera).
// A scenario's "tap NAME" presses and releases here.
Vec2 ScreenPointOf(const Object& object);

}  // namespace qb
