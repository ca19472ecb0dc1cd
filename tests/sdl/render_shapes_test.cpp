// Offscreen drawing of plain shapes: the canvas mapping (y up, letterbox bars), rounded
// rectangles with borders and rotation, and the clip stack.

#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"
#include "sdl_fixture.h"

namespace qb::test {
namespace {

TEST(LetterboxTest, FitsTheCanvasUniformlyAndCentred) {
    struct Case {
        Vec2 target;
        float scale;
        Vec2 origin;
    };
    const Case cases[] = {
        {{1080, 1920}, 1.0f, {0, 0}},
        {{540, 960}, 0.5f, {0, 0}},
        {{1000, 1000}, 1000.0f / 1920, {(1000 - 1080 * 1000.0f / 1920) / 2, 0}},  // bars left and right
        {{1080, 2400}, 1.0f, {0, 240}},                                           // bars top and bottom
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.target);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.target.x << "x" << c.target.y;
        EXPECT_NEAR(box.origin.x, c.origin.x, 1e-3) << c.target.x << "x" << c.target.y;
        EXPECT_NEAR(box.origin.y, c.origin.y, 1e-3) << c.target.x << "x" << c.target.y;
        // The canvas's bottom-left corner is the bottom-left of the letterboxed area (y down).
        const Vec2 corner = box.ToTarget({0, 0});
        EXPECT_NEAR(corner.x, box.origin.x, 1e-3);
        EXPECT_NEAR(corner.y, box.origin.y + box.size.y, 1e-3);
        const Vec2 back = box.ToCanvas(box.ToTarget({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-2);
        EXPECT_NEAR(back.y, 456, 1e-2);
    }
}

TEST_F(OffscreenTest, CanvasIsYUpAndBarsCoverWhatSpillsOutside) {
    auto square = MakeDevice(1000, 1000);
    SdlRenderDevice& device = *square;
    device.BeginFrame(kBackground);
    // A rectangle wider than the canvas, in the lower part of it.
    device.DrawRoundedRect({{540, 300}, {3000, 200}}, 0, kRed, 0, Color::Clear());
    device.EndFrame();
    const PixelImage image = Pixels(device);
    ASSERT_EQ(image.width, 1000);
    EXPECT_TRUE(Near(At(image, device, {540, 300}), kRed));
    EXPECT_TRUE(Near(At(image, device, {540, 1600}), kBackground)) << "low canvas y is low on the target";
    const Color bar = SdlRenderDevice::Options{}.barColor;
    EXPECT_TRUE(Near(image.At(5, 500), bar));
    EXPECT_TRUE(Near(image.At(994, 500), bar));
    EXPECT_TRUE(Near(image.At(5, 843), bar)) << "the red spill is painted over by the bar";
}

TEST_F(OffscreenTest, RoundedRectWithBorder) {
    device_->BeginFrame(kBackground);
    // 600 x 400 at the centre, corner radius 100, a 20-unit white border inside the edge.
    device_->DrawRoundedRect({{540, 960}, {600, 400}}, 100, kBlue, 20, Color::White());
    device_->EndFrame();
    const PixelImage image = Pixels();
    EXPECT_TRUE(Near(At(image, {540, 960}), kBlue));
    EXPECT_TRUE(Near(At(image, {250, 960}), Color::White())) << "left border";
    EXPECT_TRUE(Near(At(image, {540, 1150}), Color::White())) << "top border";
    EXPECT_TRUE(Near(At(image, {275, 960}), kBlue)) << "inside the border";
    EXPECT_TRUE(Near(At(image, {245, 1155}), kBackground)) << "the rounded-off corner";
    EXPECT_TRUE(Near(At(image, {230, 960}), kBackground)) << "outside";

    // The edge is soft: with the left edge half way across a pixel, that pixel is a blend.
    device_->BeginFrame(kBackground);
    device_->DrawRoundedRect({{540.5f, 960}, {600, 400}}, 100, kBlue, 20, Color::White());
    device_->EndFrame();
    const Color edge = Pixels().At(240, 960);
    EXPECT_TRUE(Near(edge, Lerp(kBackground, Color::White(), 0.5f), 0.2f)) << Describe(edge);
}

TEST_F(OffscreenTest, RotatedRoundedRectTurnsCounterClockwise) {
    device_->BeginFrame(kBackground);
    // A wide bar with a red marker square at its right end, both turned by 90 degrees about
    // the bar's centre: counter-clockwise takes the right end to the top.
    device_->DrawRoundedRect({{540, 960}, {600, 100}, 90}, 20, kGreen, 0, Color::Clear());
    device_->EndFrame();
    const PixelImage image = Pixels();
    EXPECT_TRUE(Near(At(image, {540, 960 + 250}), kGreen));
    EXPECT_TRUE(Near(At(image, {540 + 250, 960}), kBackground));

    device_->BeginFrame(kBackground);
    device_->DrawRoundedRect({{540, 960}, {600, 100}, 30}, 0, kGreen, 0, Color::Clear());
    device_->EndFrame();
    const PixelImage turned = Pixels();
    // 250 units along the bar at 30 degrees: up and to the right.
    EXPECT_TRUE(Near(At(turned, {540 + 216, 960 + 125}), kGreen));
    EXPECT_TRUE(Near(At(turned, {540 + 216, 960 - 125}), kBackground));
}

TEST_F(OffscreenTest, ClipsNestByIntersection) {
    device_->BeginFrame(kBackground);
    device_->PushClip({{400, 960}, {400, 400}});  // x 200..600
    device_->PushClip({{600, 960}, {400, 400}});  // x 400..800: together 400..600
    device_->DrawRoundedRect({{540, 960}, {1000, 1000}}, 0, kRed, 0, Color::Clear());
    device_->PopClip();
    device_->DrawRoundedRect({{540, 1500}, {1000, 100}}, 0, kGreen, 0,
                             Color::Clear());  // outside the outer clip
    device_->PopClip();
    device_->DrawRoundedRect({{540, 400}, {100, 100}}, 0, kBlue, 0, Color::Clear());  // no clip any more
    device_->EndFrame();
    const PixelImage image = Pixels();
    EXPECT_TRUE(Near(At(image, {500, 960}), kRed));
    EXPECT_TRUE(Near(At(image, {300, 960}), kBackground));
    EXPECT_TRUE(Near(At(image, {700, 960}), kBackground));
    EXPECT_TRUE(Near(At(image, {540, 1500}), kBackground));
    EXPECT_TRUE(Near(At(image, {540, 400}), kBlue));
}

TEST_F(OffscreenTest, DisjointClipsDrawNothing) {
    // SDL reads an empty clip rectangle as "no clipping"; the device must not.
    device_->BeginFrame(kBackground);
    device_->PushClip({{200, 960}, {100, 100}});
    device_->PushClip({{800, 960}, {100, 100}});
    device_->DrawRoundedRect({{540, 960}, {1080, 1920}}, 0, kRed, 0, Color::Clear());
    device_->DrawSprite("missing/sprite", {{540, 960}, {500, 500}}, Color::White(), {});
    device_->DrawText("clipped", {{540, 960}, {800, 200}}, {}, kRed);
    device_->PopClip();
    device_->PopClip();
    device_->EndFrame();
    const PixelImage image = Pixels();
    for (Vec2 p : {Vec2{200, 960}, Vec2{540, 960}, Vec2{800, 960}})
        EXPECT_TRUE(Near(At(image, p), kBackground)) << p.x;
}

TEST_F(OffscreenTest, SavesThePngAndReportsWhereItCannot) {
    device_->BeginFrame(kBackground);
    device_->DrawRoundedRect({{540, 1700}, {200, 200}}, 0, kRed, 0, Color::Clear());
    device_->EndFrame();
    const std::string path = (resources_.path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(device_->SavePng(path, &error)) << error;

    auto reader = MakeDevice(1080, 1920, {.resolver = DirectoryResolver({resources_.path().string()})});
    EXPECT_EQ(reader->SpriteSize("../shot"), Vec2{}) << "names leaving the resources are refused";
    resources_.Write("art/shot.png", "");
    std::filesystem::copy_file(path, resources_.path() / "art/shot.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(reader->SpriteSize("shot"), (Vec2{1080, 1920}));
    reader->BeginFrame(Color::Black());
    reader->DrawSprite("shot", {{540, 960}, {1080, 1920}}, Color::White(), {});
    reader->EndFrame();
    const PixelImage image = Pixels(*reader);
    EXPECT_TRUE(Near(At(image, *reader, {540, 1700}), kRed)) << "the saved frame keeps its orientation";
    EXPECT_TRUE(Near(At(image, *reader, {540, 200}), kBackground));

    EXPECT_FALSE(device_->SavePng((resources_.path() / "no/such/dir/shot.png").string(), &error));
    EXPECT_NE(error.find("no/such/dir/shot.png"), std::string::npos) << error;
}

TEST_F(OffscreenTest, SavesAtTheEndOfTheNextFrame) {
    const std::filesystem::path path = resources_.path() / "end.png";
    std::vector<std::string> outcomes;
    device_->SavePngAtEndOfFrame(path.string(), [&](const std::string& error) { outcomes.push_back(error); });
    device_->BeginFrame(kBackground);
    EXPECT_FALSE(std::filesystem::exists(path));
    device_->EndFrame();
    EXPECT_TRUE(std::filesystem::exists(path));
    device_->SavePngAtEndOfFrame((resources_.path() / "missing/end.png").string(),
                                 [&](const std::string& error) { outcomes.push_back(error); });
    device_->BeginFrame(kBackground);
    device_->EndFrame();
    device_->BeginFrame(kBackground);
    device_->EndFrame();  // asked for once: saved once
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], "");
    EXPECT_NE(outcomes[1].find("missing/end.png"), std::string::npos) << outcomes[1];
}

}  // namespace
}  // namespace qb::test
