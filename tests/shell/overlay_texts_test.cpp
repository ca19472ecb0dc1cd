// The desktop's rewarded-video and rating overlays, as the game sets them up (LocalServices),
// speak the player's language: each show reads the language table as it is then.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/game_setup.h"
#include "overlay_fixture.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "shell/languages.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

using OverlayTextsTest = OverlayTest;

std::string Replaced(std::string text, const std::string& placeholder, const std::string& by) {
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), by);
    return text;
}

// Every language in turn on the same overlays, built once and kept across scenes: each show
// follows the latest choice, made on a home screen built after the overlays were.
TEST_F(OverlayTextsTest, EachShowOfTheVideoAndThePromptReadsTheChosenLanguage) {
    for (const char* file : {"de.json", "es.json", "en.json", "de.json"}) {
        SCOPED_TRACE(file);
        std::map<std::string, std::string> table = ShippedTable(file);
        Load("HomeScreen");
        ChooseLanguage(file);

        ShowVideo();
        EXPECT_EQ(TextOf("rewardedVideoTitle"), table["rewarded_video.title"]);
        EXPECT_EQ(TextOf("rewardedVideoHint"), table["rewarded_video.hint"]);
        EXPECT_EQ(TextOf("rewardedVideoStatus"), table["rewarded_video.watching"]);
        EXPECT_EQ(CaptionOf("rewardedVideoCloseButton"), table["rewarded_video.skip"]);
        EXPECT_EQ(CaptionOf("rewardedVideoLearnMoreButton"), table["rewarded_video.learn_more"]);
        FinishVideo();
        EXPECT_EQ(TextOf("rewardedVideoStatus"), table["rewarded_video.earned"]);
        EXPECT_EQ(CaptionOf("rewardedVideoCloseButton"), table["rewarded_video.close"]);
        CloseVideo();

        ShowPrompt();
        EXPECT_EQ(TextOf("reviewTitle"), Replaced(table["review.title"], "{app}", "Quibblox"));
        EXPECT_EQ(TextOf("reviewMessage"), table["review.message"]);
        EXPECT_EQ(CaptionOf("reviewLaterButton"), table["review.later"]);
        EXPECT_EQ(CaptionOf("reviewRateNowButton"), table["review.rate_now"]);
        ASSERT_TRUE(world.Tap("reviewLaterButton"));
        world.StepFrames(2);
    }
    EXPECT_NE(TextOf("rewardedVideoHint"), "A short video from our sponsor") << "still English";
}

// Before any table is loaded (a service shown by a test or a --scene run) the English texts
// show, never a "not found" text; the title's app name is filled in either way.
TEST_F(OverlayTextsTest, WithoutALoadedTableTheOverlaysShowTheirEnglishTexts) {
    ShowVideo();
    EXPECT_EQ(TextOf("rewardedVideoTitle"), "Rewarded video");
    EXPECT_EQ(CaptionOf("rewardedVideoCloseButton"), "Skip");
    CloseVideo();
    ShowPrompt();
    EXPECT_EQ(TextOf("reviewTitle"), "Enjoying Quibblox?");
    EXPECT_EQ(CaptionOf("reviewRateNowButton"), "Rate now");
}

}  // namespace
}  // namespace qb::test
