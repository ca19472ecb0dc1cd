// A panel opened in the middle of a frame draws that very frame in the player's language: the
// pause menu, the end panels, the shop and the other panels of the game's screens never flash
// their English captions for a frame before the translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/draw_frame.h"
#include "platform/ui/recording_render_device.h"
#include "platform/ui/text.h"
#include "progress/scene_names.h"
#include "shell/localization_manager.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

class FirstFrameLanguage : public ShellTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The home screen (which makes the run's language manager), the language, then `scene`.
    void OpenIn(const std::string& scene) {
        Load(std::string(scene_names::kHomeScreen));
        LocalizationManager::instance()->LoadLocalizedText(GetParam());
        Load(scene);
        world.StepFrames(2);
    }

    // The frame as the window would draw it now.
    const std::vector<std::string>& Drawn() {
        DrawFrame(world.engine(), device_);
        return device_.Lines();
    }

    // The keyed labels shown under `panel` whose drawn text is not their translation.
    std::vector<std::string> UntranslatedIn(const Object& panel) {
        const std::vector<std::string>& lines = Drawn();
        const LocalizationManager& manager = *LocalizationManager::instance();
        std::vector<std::string> wrong;
        for (const Text* label : world.engine().FindObjectsOfType<Text>(false)) {
            if (label->textKey.empty() || !IsUnder(label->object(), panel))
                continue;
            const std::string wanted = "text \"" + manager.GetLocalizedValue(label->textKey) + "\"";
            bool drawn = false;
            for (const std::string& line : lines)
                drawn = drawn || line.starts_with(wanted);
            if (!drawn)
                wrong.push_back(label->textKey + " drawn as \"" + label->text + "\"");
        }
        return wrong;
    }

    static bool IsUnder(const Object& object, const Object& panel) {
        for (const Object* o = &object; o != nullptr; o = o->parent())
            if (o == &panel)
                return true;
        return false;
    }

private:
    RecordingRenderDevice device_;
};

TEST_P(FirstFrameLanguage, ThePauseMenuOpenedByItsButtonShowsTheLanguageInItsFirstFrame) {
    OpenIn(std::string(scene_names::kGame));
    ASSERT_TRUE(world.Tap("pauseButton"));  // the menu opens in the frame of the finger's lift
    const Object* menu = world.engine().FindIncludingInactive("menuPanel");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->activeInHierarchy());
    EXPECT_EQ(UntranslatedIn(*menu), std::vector<std::string>{});
    const LocalizationManager& manager = *LocalizationManager::instance();
    EXPECT_NE(manager.GetLocalizedValue("game.pause_title"), "Paused") << "the table is a translation";
}

// Each panel of a screen, shown after the frame's updates ran (as a button, a tween or a
// routine shows it), is drawn translated in that same frame.
TEST_P(FirstFrameLanguage, EveryPanelShownMidFrameIsDrawnTranslated) {
    const struct {
        std::string_view scene;
        std::vector<const char*> panels;
    } kScreens[] = {
        {scene_names::kGame,
         {"menuPanel", "levelPanel", "gameOverPanel", "trashPanel", "skipConfirmationPanel", "shopPanel",
          "congratsPanel"}},
        {scene_names::kRushMode, {"gameOverPanel"}},
        {scene_names::kHomeScreen, {"menuPanel", "LanguagePanel", "quitPanel", "shopPanel"}},
    };
    for (const auto& screen : kScreens) {
        OpenIn(std::string(screen.scene));
        for (const char* name : screen.panels) {
            SCOPED_TRACE(std::string(screen.scene) + " " + name);
            Object* panel = world.engine().FindIncludingInactive(name);
            ASSERT_NE(panel, nullptr);
            ASSERT_FALSE(panel->activeInHierarchy());
            panel->SetActive(true);
            EXPECT_EQ(UntranslatedIn(*panel), std::vector<std::string>{});
            panel->SetActive(false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstFrameLanguage, ::testing::Values("de.json", "es.json"),
                         [](const auto& language) { return std::string(language.param).substr(0, 2); });

}  // namespace
}  // namespace qb::test
