/*
 * Clips images and rounded rectangles to the visible area and blends them over the target row by
 * row. Both image routines end in BlendRow, the scaled one after building each filtered row in
 * scratch memory; the rounded rectangle blends its soft edges pixel by pixel and hands the even
 * middle of a row to FillRow. BlendRow takes the widest vector step it can, then narrower ones,
 * then single pixels. All these paths use the same 255-based rounding, so a blended pixel does not
 * depend on which of them handled it.
 */
#include "platform/sdl/pixel_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// Here a single function can be compiled for AVX2 while the rest of the code keeps to the baseline
// instructions, so such a function may be entered only after HasAvx2 says yes.
#define QB_BLEND_AVX2 1
#endif

namespace qb {
namespace {

// x / 255, rounded to nearest, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    // For 255 * 255 = 65025 this makes 65153, then (65153 + 254) >> 8 = 255. The largest
    // intermediate, 65407, still fits in 16 bits, which the vector forms rely on.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Each channel must already be at most 255, or its high bits would spill into the channel above
// it.
inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// One straight-alpha pixel over another (the scalar form of the SSE2 code below; both give
// the same result to the bit).
inline uint32_t BlendPixel(uint32_t dest, uint32_t source, Modulation m) {
    uint32_t sa = source >> 24, sr = (source >> 16) & 255, sg = (source >> 8) & 255, sb = source & 255;
    // Modulation comes before the alpha test and the blend, so a source faded to alpha 0 also
    // leaves the destination untouched.
    if (!m.None()) {
        sa = Div255(sa * m.a);
        sr = Div255(sr * m.r);
        sg = Div255(sg * m.g);
        sb = Div255(sb * m.b);
    }
    if (sa == 0)
        return dest;
    // The two weights add up to 255, so no sum below passes 255 * 255, the limit of Div255. White
    // at alpha 128 over opaque black gives 255 * 128 / 255 = 128 in each colour and 255 in alpha.
    const uint32_t inv = 255 - sa;
    const uint32_t da = dest >> 24, dr = (dest >> 16) & 255, dg = (dest >> 8) & 255, db = dest & 255;
    return Pack(Div255(255 * sa + da * inv), Div255(sr * sa + dr * inv), Div255(sg * sa + dg * inv),
                Div255(sb * sa + db * inv));
}

// Linear interpolation of two pixels, w from 0 (a) to 256 (b); two channels at a time.
inline uint32_t LerpPixel(uint32_t a, uint32_t b, uint32_t w) {
    // The weights add up to 256, so a channel reaches at most 255 * 256 = 65280 and cannot carry
    // into its neighbour 16 bits higher. Alpha and green were shifted down first, so their
    // products already land in the right place and need only the mask.
    const uint32_t iw = 256 - w;
    const uint32_t rb = (((a & 0xff00ff) * iw + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
    const uint32_t ag = (((a >> 8) & 0xff00ff) * iw + ((b >> 8) & 0xff00ff) * w) & 0xff00ff00;
    return rb | ag;
}

// Rounds to the nearest step, so 0.5 becomes 128; the clamp keeps the result within the byte that
// Pack expects.
inline uint32_t ToByte(float v) {
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}

#if defined(__SSE2__)
// Lanes are 16-bit channels of two pixels, in memory order B, G, R, A, B, G, R, A.
inline __m128i Div255x8(__m128i x) {
    // The lanes are unsigned values up to 65025, so adding 128 does not wrap, and the shifts must
    // be the logical kind or large values would turn negative.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two modulated source pixels over two destination pixels.
inline __m128i Blend2(__m128i s, __m128i d) {
    // Copies lane 3 of each pixel, its alpha, over all four of its lanes, so one multiplication
    // weights the whole pixel.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    // The source's alpha lane counts as 255, so the result's alpha is a + d * (1 - a).
    const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    s = _mm_or_si128(_mm_and_si128(s, colourLanes), alphaLanes);
    // Both products go into one sum before the single rounding, as in BlendPixel; rounding them
    // separately could change the last bit.
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, inv)));
}

#if defined(QB_BLEND_AVX2)
// The same on four pixels at once, where the processor has AVX2 (chosen when running): each
// 128-bit half holds two pixels as Div255x8 and Blend2 have them.
__attribute__((target("avx2"))) inline __m256i Div255x16(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// The shuffles work within each 128-bit half, so the four pixels stay independent and the steps
// match Blend2 exactly.
__attribute__((target("avx2"))) inline __m256i Blend4(__m256i s, __m256i d) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    const __m256i colourLanes = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
    const __m256i alphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    s = _mm256_or_si256(_mm256_and_si256(s, colourLanes), alphaLanes);
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s, alpha), _mm256_mullo_epi16(d, inv)));
}

