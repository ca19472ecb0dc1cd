#pragma once
// PixelCompositor: fast drawing straight into 32-bit pixels, for the targets that SDL renders
// in software (the offscreen surface of headless runs, a window without a GPU).
//
// SDL's software renderer blends at 3 to 10 ns a pixel (and allocates a surface per triangle
// when blending geometry); a 1080 x 1920 frame of panels and sprites then takes tens of
// milliseconds. These routines do the common cases with SSE2 (plain C elsewhere) at well
// under 1 ns a pixel:
//   - BlendImage: an image at its own size (sprites drawn at the size they were rasterized,
//     text), colour- and alpha-modulated like SDL_SetTextureColorMod / AlphaMod;
//   - BlendScaledImage: the same, scaled with bilinear filtering (sprites whose size changes
//     every frame, drawn from a cached size);
//   - FillRoundedRect: a rounded rectangle with an optional border, antialiased exactly as
//     the triangle meshes of shape_mesh.h are (a one-pixel ramp centred on every edge).
// Anything else (rotation, mirroring, the clock-wipe fill) stays with SDL_Renderer.
//
// Pixels are 0xAARRGGBB in a uint32_t (SDL_PIXELFORMAT_ARGB8888; XRGB8888 targets work too,
// their alpha byte is written and ignored). Colours are straight (not premultiplied) alpha,
// and blending is SDL_BLENDMODE_BLEND: rgb = src * a + dst * (1 - a), alpha = a + dst * (1 - a),
// rounded to the nearest 1/255. Every routine clips to `clip`, which must lie inside the
// target. Nothing here allocates except BlendScaledImage, which keeps one row of scratch in
// the compositor between calls.

#include <cstdint>
#include <vector>

namespace qb {

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0, height = 0;
};

struct PixelSource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0, height = 0;
};

// A rectangle of whole pixels, x and y from the top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
};

PixelRect IntersectRects(const PixelRect& a, const PixelRect& b);

// Colour and alpha modulation, 255 each for none.
struct Modulation {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool None() const { return (r & g & b & a) == 255; }
};

// Straight RGBA, each 0 to 1.
struct ShapeColor {
    float r = 0, g = 0, b = 0, a = 0;
};

// A rounded rectangle in target pixels (not rotated): centre, half size, corner radius and
// the border's width inside its edge (0 for none).
struct RoundedRectShape {
    float centerX = 0, centerY = 0;
    float halfWidth = 0, halfHeight = 0;
    float radius = 0;
    float border = 0;
    ShapeColor fill;
    ShapeColor borderColor;
};

class PixelCompositor {
public:
    // `source` (a sub-rectangle of an image, `part` in the image's pixels) with its top-left
    // at (x, y) of the target, at its own size.
    void BlendImage(const PixelTarget& target, const PixelRect& clip, const PixelSource& source,
                    const PixelRect& part, int x, int y, Modulation modulation, bool opaque) const;

    // `part` of `source` stretched over `dest` (target pixels), bilinear.
    void BlendScaledImage(const PixelTarget& target, const PixelRect& clip, const PixelSource& source,
                          const PixelRect& part, const PixelRect& dest, Modulation modulation);

    void FillRoundedRect(const PixelTarget& target, const PixelRect& clip,
                         const RoundedRectShape& shape) const;

    // One row: `count` pixels of `source` over `dest`. Public for tests and benchmarks.
    static void BlendRow(uint32_t* dest, const uint32_t* source, int count, Modulation modulation);
    // One row of a single straight-alpha colour 0xAARRGGBB over `dest`.
    static void FillRow(uint32_t* dest, int count, uint32_t color);

private:
    std::vector<uint32_t> row_;
    std::vector<int> columns_;
    std::vector<uint16_t> weights_;
};

}  // namespace qb
