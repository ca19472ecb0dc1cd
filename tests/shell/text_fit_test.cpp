// Every translated label fits its box in every language: measured with the real text renderer
// at the reference size (1080 x 1920, twice the 540 x 960 of a small phone window).
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui/text.h"
#include "shell/languages.h"
#include "shell/localized_text.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

using TextFitTest = ShellTest;

constexpr float kSmallestShrink = 0.8f;

TEST_F(TextFitTest, EveryTranslatedLabelFitsItsBoxInEveryLanguage) {
    std::string why;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(1080, 1920, {}, &why);
    ASSERT_NE(device, nullptr) << why;
    int measured = 0;
    for (const Language& language : ShippedLanguages()) {
        world.prefs().SetText("language_file", std::string(language.file));
        for (const std::string& scene : PlayerScenes()) {
            Load(scene);
            ChooseLanguage(language.file);
            for (const LocalizedText* localized : world.engine().FindObjectsOfType<LocalizedText>(true)) {
                const Object& object = localized->object();
                const Text& label = *object.GetComponent<Text>();
                const float scale = object.WorldScale().x;
                const Vec2 box = object.size * scale;
                const Vec2 size = device->MeasureText(label.text, label.Style(scale), label.wrap ? box.x : 0);
                ++measured;
                const std::string where = std::string(language.file) + " " + scene + " " + object.name() +
                                          " \"" + label.text + "\"";
                if (label.wrap) {
                    EXPECT_LE(size.x, box.x + 1) << where << " is too wide";
                    EXPECT_LE(size.y, box.y + 1) << where << " is too tall";
                } else {
                    // One line shrinks to its box, but no further than a reader still reads it.
                    EXPECT_TRUE(label.shrinkToFit || size.x <= box.x + 1) << where << " is too wide";
                    EXPECT_GE(box.x / size.x, kSmallestShrink) << where << " would shrink too far";
                }
            }
        }
    }
    EXPECT_GT(measured, 100);
}

}  // namespace
}  // namespace qb::test
