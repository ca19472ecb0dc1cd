#pragma once
// ThemeApplierHome: paints the home background from "current_theme_bg". It sits on the home
// screen's "ThemeApplierObject", paints when the screen starts and again whenever a theme is
// applied or a free period ends.
//
// It also dresses the home screen's monster in the worn monster set. ApplyTheme first writes the defaults of
// a first run ("beach_theme_bg", "default_theme_monsters") for missing current-theme keys. A key outside the
// catalogue leaves the background as the scene set it.

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Engine;
class Image;
class SpriteRenderer;

class ThemeApplierHome : public Component {
public:
    static constexpr std::string_view kObjectName = "ThemeApplierObject";

    Ref<SpriteRenderer> BackgroundImage;
    // The monster shown on the home screen, drawn from the worn monster set (optional).
    Ref<Image> HomeMonster;
    int homeMonsterValue = 2048;
    // Multiplies the background (scenery_tint.h: dimmed in dark mode).
    Color tint = Color::White();

    void ApplyTheme();
    // The current-theme keys a first run starts with, when missing.
    static void WriteCurrentDefaults();
    // Repaints through the scene's "ThemeApplierObject", when it has one.
    static void RepaintHome(Engine& engine);

protected:
    void Start() override { ApplyTheme(); }
};

}  // namespace qb
