// The direct pixel drawing of software targets: blending against a plain reference, scaled
// images that stay inside their source, rounded rectangles against SDL's own rasterization
// of the triangle meshes they replace, and PNG files that read back exactly.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include "platform/sdl/pixel_compositor.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/shape_mesh.h"
#include "sdl_fixture.h"

namespace qb::test {
namespace {

// Checks the pixel routines against independent answers. Pixels are 32-bit ARGB values with alpha
// in the top byte, and Channel takes them apart for ReferenceBlend and LargestChannelDifference,
// which judge the row blending. Scaled images are judged by marker colours placed around the
// source part, rounded rectangles by a mesh that SDL's software renderer draws, and PNG files by
// walking their chunks and loading them back. Random input comes from fixed seeds, so a failing
// pixel fails again on the next run.
uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 255;
}

// SDL_BLENDMODE_BLEND in floating point, the modulation applied first.
uint32_t ReferenceBlend(uint32_t dest, uint32_t source, Modulation m) {
    // Both alphas multiply into one weight, and the colours are not premultiplied, so each is
    // weighted here. With source alpha 128 and no modulation, red 51 over red 200 gives 51 * 0.502
    // + 200 * 0.498 = 125.
    const double sa = Channel(source, 24) / 255.0 * (m.a / 255.0);
    auto mix = [&](int shift, uint8_t mod) {
        const double s = Channel(source, shift) * (mod / 255.0);
        return static_cast<uint32_t>(std::lround(s * sa + Channel(dest, shift) * (1 - sa)));
    };
    // The destination's alpha counts too: the result is the source weight plus what shows through,
    // so an opaque destination stays at 255.
    const auto alpha = static_cast<uint32_t>(std::lround(255 * sa + Channel(dest, 24) * (1 - sa)));
    return (alpha << 24) | (mix(16, m.r) << 16) | (mix(8, m.g) << 8) | mix(0, m.b);
}

// Takes the worst channel rather than a sum, so a limit of 1 holds for alpha, red, green and blue
// separately. The casts to int come before the subtraction because unsigned 3 - 4 would wrap to a
// huge number.
int LargestChannelDifference(uint32_t a, uint32_t b) {
    int largest = 0;
    for (int shift : {0, 8, 16, 24})
        largest = std::max(
            largest, std::abs(static_cast<int>(Channel(a, shift)) - static_cast<int>(Channel(b, shift))));
    return largest;
}

TEST(PixelCompositorTest, RowsBlendLikeTheReferenceWithAndWithoutModulation) {
    std::mt19937 random(7);
    // Alphas of every kind: transparent and opaque runs (the fast paths) and everything between.
    std::vector<uint32_t> source(203), original(203);
    // Pixels 0 to 39 are transparent, 40 to 79 opaque, the other 123 random. The transparent ones
    // still carry random colours, so a path that adds colour without weighting it by alpha shows
    // up.
    for (size_t i = 0; i < source.size(); ++i) {
        const uint32_t alpha = i < 40 ? 0 : i < 80 ? 255 : random() & 255;
        source[i] = (alpha << 24) | (random() & 0xffffff);
        original[i] = random();
    }
    // The explicit entries fade only, tint only, and do both at once, so a mistake in one factor
    // is not hidden by the other.
    const Modulation modulations[] = {{}, {255, 255, 255, 128}, {40, 200, 90, 255}, {10, 20, 30, 77}};
    for (const Modulation& m : modulations) {
        // The lengths leave different remainders: 203 is 25 eights and 3 over, 12 is an eight and
        // a four, 7 is a four and 3 over.
        for (int count : {203, 12, 8, 7, 4, 3, 1}) {  // eight at a time, four, one
            std::vector<uint32_t> dest = original;
            PixelCompositor::BlendRow(dest.data(), source.data(), count, m);
            for (size_t i = 0; i < dest.size(); ++i) {
                // Pixels from count onwards must keep their original value, which catches a wide
                // step that writes past the end of the row. The limit of 1 allows for rounding in
                // the blend.
                const uint32_t expected =
                    static_cast<int>(i) < count ? ReferenceBlend(original[i], source[i], m) : original[i];
                ASSERT_LE(LargestChannelDifference(dest[i], expected), 1)
                    << "pixel " << i << " of " << count << " with alpha modulation " << int(m.a);
            }
        }
    }
    std::vector<uint32_t> dest = original;
    // The fill colour is 0xAARRGGBB with straight alpha, here 128 of 255, so a fill must equal
    // blending a row made of that one pixel.
    PixelCompositor::FillRow(dest.data(), 203, 0x80336699u);
    for (size_t i = 0; i < dest.size(); ++i)
        ASSERT_LE(LargestChannelDifference(dest[i], ReferenceBlend(original[i], 0x80336699u, {})), 1) << i;
}

TEST(PixelCompositorTest, ScaledImagesSampleOnlyTheirPartAndKeepItsCorners) {
    // A 3 x 2 part (red, green, blue over white, black, grey) inside a larger image whose
    // other pixels are magenta: no magenta may show however the part is stretched or clipped.
    const uint32_t magenta = 0xffff00ff;
    // The 5 x 4 image leaves a ring of magenta one pixel wide around the part, so sampling a
    // single pixel too far on any side reaches it.
    std::vector<uint32_t> image(5 * 4, magenta);
    const uint32_t part[6] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff, 0xff000000, 0xff808080};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image[static_cast<size_t>((y + 1) * 5 + x + 1)] = part[y * 3 + x];
    const PixelSource source{image.data(), 5, 5, 4};

