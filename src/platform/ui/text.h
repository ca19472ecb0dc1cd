#pragma once
// Text: a label drawn into its object's rectangle.
//
// `fontSize` is the height of a line in canvas units before scale. Labels take no touches
// unless `raycastTarget` is set. With `fitWidthToText` the object's width follows the text
// (measured by the render device before each drawn frame), so a horizontal layout can place
// a label next to an icon and follow its changes. `textKey` names the text in its screen's
// text table (ui_text.h) when it is one a translator may replace; empty otherwise. With
// `shrinkToFit` a one-line text wider than its box is drawn smaller so it fits (a count that
// grows a digit, a longer translation); it is never drawn larger than `fontSize`.

#include <string>

#include "platform/ui/graphic.h"

namespace qb {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string textKey;
    float fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    bool wrap = false;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    bool fitWidthToText = false;
    bool shrinkToFit = false;

    // The style the device draws with, at a world scale.
    TextStyle Style(float scale = 1) const;
    void Draw(RenderDevice& device, const DrawRect& rect, float opacity) const override;
};

}  // namespace qb
