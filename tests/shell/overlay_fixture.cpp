/*
 * Runs the local services' overlays on the shell's world, so that a test can take a video or a
 * rating prompt through a whole show. Steps that wait for a state do so within a limited number of
 * frames, and then one more frame lets the overlay catch up. The video steps go in order: show,
 * finish if wanted, close. A failed ASSERT leaves just the helper, not the test that called it.
 */
#include "overlay_fixture.h"

#include <unistd.h>

#include "app/game_setup.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"

namespace qb::test {

OverlayTest::OverlayTest()
    : dataDir(std::filesystem::temp_directory_path() / ("qb_overlays_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    local = std::make_unique<LocalServices>(world.engine(), Services::EventsOf(world.engine()), settings,
                                            dataDir);
    local->video().Initialize("", AdUnit::RewardedVideo);
}

OverlayTest::~OverlayTest() {
    // The services were built on dataDir, so they go before the folder does.
    local.reset();
    std::filesystem::remove_all(dataDir);
}

void OverlayTest::ShowVideo() {
    LocalRewardedVideo& video = local->video();
    ASSERT_TRUE(world.StepUntil([&video] { return video.IsRewardedVideoAvailable(); }, 600));
    video.ShowRewardedVideo("Extra_Coins");
    world.StepFrames(1);
    ASSERT_TRUE(video.IsShowing());
}

void OverlayTest::FinishVideo() {
    LocalRewardedVideo& video = local->video();
    ASSERT_TRUE(world.StepUntil([&video] { return video.SecondsLeft() <= 0; }, 600));
    world.StepFrames(1);
}

void OverlayTest::CloseVideo() {
    ASSERT_TRUE(world.Tap("rewardedVideoCloseButton"));
    world.StepFrames(1);
    ASSERT_FALSE(local->video().IsShowing());
}

void OverlayTest::ShowPrompt() {
    ReviewInfo issued;
    local->review().RequestReviewFlow([&issued](const ReviewRequestResult& result) { issued = result.info; });
    // The launch takes the info that the request hands to its callback, so frames are stepped
    // until it is valid.
    ASSERT_TRUE(world.StepUntil([&issued] { return issued.IsValid(); }, 10));
    local->review().LaunchReviewFlow(issued, {});
    world.StepFrames(1);
    ASSERT_TRUE(local->review().IsShowing());
}

std::string OverlayTest::CaptionOf(const std::string& button) {
    const Object* found = world.engine().FindIncludingInactive(button);
    const Object* caption = found != nullptr ? found->FindChild("caption") : nullptr;
    const Text* text = caption != nullptr ? caption->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "<no caption on " + button + ">";
}

}  // namespace qb::test