// BlendRow eight pixels at a time; returns how many it blended (a multiple of eight).
__attribute__((target("avx2"))) int BlendRowAvx2(uint32_t* dest, const uint32_t* source, int count,
                                                 Modulation m) {
    // Opaque pixels may be copied only without modulation, since modulation could lower their
    // alpha or change their colour. The transparent shortcut holds either way, because zero alpha
    // stays zero when multiplied.
    const bool plain = m.None();
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i modulation =
        _mm256_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i alpha = _mm256_and_si256(s, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1)
            continue;  // eight transparent pixels
        if (plain && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), s);  // eight opaque pixels
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dest + i));
        // Unpacking and the later packing both work inside each 128-bit half, so the pixels return
        // to their original order without a permute, even though lo holds pixels 0, 1, 4 and 5.
        __m256i lo = _mm256_unpacklo_epi8(s, zero), hi = _mm256_unpackhi_epi8(s, zero);
        if (!plain) {
            lo = Div255x16(_mm256_mullo_epi16(lo, modulation));
            hi = Div255x16(_mm256_mullo_epi16(hi, modulation));
        }
        lo = Blend4(lo, _mm256_unpacklo_epi8(d, zero));
        hi = Blend4(hi, _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + i), _mm256_packus_epi16(lo, hi));
    }
    // The caller goes on from this index; with a count of 15 it is 8, and seven pixels remain.
    return i;
}

bool HasAvx2() {
    // The processor is asked once and the answer kept, because this runs for every row.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// The bilinear sample between (c, row) and (c + 1, row + 1): `top` and `bottom` point at the
// two texels of each row, wx and wy from 0 to 256.
inline uint32_t Bilinear(const uint32_t* top, const uint32_t* bottom, uint32_t wx, uint32_t wy) {
    // Reads two neighbouring texels from each row, so it must not be used on a part one texel
    // wide. Weights that add up to 256 keep each lane at 65280 or less, inside 16 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    // Both texel pairs blended down, then the left and right results across.
    const __m128i v =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(static_cast<short>(256 - wy))),
                                     _mm_mullo_epi16(b, _mm_set1_epi16(static_cast<short>(wy)))),
                       8);
    // After the vertical step the left texel is in the low four lanes and the right one in the
    // high four; shifting by 8 bytes brings the right one down beside the left.
    const __m128i h = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(v, _mm_set1_epi16(static_cast<short>(256 - wx))),
                      _mm_mullo_epi16(_mm_srli_si128(v, 8), _mm_set1_epi16(static_cast<short>(wx)))),
        8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(h, zero)));
}
#endif

}  // namespace

// Works with exclusive right and bottom edges. Spans 0 to 10 and 8 to 18 share 8 to 10, a width of
// 2; for rectangles that do not meet, the negative size becomes 0, so Empty() is true and the
// position means nothing.
PixelRect IntersectRects(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The loops share the index i, each picking up where the wider one stopped: with AVX2, 15 pixels
// go as 8, then 4, then 3 single ones. A count of zero or less draws nothing.
void PixelCompositor::BlendRow(uint32_t* dest, const uint32_t* source, int count, Modulation m) {
    int i = 0;
#if defined(QB_BLEND_AVX2)
    if (HasAvx2())
        i = BlendRowAvx2(dest, source, count, m);
#endif
#if defined(__SSE2__)
    const bool plain = m.None();
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i modulation = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff)
            continue;  // four transparent pixels
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), s);  // four opaque pixels
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        __m128i lo = _mm_unpacklo_epi8(s, zero), hi = _mm_unpackhi_epi8(s, zero);
        if (!plain) {
            lo = Div255x8(_mm_mullo_epi16(lo, modulation));
            hi = Div255x8(_mm_mullo_epi16(hi, modulation));
        }
        lo = Blend2(lo, _mm_unpacklo_epi8(d, zero));
        hi = Blend2(hi, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
        dest[i] = BlendPixel(dest[i], source[i], m);
}

