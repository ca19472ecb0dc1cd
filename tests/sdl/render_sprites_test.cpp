// Sprites drawn offscreen: SVG and PNG files found through the resolver, orientation, tint
// and rotation, the fill methods, the size cache, and placeholders for broken sprites.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/sdl/raster_cache.h"
#include "sdl_fixture.h"

namespace qb::test {
namespace {

// Top half red, bottom half blue (SVG y grows down).
const std::string kRedOverBlue = Svg(100, 100,
                                     "<rect x='0' y='0' width='100' height='50' fill='#ff0000'/>"
                                     "<rect x='0' y='50' width='100' height='50' fill='#0000ff'/>");
const std::string kSolidGreen = Svg(100, 100, "<rect width='100' height='100' fill='#00ff00'/>");

class SpriteTest : public OffscreenTest {
protected:
    void SetUp() override {
        resources_.Write("art/test/red_over_blue.svg", kRedOverBlue);
        resources_.Write("art/test/green.svg", kSolidGreen);
        resources_.Write("art/test/wide.svg",
                         Svg(200, 100, "<rect width='200' height='100' fill='#00ff00'/>"));
        OffscreenTest::SetUp();
    }

    PixelImage DrawOne(const std::string& sprite, const DrawRect& rect, Color tint = Color::White(),
                       const Fill& fill = {}) {
        device_->BeginFrame(kBackground);
        device_->DrawSprite(sprite, rect, tint, fill);
        device_->EndFrame();
        return Pixels();
    }
};

TEST_F(SpriteTest, SvgKeepsItsTopUpTintsAndTurns) {
    PixelImage image = DrawOne("test/red_over_blue", {{540, 960}, {400, 400}});
    EXPECT_TRUE(Near(At(image, {540, 1060}), kRed));
    EXPECT_TRUE(Near(At(image, {540, 860}), kBlue));
    EXPECT_TRUE(Near(At(image, {540, 1200}), kBackground));

    image = DrawOne("test/red_over_blue", {{540, 960}, {400, 400}}, Color{0.5f, 1, 1, 1});
    EXPECT_TRUE(Near(At(image, {540, 1060}), Color{0.5f, 0, 0, 1}));

    image = DrawOne("test/red_over_blue", {{540, 960}, {400, 400}}, Color{1, 1, 1, 0.5f});
    EXPECT_TRUE(Near(At(image, {540, 1060}), Lerp(kBackground, kRed, 0.5f)));

    // A quarter turn counter-clockwise takes the top to the left.
    image = DrawOne("test/red_over_blue", {{540, 960}, {400, 400}, 90});
    EXPECT_TRUE(Near(At(image, {440, 960}), kRed));
    EXPECT_TRUE(Near(At(image, {640, 960}), kBlue));
}

TEST_F(SpriteTest, NegativeSizesMirror) {
    PixelImage image = DrawOne("test/red_over_blue", {{540, 960}, {400, -400}});
    EXPECT_TRUE(Near(At(image, {540, 1060}), kBlue));
    EXPECT_TRUE(Near(At(image, {540, 860}), kRed));
    image = DrawOne("test/red_over_blue", {{540, 960}, {-400, 400}});
    EXPECT_TRUE(Near(At(image, {540, 1060}), kRed));
}

TEST_F(SpriteTest, RasterizesEachDrawnSizeOnceAndKnowsItsAspect) {
    EXPECT_EQ(device_->SpriteSize("test/wide").x, 2 * device_->SpriteSize("test/wide").y);
    DrawOne("test/green", {{540, 960}, {400, 400}});
    DrawOne("test/green", {{540, 960}, {400, 400}});
    EXPECT_EQ(device_->spriteCache().Count(), 1u);
    // A second size is drawn from the first until it has held still for a few frames.
    for (int frame = 0; frame < 3; ++frame)
        DrawOne("test/green", {{540, 960}, {200, 200}});
    EXPECT_EQ(device_->spriteCache().Count(), 2u);
    EXPECT_EQ(device_->spriteCache().Bytes(), size_t{400 * 400 * 4 + 200 * 200 * 4});
}

// A size of another aspect than the art's (a frame or a button drawn wider than its SVG) is
// rasterized stretched to exactly that size, so it is drawn 1:1 and not scaled every frame;
// a picture an older build kept on disk at the covering size is made again.
TEST_F(SpriteTest, ASizeOfAnotherAspectIsRasterizedStretchedToIt) {
    for (const bool olderDiskEntry : {false, true}) {
        SdlRenderDevice::Options options;
        options.rasterCacheDir = resources_.path() / ("stretch" + std::to_string(olderDiskEntry));
        if (olderDiskEntry) {
            SDL_Surface* cover = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(cover, nullptr, 0xff00ff00u);
            RasterCache(options.rasterCacheDir)
                .Store("test/red_over_blue", HashBytes(kRedOverBlue.data(), kRedOverBlue.size()), 400, 200,
                       cover);
            SDL_FreeSurface(cover);
        }
        auto device = MakeDevice(1080, 1920, options);
        device->BeginFrame(kBackground);
        device->DrawSprite("test/red_over_blue", {{540, 960}, {400, 200}}, Color::White(), {});
        device->EndFrame();
        EXPECT_EQ(device->spriteCache().Count(), 1u);
        EXPECT_EQ(device->spriteCache().Bytes(), size_t{400 * 200 * 4}) << olderDiskEntry;
        const PixelImage image = Pixels(*device);
        for (const float x : {345.0f, 540.0f, 735.0f}) {
            EXPECT_TRUE(Near(At(image, *device, {x, 1050}), kRed)) << x << " " << olderDiskEntry;
            EXPECT_TRUE(Near(At(image, *device, {x, 870}), kBlue)) << x << " " << olderDiskEntry;
        }
        EXPECT_TRUE(Near(At(image, *device, {540, 1065}), kBackground));
        EXPECT_TRUE(Near(At(image, *device, {540, 855}), kBackground));
    }
}

TEST_F(SpriteTest, AGrowingSpriteIsScaledFromACachedSizeUntilItHoldsStill) {
    auto device = MakeDevice(1080, 1920, {.rasterizationsPerFrame = 2});
    // Ten sizes in one frame, then a new size every frame, as a tween does.
    device->BeginFrame(kBackground);
    for (int i = 0; i < 10; ++i)
        device->DrawSprite("test/green", {{540, 960}, {300.0f + 4 * i, 300.0f + 4 * i}}, Color::White(), {});
    device->EndFrame();
    for (int i = 0; i < 10; ++i) {
        device->BeginFrame(kBackground);
        device->DrawSprite("test/green", {{540, 960}, {340.0f + 4 * i, 340.0f + 4 * i}}, Color::White(), {});
        device->EndFrame();
    }
    EXPECT_EQ(device->spriteCache().Count(), 1u);
    // The sizes not rasterized were still drawn, scaled from the cached one.
    EXPECT_TRUE(Near(At(Pixels(*device), *device, {540 + 185, 960}), kGreen));
    EXPECT_TRUE(Near(At(Pixels(*device), *device, {540 + 200, 960}), kBackground));

    // Once the size holds still it is rasterized, never more than the budget in one frame.
    for (int frame = 0; frame < 3; ++frame) {
        device->BeginFrame(kBackground);
        for (int i = 0; i < 4; ++i)
            device->DrawSprite("test/green", {{540, 960}, {500.0f + 4 * i, 500}}, Color::White(), {});
        device->EndFrame();
    }
    EXPECT_LE(device->spriteCache().Count(), 3u);
    EXPECT_GE(device->spriteCache().Count(), 2u);
}

TEST_F(SpriteTest, CacheStaysWithinItsBudget) {
    auto device = MakeDevice(1080, 1920, {.spriteCacheBytes = 1000 * 1000});
    device->BeginFrame(kBackground);
    for (int size = 100; size <= 500; size += 50)
        device->DrawSprite("test/green", {{540, 960}, {float(size), float(size)}}, Color::White(), {});
    device->EndFrame();
    EXPECT_LE(device->spriteCache().Bytes(), size_t{1000 * 1000});
    EXPECT_GE(device->spriteCache().Count(), 1u);
}

// What lies wholly outside the target or the clip (a map segment scrolled out of the view) is
// neither rasterized nor kept; anything that reaches into it by a pixel is drawn.
TEST_F(SpriteTest, ASpriteOutsideWhatIsShownIsNotRasterized) {
    const DrawRect clip{{540, 960}, {1080, 1000}};  // canvas y 460 to 1460
    const struct {
        DrawRect rect;
        bool clipped;
        bool kept;
    } cases[] = {
        {{{540, 960}, {200, 200}}, false, true},
        {{{540, 2100}, {200, 200}}, false, false},    // above the target
        {{{-150, 960}, {200, 200}}, false, false},    // left of it
        {{{540, 1990}, {200, 200}}, false, true},     // its lower 30 units on the target
        {{{540, 1600}, {200, 200}}, true, false},     // above the clip, on the target
        {{{540, 300}, {200, 200}}, true, false},      // below the clip
        {{{540, 1550}, {200, 200}}, true, true},      // 10 units into the clip
        {{{540, 1600}, {200, 200}, 45}, true, true},  // turned: its corner reaches in
        {{{540, 1600}, {200, -200}}, true, false},    // mirrored, outside
    };
    for (const auto& c : cases) {
        auto device = MakeDevice(1080, 1920);
        device->BeginFrame(kBackground);
        if (c.clipped)
            device->PushClip(clip);
        device->DrawSprite("test/green", c.rect, Color::White(), {});
        if (c.clipped)
            device->PopClip();
        device->EndFrame();
        EXPECT_EQ(device->spriteCache().Count(), c.kept ? 1u : 0u)
            << c.rect.center.x << ", " << c.rect.center.y << " clipped " << c.clipped;
    }
}

// A picture taller than the area it is clipped to, as a map's segment under its scroll view:
// 1080 x 3000 pixels in four colours, its edges off the strips' rows. Only the strips in view
// and a margin are made; scrolled away they are let go, scrolled back they come from the disk
// cache; and the strips show the picture's own rows, with no seam or shift.
TEST_F(SpriteTest, ATallPictureIsKeptInStripsOfWhatIsShown) {
    resources_.Write("art/test/tall.svg", Svg(1080, 3000,
                                              "<rect y='0' width='1080' height='300' fill='#ff0000'/>"
                                              "<rect y='300' width='1080' height='700' fill='#00ff00'/>"
                                              "<rect y='1000' width='1080' height='1000' fill='#0000ff'/>"
                                              "<rect y='2000' width='1080' height='1000' fill='#ffff00'/>"));
    constexpr size_t kStrip = 1080 * 256 * 4;
    const Color kYellow = Color::Hex(0xffff00);
    const DrawRect clip{{540, 960}, {1080, 1000}};  // canvas y 460 to 1460
    for (const bool diskCache : {true, false}) {
        SdlRenderDevice::Options options;
        if (diskCache)
            options.rasterCacheDir = resources_.path() / "strips";
        auto device = MakeDevice(1080, 1920, options);
        // `row` of the picture at the top of the clip; returns the frame.
        auto drawFrom = [&](float row) {
            device->BeginFrame(kBackground);
            device->PushClip(clip);
            device->DrawSprite("test/tall", {{540, 1460 + row - 1500}, {1080, 3000}}, Color::White(), {});
            device->PopClip();
            device->EndFrame();
            return Pixels(*device);
        };
        auto rowColour = [&](const PixelImage& image, float topRow, float row) {
            return At(image, *device, {540, 1460 - (row - topRow) - 0.5f});
        };
        const struct {
            float row;
            Color colour;
        } topRows[] = {{0, kRed},     {255, kRed},   {256, kRed},   {299, kRed},   {300, kGreen},
                       {511, kGreen}, {512, kGreen}, {767, kGreen}, {768, kGreen}, {999, kGreen}};
        PixelImage image = drawFrom(0);
        image = drawFrom(0);  // the margin's strip is made a frame later, within the frame's budget
        for (const auto& c : topRows)
            EXPECT_TRUE(Near(rowColour(image, 0, c.row), c.colour))
                << "row " << c.row << " disk " << diskCache;
        EXPECT_TRUE(Near(At(image, *device, {540, 1470}), kBackground));  // the clip holds
        // Rows 0 to 999 are in view: four strips, and the margin's one.
        EXPECT_EQ(device->spriteCache().Bytes(), 5 * kStrip);

        // Scrolled to rows 1990 to 2989: the first strips go (when the disk can give them back).
        for (int frame = 0; frame < 3; ++frame)
            image = drawFrom(1990);
        EXPECT_TRUE(Near(rowColour(image, 1990, 1995), kBlue));
        EXPECT_TRUE(Near(rowColour(image, 1990, 2005), kYellow));
        EXPECT_TRUE(Near(rowColour(image, 1990, 2988), kYellow));
        if (diskCache)
            EXPECT_LE(device->spriteCache().Bytes(), 7 * kStrip);
        else
            EXPECT_GE(device->spriteCache().Bytes(), 8 * kStrip);  // kept: nothing to read them back from

        // Back at the top: the same picture, and from the disk nothing is rasterized again.
        const int rasterized = device->SpriteRasterizations();
        image = drawFrom(0);
        for (const auto& c : topRows)
            EXPECT_TRUE(Near(rowColour(image, 0, c.row), c.colour)) << "back, row " << c.row;
        EXPECT_EQ(device->SpriteRasterizations(), rasterized) << diskCache;
    }
}

// Room for a large image is made before it is made, oldest first, so it never stands beside
// the images it pushes out; what was used last stays.
TEST(SpriteCacheRoom, MadeBeforeALargeImageByDroppingTheOldest) {
    constexpr size_t kImage = 100 * 100 * 4;
    TextureCache cache(3 * kImage);
    for (const char* key : {"a", "b", "c"})
        cache.Insert(key, SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(cache.Find("a"), nullptr);  // now the newest; "b" is the oldest
    cache.MakeRoomFor(2 * kImage);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(cache.Find("c"), nullptr);
    cache.MakeRoomFor(kImage);  // fits already: nothing goes
    EXPECT_EQ(cache.Count(), 1u);
    cache.MakeRoomFor(10 * kImage);  // more than the budget: everything goes, nothing breaks
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

// Another scene lets the last scene's pictures go, but only when the disk cache gives them
// back; the same scene frame after frame keeps them.
TEST_F(SpriteTest, AnotherSceneDropsPicturesTheDiskCacheKeeps) {
    for (const bool diskCache : {true, false}) {
        SdlRenderDevice::Options options;
        if (diskCache)
            options.rasterCacheDir = resources_.path() / "raster-cache";
        auto device = MakeDevice(1080, 1920, options);
        for (const char* scene : {"A", "A"}) {
            device->ShowingScene(scene);
            device->BeginFrame(kBackground);
            device->DrawSprite("test/green", {{540, 960}, {200, 200}}, Color::White(), {});
            device->EndFrame();
        }
        EXPECT_EQ(device->spriteCache().Count(), 1u) << diskCache;
        device->ShowingScene("B");
        EXPECT_EQ(device->spriteCache().Count(), diskCache ? 0u : 1u) << diskCache;
    }
}

TEST_F(SpriteTest, PngSpritesAreAccepted) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    resources_.Write("art/test/red.png", "");
    ASSERT_EQ(IMG_SavePNG(surface, (resources_.path() / "art/test/red.png").c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    EXPECT_EQ(device_->SpriteSize("test/red"), (Vec2{8, 8}));
    const PixelImage image = DrawOne("test/red", {{540, 960}, {300, 300}});
    EXPECT_TRUE(Near(At(image, {540, 960}), kRed));
}

TEST_F(SpriteTest, OverlayDirectoriesComeFirst) {
    TempDir overlay;
    overlay.Write("art/test/green.svg", kRedOverBlue);
    auto device = MakeDevice(
        1080, 1920, {.resolver = DirectoryResolver({overlay.path().string(), resources_.path().string()})});
    device->BeginFrame(kBackground);
    device->DrawSprite("test/green", {{540, 960}, {400, 400}}, Color::White(), {});
    device->DrawSprite("test/red_over_blue", {{540, 400}, {200, 200}}, Color::White(), {});
    device->EndFrame();
    const PixelImage image = Pixels(*device);
    EXPECT_TRUE(Near(At(image, *device, {540, 1060}), kRed)) << "the overlay's file replaces the shipped one";
    EXPECT_TRUE(Near(At(image, *device, {540, 450}), kRed)) << "shipped files still found";
}

struct FillCase {
    const char* name;
    Fill fill;
    std::vector<Vec2> shown;  // offsets from the sprite's centre, canvas units, y up
    std::vector<Vec2> hidden;
};

TEST_F(SpriteTest, FillsShowTheRightPart) {
    // A 400 x 400 sprite at the centre; probe points 100 units into each quadrant.
    const FillCase cases[] = {
        {"left quarter", {FillMethod::Horizontal, 0.25f, 0}, {{-150, 0}}, {{-50, 0}, {150, 0}}},
        {"right quarter", {FillMethod::Horizontal, 0.25f, 1}, {{150, 0}}, {{50, 0}, {-150, 0}}},
        {"bottom quarter", {FillMethod::Vertical, 0.25f, 0}, {{0, -150}}, {{0, -50}, {0, 150}}},
        {"top quarter", {FillMethod::Vertical, 0.25f, 1}, {{0, 150}}, {{0, 50}, {0, -150}}},
        {"clock quarter from the top",
         {FillMethod::Radial360, 0.25f, 0, true},
         {{100, 100}},
         {{-100, 100}, {100, -100}, {-100, -100}}},
        {"counter-clockwise quarter",
         {FillMethod::Radial360, 0.25f, 0, false},
         {{-100, 100}},
         {{100, 100}, {-100, -100}}},
        {"six tenths clockwise",
         {FillMethod::Radial360, 0.6f, 0, true},
         {{100, 100}, {100, -100}, {-20, -150}},
         {{-100, -100}, {-100, 100}}},
        {"quarter from the right",
         {FillMethod::Radial360, 0.25f, 1, true},
         {{100, -100}},
         {{100, 100}, {-100, -100}}},
        {"empty", {FillMethod::Radial360, 0, 0, true}, {}, {{100, 100}, {-100, -100}}},
        {"full", {FillMethod::Radial360, 1, 0, true}, {{100, 100}, {-100, -100}}, {}},
    };
    for (const FillCase& c : cases) {
        const PixelImage image = DrawOne("test/green", {{540, 960}, {400, 400}}, Color::White(), c.fill);
        for (Vec2 p : c.shown)
            EXPECT_TRUE(Near(At(image, Vec2{540, 960} + p), kGreen)) << c.name << " at " << p.x << "," << p.y;
        for (Vec2 p : c.hidden)
            EXPECT_TRUE(Near(At(image, Vec2{540, 960} + p), kBackground))
                << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(SpriteTest, RadialFillIsTinted) {
    const PixelImage image = DrawOne("test/green", {{540, 960}, {400, 400}}, Color{1, 0.5f, 1, 1},
                                     {FillMethod::Radial360, 0.5f, 0, true});
    EXPECT_TRUE(Near(At(image, {640, 960}), Color{0, 0.5f, 0, 1}));
}

TEST_F(SpriteTest, BrokenSpritesAreAPlaceholderAndOneLineEach) {
    resources_.Write("art/test/garbage.svg", "this is not an svg at all");
    LogCapture log;
    device_->BeginFrame(kBackground);
    for (int frame = 0; frame < 3; ++frame) {
        device_->DrawSprite("test/missing", {{300, 960}, {300, 300}}, Color::White(), {});
        device_->DrawSprite("test/garbage", {{800, 960}, {300, 300}}, Color::White(), {});
        device_->DrawSprite("../outside", {{540, 400}, {300, 300}}, Color::White(), {});
    }
    device_->EndFrame();
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].text.find("test/missing"), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[1].text.find("test/garbage"), std::string::npos) << log.Lines()[1].text;
    EXPECT_NE(log.Lines()[2].text.find("../outside"), std::string::npos) << log.Lines()[2].text;
    EXPECT_EQ(device_->SpriteSize("test/missing"), Vec2{});
    const PixelImage image = Pixels();
    for (Vec2 p : {Vec2{300, 960}, Vec2{800, 960}, Vec2{540, 400}}) {
        const Color c = At(image, p);
        EXPECT_TRUE(c.r > 0.7f && c.g > 0.6f && c.b > 0.65f && c.r > c.g)
            << "grey-pink at " << p.x << ": " << Describe(c);
    }
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
}  // namespace qb::test
