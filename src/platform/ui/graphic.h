#pragma once
// Graphics: the interface components that draw a rectangle of their object.
//
// Each graphic draws into the rectangle its object covers: the object's world centre and its
// size times its world scale, in canvas units. `color` tints it; the opacity of the canvas
// groups above it multiplies in. A graphic with `raycastTarget` set takes touches in hit
// testing (see raycast.h), whatever its opacity.
//
// Buttons tint their target graphic through the state tint (pressed, disabled), which is
// multiplied into the colour when drawn and never written into `color`.

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/render_device.h"

namespace qb {

class Object;

constexpr Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color StateTint() const { return stateTint_; }

    // Draws into `rect`, with `opacity` from the canvas groups above.
    virtual void Draw(RenderDevice& device, const DrawRect& rect, float opacity) const = 0;

protected:
    // A colour with the state tint and the opacity applied.
    Color Tinted(Color c, float opacity) const {
        Color t = Multiply(c, stateTint_);
        t.a *= opacity;
        return t;
    }

private:
    Color stateTint_ = Color::White();
};

// The rectangle the object covers in canvas units (world centre, size times world scale).
DrawRect RectOf(const Object& object);
bool RectContains(const DrawRect& rect, Vec2 point);

}  // namespace qb
