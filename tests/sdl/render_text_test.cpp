// Text drawn offscreen with the system's font: where the ink lands for each alignment,
// colour and outline, wrapping, measurement in canvas units, and running on without a font.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sdl/text_renderer.h"
#include "sdl_fixture.h"

namespace qb::test {
namespace {

// The bounding box of the pixels that differ from the background, in canvas units (y up).
struct Ink {
    // The bounds start inside out, so the first ink pixel sets all four. Without ink they stay
    // that way, and only `pixels` tells that nothing was found.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    int pixels = 0;
};

// Scans every pixel and widens the box around those that are not near the background. The result
// is in target pixels, which equal canvas units only on a 1080 x 1920 target; on a smaller one the
// caller has to scale.
Ink FindInk(const PixelImage& image, Color background) {
    Ink ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The wide tolerance leaves out the faintest pixels of soft glyph edges, so the box
            // follows the visible ink.
            if (Near(image.At(x, y), background, 0.25f))
                continue;
            ink.pixels += 1;
            // Image rows count downwards, so the row is flipped: in an image 1920 high, row 0
            // covers y 1919 to 1920. `cy` is the row's upper edge and `cy - 1` its lower one.
            const float cy = static_cast<float>(image.height - y);
            ink.left = std::min(ink.left, static_cast<float>(x));
            // The far edge of the pixel counts, so a single pixel at x 10 gives left 10, right 11
            // and a width of 1.
            ink.right = std::max(ink.right, static_cast<float>(x + 1));
            ink.bottom = std::min(ink.bottom, cy - 1);
            ink.top = std::max(ink.top, cy);
        }
    }
    return ink;
}

// Fixture for tests that need a real font. The base SetUp has to run first, as the font check uses
// its device; a failed ASSERT in SetUp keeps the test's body from running, so a machine without a
// font gets one clear message.
class TextTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        ASSERT_TRUE(device_->HasFont()) << "install fonts-comfortaa or fonts-dejavu-core";
    }
    // Draws one text in a frame of its own and returns its ink. BeginFrame clears to the same
    // background that FindInk compares with, so nothing from an earlier call is counted; the text
    // colour must differ clearly from that background.
    Ink DrawAndFind(const std::string& text, const DrawRect& rect, const TextStyle& style,
                    Color color = Color::White()) {
        device_->BeginFrame(kBackground);
        device_->DrawText(text, rect, style, color);
        device_->EndFrame();
        return FindInk(Pixels(), kBackground);
    }
};

TEST_F(TextTest, AlignsInkInsideTheRectangle) {
    // A rectangle from x 140 to 940 and y 760 to 1160; text 100 units high.
    const DrawRect rect{{540, 960}, {800, 400}};
    struct Case {
        TextAlign align;
        int horizontal;  // -1 left, 0 centre, 1 right
        int vertical;    // -1 bottom, 0 middle, 1 top
    };
    const Case cases[] = {
        {TextAlign::TopLeft, -1, 1},     {TextAlign::Top, 0, 1},     {TextAlign::TopRight, 1, 1},
        {TextAlign::Left, -1, 0},        {TextAlign::Center, 0, 0},  {TextAlign::Right, 1, 0},
        {TextAlign::BottomLeft, -1, -1}, {TextAlign::Bottom, 0, -1}, {TextAlign::BottomRight, 1, -1},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.size = 100;
        style.align = c.align;
        const Ink ink = DrawAndFind("Hamburg", rect, style);
        const int align = static_cast<int>(c.align);
        // This has to come before the bounds: the inside-out box of an empty frame would pass all
        // four containment checks below.
        ASSERT_GT(ink.pixels, 500) << align;
        EXPECT_GE(ink.left, 140) << align;
        EXPECT_LE(ink.right, 940) << align;
        EXPECT_GE(ink.bottom, 760) << align;
        EXPECT_LE(ink.top, 1160) << align;
        const float middleX = (ink.left + ink.right) / 2, middleY = (ink.top + ink.bottom) / 2;
        // The width of the text depends on the installed font, so only the edge it is aligned to
        // is pinned, or the middle when it is centred.
        if (c.horizontal < 0) {
            EXPECT_LT(ink.left, 140 + 20) << align;
        }
        if (c.horizontal > 0) {
            EXPECT_GT(ink.right, 940 - 20) << align;
        }
        if (c.horizontal == 0) {
            EXPECT_NEAR(middleX, 540, 20) << align;
        }
        // Line height includes room above and below the glyphs: looser bounds vertically.
        if (c.vertical > 0) {
            EXPECT_GT(ink.top, 1160 - 40) << align;
        }
        if (c.vertical < 0) {
            EXPECT_LT(ink.bottom, 760 + 40) << align;
        }
        if (c.vertical == 0) {
            EXPECT_NEAR(middleY, 960, 30) << align;
        }
    }
}