// Gives what BlendRow would for a row of this one colour, but works out the source's share once
// for the whole row. The early return also keeps a negative count away from std::fill.
void PixelCompositor::FillRow(uint32_t* dest, int count, uint32_t color) {
    const uint32_t a = color >> 24;
    if (a == 0 || count <= 0)
        return;
    if (a == 255) {
        std::fill(dest, dest + count, color);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const short r = static_cast<short>((color >> 16) & 255), g = static_cast<short>((color >> 8) & 255),
                b = static_cast<short>(color & 255), sa = static_cast<short>(a);
    // Source times alpha (the alpha lane as 255 * a), and what is left of the destination.
    const __m128i weighted = _mm_mullo_epi16(_mm_set_epi16(255, r, g, b, 255, r, g, b), _mm_set1_epi16(sa));
    // Opaque and transparent colours have returned above, so both weights lie between 1 and 254
    // here.
    const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - a));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
        const __m128i lo =
            Div255x8(_mm_add_epi16(weighted, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv)));
        const __m128i hi =
            Div255x8(_mm_add_epi16(weighted, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i)
        dest[i] = BlendPixel(dest[i], color, {});
}

// Only the destination is clipped: the caller must keep `part` inside the source image. `opaque`
// is the caller's promise that every source pixel has alpha 255, which lets unmodulated rows be
// copied whole.
void PixelCompositor::BlendImage(const PixelTarget& target, const PixelRect& clip, const PixelSource& source,
                                 const PixelRect& part, int x, int y, Modulation modulation,
                                 bool opaque) const {
    if (modulation.a == 0)
        return;
    const PixelRect shown = IntersectRects(clip, {x, y, part.w, part.h});
    if (shown.Empty())
        return;
    const bool copy = opaque && modulation.None();
    for (int row = shown.y; row < shown.y + shown.h; ++row) {
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(row) * target.pitch + shown.x;
        // What the clip cuts off at the left or top is skipped in the source too: with x = -10 and
        // a clip starting at 0, reading begins 10 pixels into the part.
        const uint32_t* in =
            source.pixels + static_cast<ptrdiff_t>(part.y + row - y) * source.pitch + (part.x + shown.x - x);
        if (copy)
            std::memcpy(out, in, static_cast<size_t>(shown.w) * sizeof(uint32_t));
        else
            BlendRow(out, in, shown.w, modulation);
    }
}

