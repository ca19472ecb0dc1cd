#pragma once
// Triangle meshes for SDL_RenderGeometry: rounded rectangles with soft edges, and the
// clock-wipe (radial) fill of a sprite.
//
// Everything here is in target pixels with y growing down. A PixelFrame places a shape: its
// centre, half its size, and its rotation in radians, clockwise on the target (SDL's sense).
// Shapes are built in the frame's local space and then rotated and moved into place.
//
// Soft edges: SDL's renderers draw triangles without antialiasing, so every outer edge gets a
// one-pixel ramp from full to zero opacity centred on the true edge, and a border's inner
// edge blends into the fill over one pixel. That looks antialiased at any size and rotation.

#include <SDL.h>

#include <vector>

#include "platform/core/math.h"

namespace qb {

struct PixelFrame {
    Vec2 center;
    Vec2 halfSize;
    float angle = 0;  // radians, clockwise on the target

    // A local point (relative to the centre, before rotation) on the target.
    Vec2 Place(Vec2 local) const;
};

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

SDL_Color ToSdlColor(Color color);

// A filled rounded rectangle; with borderPixels > 0 a border of that width inside its edge.
// The radius is clamped to half the shorter side.
void AddRoundedRect(Mesh& mesh, const PixelFrame& frame, float radiusPixels, SDL_Color fill,
                    float borderPixels, SDL_Color border);

// The outline of the part of a [-1, 1] square (y down) that a clock wipe shows: from the
// direction `origin` (0 top, 1 right, 2 bottom, 3 left), sweeping `amount` of a full turn
// clockwise or counter-clockwise on the target. Starts with the centre; empty for amount <= 0.
std::vector<Vec2> RadialFillOutline(float amount, int origin, bool clockwise);

// The clock-wipe part of a textured quad as a triangle fan, texture coordinates covering the
// whole texture, vertex colour `tint`.
void AddRadialFill(Mesh& mesh, const PixelFrame& frame, float amount, int origin, bool clockwise,
                   SDL_Color tint);

}  // namespace qb
