#include "platform/sdl/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFeather = 0.5f;  // half the width of the soft edge, in pixels

// Points per corner arc: enough that the arc looks round at its pixel radius.
int ArcSegments(float radiusPixels) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPixels, 0.0f)) * 1.6f)), 2, 24);
}

// The rounded rectangle's outline moved inward by `inset` pixels (outward when negative), in
// local space, clockwise from the top-right corner. Every inset gives the same number of
// points, point i of one outline facing point i of another, so rings can be stitched.
std::vector<Vec2> Outline(Vec2 halfSize, float radius, float inset, int segments) {
    const float hx = std::max(halfSize.x - inset, 0.0f);
    const float hy = std::max(halfSize.y - inset, 0.0f);
    const float r = std::clamp(radius - inset, 0.0f, std::min(hx, hy));
    // Corner centres and the angle each arc starts at (y down, so angles run clockwise).
    const Vec2 centres[4] = {
        {hx - r, -(hy - r)}, {hx - r, hy - r}, {-(hx - r), hy - r}, {-(hx - r), -(hy - r)}};
    const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
    std::vector<Vec2> points;
    points.reserve(4 * (segments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            const float a = starts[corner] + (kPi / 2) * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * r);
        }
    }
    return points;
}

int AddRing(Mesh& mesh, const PixelFrame& frame, const std::vector<Vec2>& outline, SDL_Color color) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vec2& p : outline) {
        const Vec2 placed = frame.Place(p);
        mesh.vertices.push_back(SDL_Vertex{{placed.x, placed.y}, color, {0, 0}});
    }
    return first;
}

void AddFan(Mesh& mesh, const PixelFrame& frame, const std::vector<Vec2>& outline, SDL_Color color) {
    const int centre = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(SDL_Vertex{{frame.center.x, frame.center.y}, color, {0, 0}});
    const int first = AddRing(mesh, frame, outline, color);
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i)
        mesh.indices.insert(mesh.indices.end(), {centre, first + i, first + (i + 1) % n});
}

// Triangles between two outlines of equal length, each with its own colour.
void AddStrip(Mesh& mesh, const PixelFrame& frame, const std::vector<Vec2>& inner, SDL_Color innerColor,
              const std::vector<Vec2>& outer, SDL_Color outerColor) {
    const int a = AddRing(mesh, frame, inner, innerColor);
    const int b = AddRing(mesh, frame, outer, outerColor);
    const int n = static_cast<int>(inner.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        mesh.indices.insert(mesh.indices.end(), {a + i, b + i, b + j, a + i, b + j, a + j});
    }
}

SDL_Color Transparent(SDL_Color color) {
    color.a = 0;
    return color;
}

// Where the ray from the centre in direction `turn` (a fraction of a full turn, clockwise
// from the top) leaves the [-1, 1] square.
Vec2 SquareEdge(float turn) {
    const float a = turn * 2 * kPi;
    const Vec2 d{std::sin(a), -std::cos(a)};
    const float reach = std::max(std::fabs(d.x), std::fabs(d.y));
    return d * (1.0f / reach);
}

}  // namespace

Vec2 PixelFrame::Place(Vec2 local) const {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {center.x + local.x * c - local.y * s, center.y + local.x * s + local.y * c};
}

SDL_Color ToSdlColor(Color color) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void AddRoundedRect(Mesh& mesh, const PixelFrame& frame, float radiusPixels, SDL_Color fill,
                    float borderPixels, SDL_Color border) {
    if (frame.halfSize.x <= 0 || frame.halfSize.y <= 0)
        return;
    const float radius = std::clamp(radiusPixels, 0.0f, std::min(frame.halfSize.x, frame.halfSize.y));
    const int segments = ArcSegments(radius);
    auto outline = [&](float inset) { return Outline(frame.halfSize, radius, inset, segments); };

    const bool hasBorder = borderPixels > 0 && border.a > 0;
    if (!hasBorder) {
        const std::vector<Vec2> inner = outline(kFeather);
        AddFan(mesh, frame, inner, fill);
        AddStrip(mesh, frame, inner, fill, outline(-kFeather), Transparent(fill));
        return;
    }
    // A border thinner than the soft edges cannot show both of them.
    const float width = std::max(borderPixels, 2 * kFeather);
    const std::vector<Vec2> fillEdge = outline(width + kFeather);
    const std::vector<Vec2> borderInner = outline(width - kFeather);
    const std::vector<Vec2> borderOuter = outline(kFeather);
    if (fill.a > 0)
        AddFan(mesh, frame, fillEdge, fill);
    AddStrip(mesh, frame, fillEdge, fill.a > 0 ? fill : Transparent(border), borderInner, border);
    if (width > 2 * kFeather)
        AddStrip(mesh, frame, borderInner, border, borderOuter, border);
    AddStrip(mesh, frame, borderOuter, border, outline(-kFeather), Transparent(border));
}

std::vector<Vec2> RadialFillOutline(float amount, int origin, bool clockwise) {
    if (!(amount > 0))
        return {};
    amount = std::min(amount, 1.0f);
    const float start = static_cast<float>(((origin % 4) + 4) % 4) * 0.25f;
    const float direction = clockwise ? 1.0f : -1.0f;
    std::vector<Vec2> points{{0, 0}, SquareEdge(start)};
    // The sweep starts on the middle of a side, so it meets a corner every quarter turn from
    // an eighth of a turn on; the outline passes every corner the sweep goes past.
    for (float offset = 0.125f; offset < amount; offset += 0.25f)
        points.push_back(SquareEdge(start + direction * offset));
    points.push_back(SquareEdge(start + direction * amount));
    return points;
}

void AddRadialFill(Mesh& mesh, const PixelFrame& frame, float amount, int origin, bool clockwise,
                   SDL_Color tint) {
    const std::vector<Vec2> outline = RadialFillOutline(amount, origin, clockwise);
    if (outline.size() < 3)
        return;
    const int first = static_cast<int>(mesh.vertices.size());
    for (const Vec2& p : outline) {
        const Vec2 placed = frame.Place({p.x * frame.halfSize.x, p.y * frame.halfSize.y});
        mesh.vertices.push_back(SDL_Vertex{{placed.x, placed.y}, tint, {(p.x + 1) * 0.5f, (p.y + 1) * 0.5f}});
    }
    const int n = static_cast<int>(outline.size());
    for (int i = 1; i + 1 < n; ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
}

}  // namespace qb
