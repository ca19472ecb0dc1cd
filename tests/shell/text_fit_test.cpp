// Every translated label fits its box in every language, the overlays' too: measured with the real text
// renderer at the reference size (1080 x 1920, twice the 540 x 960 of a small phone window).
#include <gtest/gtest.h>

#include "overlay_fixture.h"
#include "platform/core/object.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui/text.h"
#include "rush/rush_board.h"
#include "shell/languages.h"
#include "shell/localized_text.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

using TextFitTest = ShellTest;
using OverlayTextFitTest = OverlayTest;

constexpr float kSmallestShrink = 0.8f;

// One line may shrink to its box, but no further than a reader still reads it; wrapped text
// must fit its box.
void ExpectFits(SdlRenderDevice& device, const Object& object, const std::string& where) {
    const Text& label = *object.GetComponent<Text>();
    const float scale = object.WorldScale().x;
    const Vec2 box = object.size * scale;
    const Vec2 size = device.MeasureText(label.text, label.Style(scale), label.wrap ? box.x : 0);
    const std::string what = where + " " + object.name() + " \"" + label.text + "\"";
    if (label.wrap) {
        EXPECT_LE(size.x, box.x + 1) << what << " is too wide";
        EXPECT_LE(size.y, box.y + 1) << what << " is too tall";
    } else {
        EXPECT_TRUE(label.shrinkToFit || size.x <= box.x + 1) << what << " is too wide";
        EXPECT_GE(box.x / size.x, kSmallestShrink) << what << " would shrink too far";
    }
}

std::unique_ptr<SdlRenderDevice> MeasuringDevice() {
    std::string why;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(1080, 1920, {}, &why);
    EXPECT_NE(device, nullptr) << why;
    return device;
}

TEST_F(TextFitTest, EveryTranslatedLabelFitsItsBoxInEveryLanguage) {
    std::unique_ptr<SdlRenderDevice> device = MeasuringDevice();
    ASSERT_NE(device, nullptr);
    int measured = 0;
    for (const Language& language : ShippedLanguages()) {
        world.prefs().SetText("language_file", std::string(language.file));
        for (const std::string& scene : PlayerScenes()) {
            Load(scene);
            ChooseLanguage(language.file);
            for (const LocalizedText* localized : world.engine().FindObjectsOfType<LocalizedText>(true)) {
                ExpectFits(*device, localized->object(), std::string(language.file) + " " + scene);
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 100);
}

// The texts the game writes at run time from the language table: the rush game-over lines
// with six-digit scores, and every keyed label of the desktop overlays in each of their states.
TEST_F(OverlayTextFitTest, RunTimeTextsFitTheirBoxesInEveryLanguage) {
    std::unique_ptr<SdlRenderDevice> device = MeasuringDevice();
    ASSERT_NE(device, nullptr);
    const auto expectKeyedLabelsFit = [&](const char* layer, const std::string& where) {
        const Object* root = world.engine().FindIncludingInactive(layer);
        ASSERT_NE(root, nullptr) << layer;
        int keyed = 0;
        std::vector<Text*> labels;
        root->GetComponentsInChildren<Text>(labels, true);
        for (const Text* label : labels) {
            if (label->textKey.empty())
                continue;
            ExpectFits(*device, label->object(), where);
            ++keyed;
        }
        EXPECT_GT(keyed, 2) << where;
    };
    for (const Language& language : ShippedLanguages()) {
        const std::string file(language.file);
        Load("HomeScreen");  // the language table lives from the first screen on
        ChooseLanguage(file);
        Load("RushMode");
        RushBoard::score = 999999;
        RushBoard::highScore = 999999;
        RushBoard* board = world.engine().FindObjectOfType<RushBoard>();
        ASSERT_NE(board, nullptr);
        board->GameOverPanel();
        for (const char* line : {"gameOverScoreText", "gameOverHighScoreText"})
            ExpectFits(*device, *world.engine().FindIncludingInactive(line), file + " RushMode");

        ShowVideo();
        expectKeyedLabelsFit("RewardedVideoLayer", file + " video playing");
        FinishVideo();
        expectKeyedLabelsFit("RewardedVideoLayer", file + " video ended");
        CloseVideo();
        ShowPrompt();
        expectKeyedLabelsFit("ReviewPromptLayer", file + " rating prompt");
        ASSERT_TRUE(world.Tap("reviewLaterButton"));
        world.StepFrames(2);
    }
}

}  // namespace
}  // namespace qb::test