TEST_F(TextTest, ColourAndOutline) {
    TextStyle style;
    style.size = 160;
    device_->BeginFrame(kBackground);
    device_->DrawText("I", {{540, 960}, {600, 300}}, style, kRed);
    device_->EndFrame();
    EXPECT_TRUE(Near(At(Pixels(), {540, 960}), kRed)) << "the stem of the I at the centre";

    style.bold = true;
    style.outline = Color::Black();
    style.outlineWidth = 12;
    device_->BeginFrame(kBackground);
    device_->DrawText("I", {{540, 960}, {600, 300}}, style, Color::White());
    device_->EndFrame();
    const PixelImage image = Pixels();
    EXPECT_TRUE(Near(At(image, {540, 960}), Color::White()));
    // Walking right from the stem's centre: white glyph, then the black outline, then background.
    bool sawOutline = false;
    // Steps one canvas unit at a time and stops at the first nearly black pixel. The tight
    // tolerance keeps a grey blend of glyph and outline from counting as outline.
    for (int x = 540; x < 700 && !sawOutline; ++x)
        sawOutline = Near(At(image, {float(x), 960}), Color::Black(), 0.1f);
    EXPECT_TRUE(sawOutline);
}

TEST_F(TextTest, MeasuresInCanvasUnitsWhateverTheTarget) {
    TextStyle style;
    style.size = 60;
    const Vec2 line = device_->MeasureText("Merge the monsters", style, 0);
    EXPECT_NEAR(line.y, 60, 6) << "a line is as high as the size";
    EXPECT_GT(line.x, 300);
    style.size = 120;
    const Vec2 twice = device_->MeasureText("Merge the monsters", style, 0);
    // Hinting and rounding keep the width from doubling exactly. The tolerance is 6% of the single
    // width: a line of 500 may measure 970 to 1030 at twice the size.
    EXPECT_NEAR(twice.x, 2 * line.x, 0.06f * line.x);

    auto small = MakeDevice(270, 480);
    // Back to 60, the size `line` was measured at; the comparison below is exact.
    style.size = 60;
    const Vec2 onSmall = small->MeasureText("Merge the monsters", style, 0);
    EXPECT_EQ(onSmall, line) << "measuring does not depend on the window's size";

    // The last argument is the width to wrap at, and 0 leaves the text on one line. The text was
    // over 300 wide above, so here it needs at least two lines; 1.8 leaves room for rounding in
    // the line height.
    const Vec2 wrapped = device_->MeasureText("Merge the monsters", style, 300);
    EXPECT_LE(wrapped.x, 300 + 2);
    EXPECT_GT(wrapped.y, 1.8f * line.y);
    EXPECT_GT(device_->MeasureText("one\ntwo", style, 0).y, 1.8f * line.y) << "line breaks always break";
    EXPECT_EQ(device_->MeasureText("", style, 0).x, 0);
}

TEST_F(TextTest, WrapsAtTheRectangleWidth) {
    TextStyle style;
    style.size = 60;
    style.wrap = true;
    const Ink ink = DrawAndFind("Merge the monsters on the board", {{540, 960}, {400, 600}}, style);
    EXPECT_GE(ink.left, 340 - 2);
    EXPECT_LE(ink.right, 740 + 2);
    // Two lines of size 60 span about 120 units at most, so ink over 150 high takes a third line.
    EXPECT_GT(ink.top - ink.bottom, 150) << "at least three lines";
}

TEST_F(TextTest, DrawsSharpAtTheTargetsPixelSize) {
    // On a half-size target the same text takes half the pixels: rendered at 30 px, not scaled.
    auto small = MakeDevice(540, 960);
    TextStyle style;
    style.size = 60;
    small->BeginFrame(kBackground);
    small->DrawText("Merge", {{540, 960}, {800, 200}}, style, Color::White());
    small->EndFrame();
    const Ink ink = FindInk(Pixels(*small), kBackground);
    const Vec2 measured = device_->MeasureText("Merge", style, 0);
    // The ink is in pixels of the half-size target and the measure in canvas units, hence the
    // halving: a measured 200 expects 100 pixels, give or take 24.
    EXPECT_NEAR(ink.right - ink.left, measured.x / 2, 0.12f * measured.x);
    EXPECT_GT(small->textCache().Count(), 0u);
}

// Based on OffscreenTest because TextTest's SetUp insists on a font. The log capture starts before
// the device is made, so the one line is caught whether it comes from opening the device or from
// the first text.
TEST_F(OffscreenTest, WithoutAFontTextIsNothingAndOneLine) {
    LogCapture log;
    auto device = MakeDevice(1080, 1920, {.fonts = {{"/nonexistent/font.ttf"}, {}}});
    device->BeginFrame(kBackground);
    TextStyle style;
    style.size = 100;
    device->DrawText("Hello", {{540, 960}, {800, 200}}, style, Color::White());
    device->DrawText("again", {{540, 600}, {800, 200}}, style, Color::White());
    EXPECT_EQ(device->MeasureText("Hello", style, 0).x, 0);
    device->EndFrame();
    EXPECT_EQ(FindInk(Pixels(*device), kBackground).pixels, 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("font"), std::string::npos);
}

