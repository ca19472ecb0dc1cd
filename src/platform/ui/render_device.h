#pragma once
// What the interface layer asks of a renderer. The SDL backend implements it for the window
// and for offscreen surfaces; tests use a recording implementation.
//
// Coordinates are canvas units: the canvas is 1080 x 1920 with the origin at the bottom-left
// corner and y growing upward. The device maps the canvas onto its target (a window, letter-
// boxed, or an offscreen surface) itself. Rectangles are given by their centre and size; a
// rotation in degrees turns the rectangle about its centre, counter-clockwise.
//
// Sprites are named resources ("monsters/default/monster_2" is the file
// art/monsters/default/monster_2.svg among the resources) rasterized by the device at the
// size they are drawn and cached. A sprite that cannot be found or read is drawn as a plain
// placeholder and reported once in the log; drawing never fails.

#include <string>

#include "platform/core/math.h"

namespace qb {

struct DrawRect {
    Vec2 center;
    Vec2 size;
    float rotation = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// How much of a sprite an image shows (bars and timers).
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;  // 0 to 1
    int origin = 0;    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 top.
    bool clockwise = true;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float size = 48;  // canvas units: the height of a line
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = false;               // wrap at the rectangle's width
    Color outline = Color::Clear();  // drawn behind the glyphs when its alpha is above 0
    float outlineWidth = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Starts a frame cleared to the colour.
    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const std::string& sprite, const DrawRect& rect, Color tint,
                            const Fill& fill) = 0;
    // A filled rounded rectangle with an optional border inside its edge.
    virtual void DrawRoundedRect(const DrawRect& rect, float radius, Color fill, float borderWidth,
                                 Color border) = 0;
    virtual void DrawText(const std::string& text, const DrawRect& rect, const TextStyle& style,
                          Color color) = 0;
    // The size the text would take, in canvas units (wrapping at maxWidth when above 0).
    virtual Vec2 MeasureText(const std::string& text, const TextStyle& style, float maxWidth) = 0;
    // Restricts drawing to a rectangle (scroll views); clips nest by intersection.
    virtual void PushClip(const DrawRect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    // The scene the next frame shows, told before each frame: a device may let go of what
    // only the scene before it drew.
    virtual void ShowingScene(const std::string& /*scene*/) {}
    // The sprite's own width and height (any unit: only the ratio is used, by images that
    // keep their aspect); (0, 0) when unknown, and then the image fills its rectangle.
    virtual Vec2 SpriteSize(const std::string& /*sprite*/) { return {}; }
};

}  // namespace qb