// Works out the source column and weight for each visible column once, then filters each visible
// row into row_ and blends it with BlendRow. The scratch vectors belong to the object, so one
// compositor must not run this on two threads at once.
void PixelCompositor::BlendScaledImage(const PixelTarget& target, const PixelRect& clip,
                                       const PixelSource& source, const PixelRect& part,
                                       const PixelRect& dest, Modulation modulation) {
    if (modulation.a == 0 || part.Empty() || dest.Empty())
        return;
    const PixelRect shown = IntersectRects(clip, dest);
    if (shown.Empty())
        return;
    // Sample at pixel centres: destination x maps to source part.x + (x + 0.5) * sx - 0.5.
    const float sx = static_cast<float>(part.w) / static_cast<float>(dest.w);
    const float sy = static_cast<float>(part.h) / static_cast<float>(dest.h);
    // Each column samples texels c and c + 1 of the part; at its last texel the weight moves
    // wholly onto c + 1 from c, so nothing outside the part is read.
    columns_.resize(static_cast<size_t>(shown.w));
    weights_.resize(static_cast<size_t>(shown.w));
    for (int i = 0; i < shown.w; ++i) {
        // Measured from the whole destination, not its visible piece, so clipping does not shift
        // the picture. Two texels stretched over four pixels give positions -0.25, 0.25, 0.75 and
        // 1.25, which end up as weights 0, 64, 192 and 256 towards the second texel.
        const float u = std::clamp((static_cast<float>(shown.x - dest.x + i) + 0.5f) * sx - 0.5f, 0.0f,
                                   static_cast<float>(part.w - 1));
        int u0 = static_cast<int>(u);
        uint16_t w = static_cast<uint16_t>((u - static_cast<float>(u0)) * 256 + 0.5f);
        if (u0 >= part.w - 1 && u0 > 0) {
            u0 -= 1;
            w = 256;
        }
        columns_[static_cast<size_t>(i)] = part.x + u0;
        weights_[static_cast<size_t>(i)] = part.w > 1 ? w : 0;
    }
    // A part one texel wide or high reads its one column or row twice.
    const int nextColumn = part.w > 1 ? 1 : 0;
    const int nextRow = part.h > 1 ? source.pitch : 0;
    row_.resize(static_cast<size_t>(shown.w));
    for (int row = shown.y; row < shown.y + shown.h; ++row) {
        // The rows follow the same rule as the columns; the clamp repeats the edge texels instead
        // of reaching into whatever lies beside the part.
        const float v = std::clamp((static_cast<float>(row - dest.y) + 0.5f) * sy - 0.5f, 0.0f,
                                   static_cast<float>(part.h - 1));
        int v0 = static_cast<int>(v);
        uint32_t wy = static_cast<uint32_t>((v - static_cast<float>(v0)) * 256 + 0.5f);
        if (v0 >= part.h - 1 && v0 > 0) {
            v0 -= 1;
            wy = 256;
        }
        if (nextRow == 0)
            wy = 0;
        const uint32_t* top = source.pixels + static_cast<ptrdiff_t>(part.y + v0) * source.pitch;
        for (int i = 0; i < shown.w; ++i) {
            const uint32_t* t = top + columns_[static_cast<size_t>(i)];
            const uint32_t* b = t + nextRow;
            const uint32_t wx = weights_[static_cast<size_t>(i)];
            uint32_t& out = row_[static_cast<size_t>(i)];
            // The OR has a zero top byte only when all four alphas are zero. The pixel written
            // then has alpha 0, so BlendRow skips it and the colours hidden in those texels never
            // count.
            if (((t[0] | t[nextColumn] | b[0] | b[nextColumn]) >> 24) == 0) {
                out = 0;  // four transparent texels
                continue;
            }
#if defined(__SSE2__)
            // Bilinear loads two texels side by side, so a part one texel wide takes the scalar
            // path below, where wx is 0.
            if (nextColumn != 0) {
                out = Bilinear(t, b, wx, wy);
                continue;
            }
#endif
            out = LerpPixel(LerpPixel(t[0], t[nextColumn], wx), LerpPixel(b[0], b[nextColumn], wx), wy);
        }
        BlendRow(target.pixels + static_cast<ptrdiff_t>(row) * target.pitch + shown.x, row_.data(), shown.w,
                 modulation);
    }
}