// The font file is read once: after it is gone every size, used before or new, still renders.
// However many sizes are asked for (a label scaling in a tween asks for one a frame), a face
// keeps only a few of them open.
TEST(TextRendererFonts, TheFileIsReadOnceAndAFaceKeepsAFewSizesOpen) {
    const FontFiles system = FindSystemFonts();
    ASSERT_FALSE(system.regular.empty()) << "install fonts-comfortaa or fonts-dejavu-core";
    TempDir dir;
    const std::filesystem::path copy = dir.path() / "face.ttf";
    // A private copy can be deleted below without touching the system's font.
    std::filesystem::copy_file(system.regular.front(), copy);
    TextRenderer text({{copy.string()}, {}}, size_t{8} << 20);
    const int bound = static_cast<int>(TextRenderer::kOpenFontsPerFace);
    for (int size = 20; size < 60; ++size) {
        ASSERT_TRUE(text.Render({.text = "Level", .linePixels = size})) << size;
        ASSERT_LE(text.OpenFonts(), bound) << size;
    }
    // Exactly the bound after 40 sizes: fonts are kept open up to the limit, not closed after each
    // use.
    EXPECT_EQ(text.OpenFonts(), bound);

    std::filesystem::remove(copy);
    for (int size = 20; size < 60; ++size) {
        // These texts were not rendered before the file went, so no earlier picture can stand in
        // for them. The outlines run from 1 to 5 pixels: size 20 gives 1 and size 24 gives 5.
        ASSERT_TRUE(text.Render({.text = "Coins " + std::to_string(size), .linePixels = size})) << size;
        ASSERT_TRUE(text.Render(
            {.text = "Score", .linePixels = size, .outlinePixels = 1 + size % 5, .outline = {0, 0, 0, 255}}))
            << size;
    }
    // 97 lies outside the sizes 20 to 59 used so far, so no font already open at this size can
    // serve it.
    EXPECT_TRUE(text.Render({.text = "New size", .linePixels = 97})) << "opened from memory, not the disk";
    EXPECT_EQ(text.OpenFonts(), bound);
}

// A size that took over another open font draws exactly what a font opened at that size draws:
// plain, bold, outlined and wrapped texts, after the renderer went through many other sizes
// and outlines.
TEST(TextRendererFonts, AResizedFontDrawsWhatAFreshlyOpenedOneDraws) {
    const FontFiles system = FindSystemFonts();
    ASSERT_FALSE(system.regular.empty()) << "install fonts-comfortaa or fonts-dejavu-core";
    const SDL_Color black{0, 0, 0, 255};
    const TextRequest cases[] = {
        {.text = "Level 12", .linePixels = 44},
        {.text = "1234567890", .linePixels = 31, .bold = true},
        {.text = "GAME OVER", .linePixels = 80, .bold = true, .outlinePixels = 5, .outline = black},
        {.text = "Merge two monsters to make a bigger one", .linePixels = 36, .wrapPixels = 300},
        {.text = "+100", .linePixels = 57, .outlinePixels = 3, .outline = black, .color = {255, 220, 0, 255}},
    };
    // Warmed up with 16 sizes, 12 to 117 in steps of 7, each regular and bold, with outlines of 0
    // to 3 pixels. None of them is a size used in `cases`, so every case asks this renderer for a
    // size it has not had.
    TextRenderer worn(system, size_t{8} << 20);
    for (int size = 12; size < 120; size += 7) {
        for (const bool bold : {false, true})
            ASSERT_TRUE(worn.Render({.text = "warm " + std::to_string(size),
                                     .linePixels = size,
                                     .bold = bold,
                                     .outlinePixels = size % 4,
                                     .outline = black}));
    }
    for (const TextRequest& request : cases) {
        SCOPED_TRACE(std::string(request.text));
        // A new renderer for each request, so its font has no earlier size or outline behind it.
        TextRenderer fresh(system, size_t{8} << 20);
        const std::optional<RenderedText> expected = fresh.Render(request);
        const std::optional<RenderedText> got = worn.Render(request);
        ASSERT_TRUE(expected && got);
        const SDL_Surface* a = expected->image->pixels;
        const SDL_Surface* b = got->image->pixels;
        ASSERT_TRUE(a != nullptr && b != nullptr);
        // Equal dimensions are asserted first, as the row comparison below reads both surfaces by
        // the width and height of `a`.
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        for (int y = 0; y < a->h; ++y) {
            // Each row is found through its own surface's pitch, and only the width times 4 bytes
            // is compared, so padding at the end of a row does not matter. This relies on 4 bytes
            // per pixel.
            const auto* rowA = static_cast<const uint8_t*>(a->pixels) + static_cast<ptrdiff_t>(y) * a->pitch;
            const auto* rowB = static_cast<const uint8_t*>(b->pixels) + static_cast<ptrdiff_t>(y) * b->pitch;
            ASSERT_TRUE(std::equal(rowA, rowA + static_cast<ptrdiff_t>(a->w) * 4, rowB)) << "row " << y;
        }
        // Twice the bound, because regular and bold are separate faces and each keeps its own few
        // sizes open.
        EXPECT_LE(worn.OpenFonts(), 2 * static_cast<int>(TextRenderer::kOpenFontsPerFace));
    }
}

}  // namespace
}  // namespace qb::test
