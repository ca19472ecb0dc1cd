// The desktop video and rating prompt drawn for real (SDL's software renderer, offscreen) over
// the "Game" scene: they cover it, and the frames are written as PNG for a look by eye into
// $QB_LOOK_DIR when it is set (else the system's temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/sdl/resource_resolver.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/services/local/local_review.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/services/services.h"
#include "platform/storage/text_resources.h"
#include "platform/ui/draw_frame.h"
#include "scenes/scenes.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

std::string LookPath(const std::string& name) {
    const char* dir = std::getenv("QB_LOOK_DIR");
    const std::filesystem::path folder =
        dir != nullptr ? dir : std::filesystem::temp_directory_path().string();
    return (folder / name).string();
}

class OverlayLookTest : public ServicesTest {
protected:
    OverlayLookTest() : resources({}, QB_SOURCE_DATA_DIR) {
        world.engine().Provide<TextResources>(&resources);
        world.engine().random().Seed(3u);
        RegisterScenes(world.engine());
        std::string why;
        device = SdlRenderDevice::Offscreen(1080, 1920, {.resolver = DirectoryResolver({QB_SOURCE_DATA_DIR})},
                                            &why);
        if (!device)
            ADD_FAILURE() << "no offscreen device: " << why;
    }

    // Draws the frame (twice, so every sprite size is rasterized) and reads it back.
    PixelImage Draw(const std::string& png) {
        PixelImage pixels;
        if (!device)
            return pixels;
        for (int i = 0; i < 4; ++i)
            DrawFrame(world.engine(), *device);
        EXPECT_TRUE(device->ReadPixels(pixels));
        std::string why;
        EXPECT_TRUE(device->SavePng(LookPath(png), &why)) << why;
        return pixels;
    }

    TextResources resources;
    std::unique_ptr<SdlRenderDevice> device;
};

// Pixels from the top-left; canvas units are pixels on this device.
bool Near(Color a, Color b) {
    const float d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    return d < 0.08f;
}

TEST_F(OverlayLookTest, TheVideoCoversTheGame) {
    LocalRewardedVideo video(world.engine(), Services::Events());
    const ScopedService<RewardedVideo> use(world.engine(), &video);
    ASSERT_TRUE(world.LoadScene("Game"));
    ASSERT_TRUE(world.StepUntil([&video] { return video.IsRewardedVideoAvailable(); }, 300));
    const PixelImage game = Draw("quibblox_game.png");

    video.ShowRewardedVideo("Extra_Coins");
    world.StepSeconds(2.0f);
    const PixelImage playing = Draw("quibblox_video_playing.png");
    // The corners are the video's dark backdrop, not the beach.
    EXPECT_FALSE(Near(game.At(20, 1900), Color::Hex(0x0B0820)));
    EXPECT_TRUE(Near(playing.At(20, 1900), Color::Hex(0x0B0820)));
    EXPECT_TRUE(Near(playing.At(1060, 20), Color::Hex(0x0B0820)));

    world.StepSeconds(3.5f);
    Draw("quibblox_video_done.png");
}

TEST_F(OverlayLookTest, TheRatingPromptDimsTheGame) {
    LocalReview review(world.engine(), Services::Events(),
                       {"Quibblox", "https://store.example/q", "ui/star_filled", "ui/star_empty"});
    ASSERT_TRUE(world.LoadScene("Game"));
    ReviewInfo info;
    review.RequestReviewFlow([&info](const ReviewRequestResult& result) { info = result.info; });
    world.StepFrames(1);
    review.LaunchReviewFlow(info, {});
    world.StepFrames(1);
    ASSERT_TRUE(world.Tap("reviewStar3"));
    const PixelImage prompt = Draw("quibblox_rating_prompt.png");
    // The card's cream at its centre line, left of the stars.
    EXPECT_TRUE(Near(prompt.At(540 - 400, 960 + 330), Color::Hex(0xFFF7EA)));
}

}  // namespace
}  // namespace qb::test