// Colours each pixel by its signed distance from the outer edge. Each row is blended inwards from
// the left and then from the right until the colour stops changing, and the stretch between is
// filled in one go. Every pixel is blended at most once, which matters for translucent shapes.
void PixelCompositor::FillRoundedRect(const PixelTarget& target, const PixelRect& clip,
                                      const RoundedRectShape& shape) const {
    const float hx = shape.halfWidth, hy = shape.halfHeight;
    if (hx <= 0 || hy <= 0)
        return;
    // A radius beyond the shorter half side would make the corner arcs overlap; at the limit the
    // short sides become half circles.
    const float radius = std::clamp(shape.radius, 0.0f, std::min(hx, hy));
    const bool hasBorder = shape.border > 0 && shape.borderColor.a > 0;
    // A border thinner than the soft edges cannot show both of them.
    const float width = hasBorder ? std::max(shape.border, 1.0f) : 0.0f;
    ShapeColor fill = shape.fill;
    // An unfilled shape borrows the border's colour at alpha 0, so the inner edge fades out in
    // alpha alone instead of drifting towards an unrelated fill colour.
    if (hasBorder && fill.a <= 0)
        fill = {shape.borderColor.r, shape.borderColor.g, shape.borderColor.b, 0};
    if (!hasBorder && fill.a <= 0)
        return;
    const ShapeColor border = shape.borderColor;
    // Deeper than this inside the edge a pixel is plain fill.
    const float interiorDepth = hasBorder ? -(width + 0.5f) : -0.5f;

    // The edge ramp ends half a pixel outside the shape, so the bounds reach that far and are
    // rounded outwards to whole pixels.
    const int left = static_cast<int>(std::floor(shape.centerX - hx - 0.5f));
    const int right = static_cast<int>(std::ceil(shape.centerX + hx + 0.5f));
    const int top = static_cast<int>(std::floor(shape.centerY - hy - 0.5f));
    const int bottom = static_cast<int>(std::ceil(shape.centerY + hy + 0.5f));
    const PixelRect area = IntersectRects(clip, {left, top, right - left, bottom - top});
    if (area.Empty())
        return;

    for (int py = area.y; py < area.y + area.h; ++py) {
        uint32_t* row = target.pixels + static_cast<ptrdiff_t>(py) * target.pitch;
        // Negative while the row lies between the centres of the corner arcs, positive once it is
        // in the band where the corners curve.
        const float qy = std::fabs(static_cast<float>(py) + 0.5f - shape.centerY) - (hy - radius);
        // The signed distance of a pixel centre from the outer edge (negative inside), and
        // whether every pixel from it to the middle of the row has its colour.
        auto distance = [&](int px, bool& settled) {
            // Past the arc centres on both axes this measures from the arc's centre; elsewhere the
            // nearest straight side decides. Subtracting the radius puts zero on the edge itself.
            const float qx = std::fabs(static_cast<float>(px) + 0.5f - shape.centerX) - (hx - radius);
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            const float outside = (ox > 0 || oy > 0) ? std::sqrt(ox * ox + oy * oy) : 0.0f;
            const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            // In the band of the top or bottom edge, pixels between the corners all have the
            // distance qy - radius, so the row is even there although it may still be border or
            // soft edge.
            settled = d <= interiorDepth || (qx <= 0 && qy >= 0);
            return d;
        };
        auto colourAt = [&](float d) -> uint32_t {
            // A pixel centre exactly on the edge is half covered; the ramp is full half a pixel
            // inside and gone half a pixel outside.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0)
                return 0;
            ShapeColor c = fill;
            if (hasBorder) {
                // Mixes from fill (0) to border (1) across one pixel centred on the border's inner
                // edge: for a width of 3, t is 0 at d = -3.5, 0.5 at -3 and 1 at -2.5.
                const float t = std::clamp(d + width + 0.5f, 0.0f, 1.0f);
                c = {fill.r + (border.r - fill.r) * t, fill.g + (border.g - fill.g) * t,
                     fill.b + (border.b - fill.b) * t, fill.a + (border.a - fill.a) * t};
            }
            // Coverage scales alpha only, because the colours are not premultiplied.
            return Pack(ToByte(c.a * coverage), ToByte(c.r), ToByte(c.g), ToByte(c.b));
        };

        int x = area.x, end = area.x + area.w - 1;
        bool settled = false;
        float middle = 0;
        for (; x <= end; ++x) {
            const float d = distance(x, settled);
            if (settled) {
                middle = d;
                break;
            }
            row[x] = BlendPixel(row[x], colourAt(d), {});
        }
        // No even stretch was found, as in a very narrow shape, so the loop above has already
        // drawn the whole row.
        if (!settled)
            continue;
        // Stopping at x keeps the settled pixel for the fill below, which therefore has at least
        // one pixel and touches none drawn before.
        for (bool done = false; end > x; --end) {
            const float d = distance(end, done);
            if (done)
                break;
            row[end] = BlendPixel(row[end], colourAt(d), {});
        }
        FillRow(row + x, end - x + 1, colourAt(middle));
    }
}

}  // namespace qb