    PixelCompositor compositor;
    // The part is enlarged ten times, drawn at its own size, cut off at the left and top by a
    // negative position, and shrunk into a single pixel.
    for (const PixelRect dest : {PixelRect{10, 10, 30, 20}, PixelRect{0, 0, 3, 2}, PixelRect{-5, -5, 61, 7},
                                 PixelRect{20, 5, 1, 1}}) {
        std::vector<uint32_t> pixels(64 * 32, 0xff000000);
        const PixelTarget target{pixels.data(), 64, 64, 32};
        compositor.BlendScaledImage(target, {0, 0, 64, 32}, source, {1, 1, 3, 2}, dest, {});
        for (uint32_t p : pixels)
            ASSERT_NE(p, magenta) << dest.x << "," << dest.y << " " << dest.w << "x" << dest.h;
        // The last pixel of the enlarged image is at 10 + 30 - 1 = 39 across and 10 + 20 - 1 = 29
        // down. A corner pixel's centre lies 0.5 / 10 = 0.05 source pixels from the part's edge,
        // outside the outermost pixel centres, so it must be the pure corner colour.
        if (dest.w == 30) {
            EXPECT_EQ(pixels[10 * 64 + 10], part[0]) << "top-left corner";
            EXPECT_EQ(pixels[29 * 64 + 39], part[5]) << "bottom-right corner";
        }
        if (dest.w == 3) {  // the part's own size: exactly its pixels
            EXPECT_EQ(pixels[1 * 64 + 1], part[4]);
        }
    }
}

// SDL's software rasterization of the mesh that FillRoundedRect replaces.
std::vector<uint32_t> MeshRoundedRect(const PixelFrame& frame, float radius, Color fill, float border,
                                      Color borderColor, Color background) {
    // The software renderer draws straight into this surface, so the result can be read from
    // memory without a window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(background.r * 255),
                           static_cast<Uint8>(background.g * 255), static_cast<Uint8>(background.b * 255),
                           255);
    SDL_RenderClear(renderer);
    // Geometry without a texture uses the renderer's draw blend mode, which starts as no blending.
    // Without this call translucent fills and soft edges would replace the background instead of
    // mixing with it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Mesh mesh;
    AddRoundedRect(mesh, frame, radius, ToSdlColor(fill), border, ToSdlColor(borderColor));
    SDL_RenderGeometry(renderer, nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    // SDL may queue draw calls, so they must be carried out before the surface's pixels are read.
    SDL_RenderFlush(renderer);
    std::vector<uint32_t> pixels(400 * 300);
    // Copied row by row because the surface's pitch is in bytes and may be larger than 400 * 4.
    for (int y = 0; y < 300; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * 400],
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    400 * 4);
    // The renderer goes first because it still refers to the surface, which it does not own.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return pixels;
}

TEST(PixelCompositorTest, RoundedRectsMatchTheMeshesTheyReplace) {
    struct Case {
        const char* name;
        float radius, border;
        Color fill, borderColor;
    };
    // The frame's half size is 160 x 80, so a radius of 80 turns the short sides into half
    // circles, while radius 0 leaves no arcs at all. The clear fill must let the background show
    // inside the border.
    const Case cases[] = {
        {"panel with a border", 30, 4, Color::Hex(0xFFF6E5, 0.9f), Color::Hex(0x2A1B3D)},
        {"plain, round ends", 80, 0, Color::Hex(0x5A3FC0), Color::Clear()},
        {"border only", 20, 6, Color::Clear(), Color::Hex(0xE04060)},
        {"square corners", 0, 2, Color::Hex(0x40C060), Color::White()},
    };
    const Color background = Color::Hex(0x87CEEB);
    // SDL's software renderer truncates vertices to whole pixels; with the straight edges on
    // half pixels the one-pixel ramps around them land where they truly are.
    const PixelFrame frame{{200.5f, 150.5f}, {160, 80}, 0};
    for (const Case& c : cases) {
        const std::vector<uint32_t> mesh =
            MeshRoundedRect(frame, c.radius, c.fill, c.border, c.borderColor, background);
        // Starts from the same sky colour the mesh is drawn on, so pixels away from the shape add
        // next to nothing to the difference.
        std::vector<uint32_t> direct(400 * 300, 0xff87ceeb);
        RoundedRectShape shape;
        shape.centerX = frame.center.x;
        shape.centerY = frame.center.y;
        shape.halfWidth = frame.halfSize.x;
        shape.halfHeight = frame.halfSize.y;
        shape.radius = c.radius;
        shape.border = c.border;
        shape.fill = {c.fill.r, c.fill.g, c.fill.b, c.fill.a};
        shape.borderColor = {c.borderColor.r, c.borderColor.g, c.borderColor.b, c.borderColor.a};
        // The clip covers the whole target, so only the shape itself limits what is drawn.
        PixelCompositor().FillRoundedRect({direct.data(), 400, 400, 300}, {0, 0, 400, 300}, shape);
        // The meshes' corners are polygons, the direct ones true arcs, and SDL rounds its
        // blending down: pixels may differ a little, the shape as a whole hardly at all.
        double total = 0;
        int far = 0;
        for (size_t i = 0; i < direct.size(); ++i) {
            // Forcing both alphas to 255 leaves only the colours to be compared.
            const int difference = LargestChannelDifference(direct[i] | 0xff000000u, mesh[i] | 0xff000000u);
            total += difference;
            far += difference > 96 ? 1 : 0;
        }
        // The mean catches a small error over a large area: 5 levels over 320 x 160 pixels is
        // 256000 / 120000 = 2.1, too much. The count below catches large errors on few pixels,
        // which the mean would hide.
        EXPECT_LT(total / static_cast<double>(direct.size()), 2.0) << c.name;
        EXPECT_LT(far, 150) << c.name;
    }
}

