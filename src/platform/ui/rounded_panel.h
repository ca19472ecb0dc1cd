#pragma once
// RoundedPanel: a filled rounded rectangle with an optional border, drawn into its object's
// rectangle. `color` is the fill; the corner radius and border width are in canvas units
// before scale.

#include "platform/ui/graphic.h"

namespace qb {

class RoundedPanel : public Graphic {
public:
    float cornerRadius = 24;
    float borderWidth = 0;
    Color borderColor = Color::Black();

    void Draw(RenderDevice& device, const DrawRect& rect, float opacity) const override;
};

}  // namespace qb