TEST(PixelCompositorTest, DrawsOnlyInsideTheClip) {
    std::vector<uint32_t> pixels(100 * 100, 0xff000000);
    const PixelTarget target{pixels.data(), 100, 100, 100};
    RoundedRectShape shape;
    shape.centerX = shape.centerY = 50;
    shape.halfWidth = shape.halfHeight = 60;  // larger than the target
    shape.fill = {1, 0, 0, 1};
    // The shape reaches from -10 to 110, so its edges lie at least 30 pixels from the clip. Every
    // pixel inside is therefore plain opaque red and can be compared exactly.
    PixelCompositor().FillRoundedRect(target, {20, 30, 10, 5}, shape);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 20 && x < 30 && y >= 30 && y < 35;
            ASSERT_EQ(pixels[static_cast<size_t>(y * 100 + x)], inside ? 0xffff0000u : 0xff000000u)
                << x << "," << y;
        }
    }
}

// The chunks of a PNG file, each with whether its CRC is right.
std::vector<std::pair<std::string, bool>> ChunksOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::pair<std::string, bool>> chunks;
    // PNG numbers are big-endian. Each byte goes through uint8_t first because a signed char above
    // 127 would set all the higher bits.
    auto be = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    // The walk starts after the 8-byte signature. A chunk is length, type, data and CRC, so an
    // empty one takes 12 bytes. An IHDR of 13 data bytes at 8 has its CRC at 8 + 8 + 13 = 29, and
    // the next chunk starts at 33.
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t size = be(at);
        // A length that runs past the end of the file stops the walk, so a cut-off chunk is left
        // out and the last one listed is then not IEND.
        if (at + 12 + size > bytes.size())
            break;
        // The CRC covers the type and the data but not the length, hence size + 4 bytes from at +
        // 4.
        const uint32_t crc = static_cast<uint32_t>(SDL_crc32(0, bytes.data() + at + 4, size + 4));
        chunks.emplace_back(bytes.substr(at + 4, 4), crc == be(at + 8 + size));
        at += 12 + size;
    }
    return chunks;
}

TEST(PngWriterTest, WritesWhatReadsBackExactly) {
    TempDir dir;
    const int width = 301, height = 257;  // more than one compressed chunk of noise
    std::mt19937 random(3);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (uint8_t& b : rgba)
        b = static_cast<uint8_t>(random());
    const std::string path = (dir.path() / "noise.png").string();
    std::string error;
    // The writer asks for the picture row by row; the callback fills out with width * 4 bytes in
    // R, G, B, A order.
    ASSERT_TRUE(WritePng(
        path, width, height,
        [&](int y, uint8_t* out) {
            std::memcpy(out, &rgba[static_cast<size_t>(y) * width * 4], static_cast<size_t>(width) * 4);
        },
        &error))
        << error;
    // Looking at the chunks directly checks the file's structure apart from how strict the image
    // loader is.
    const auto chunks = ChunksOf(path);
    ASSERT_GE(chunks.size(), 3u);
    EXPECT_EQ(chunks.front().first, "IHDR");
    EXPECT_EQ(chunks.back().first, "IEND");
    for (const auto& [type, crcRight] : chunks)
        EXPECT_TRUE(crcRight) << type;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks its own pixel format. RGBA32 means the bytes R, G, B, A in memory on any
    // machine, which is the order of the noise array.
    SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(read->w, width);
    ASSERT_EQ(read->h, height);
    for (int y = 0; y < height; ++y)
        ASSERT_EQ(
            std::memcmp(static_cast<const uint8_t*>(read->pixels) + static_cast<ptrdiff_t>(y) * read->pitch,
                        &rgba[static_cast<size_t>(y) * width * 4], static_cast<size_t>(width) * 4),
            0)
            << "row " << y;
    SDL_FreeSurface(read);

    // A missing parent directory must be reported by the return value and a message.
    EXPECT_FALSE(WritePng((dir.path() / "no/dir/x.png").string(), 2, 2, [](int, uint8_t*) {}, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace qb::test
