// The "FirstLoading" scene: the splash. A picture drawn at random, the game's name, a
// loading bar that fills over eight seconds, then the home screen (InitialLoading).
//
// Build order: the event system; the shell's long-lived managers (the language table is
// loaded here, with the language chosen last time); the canvas with the splash picture, the
// title, the bar; InitialLoading last, once the bar exists. The game's managers (coins, ads,
// review prompts) start with the home screen, whose open count comes first.
#include "platform/core/engine.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/home_parts.h"
#include "scenes/home_texts.h"
#include "scenes/scene_look.h"
#include "scenes/scenes.h"
#include "services/analytics/analytics_startup.h"
#include "shell/click_sound.h"
#include "shell/first_loading_progress.h"
#include "shell/initial_loading.h"

namespace qb {

void BuildFirstLoadingScene(Engine& engine) {
    PlayClickSound(EnsureEventSystem(engine));
    home_scene::BuildShellManagers(engine);
    AddAnalyticsStartup(engine);
    AddScreenViewLogger(engine, "Splash", "FirstLoading");

    Object& canvas = CreateCanvas(engine, "Canvas");
    Image& splash =
        AddImage(CreateUiObject(canvas, "bgImage", {0, 0}, {1080, 1920}), "splash/splash_day", {1080, 1920});
    splash.raycastTarget = false;

    const Widgets ui = SceneWidgets();
    const Palette& p = ui.palette();
    ui.Picture(canvas, "splashMonster", "monsters/default/monster_2048", {0, 120}, {460, 460});
    ui.Caption(canvas, "gameTitle", "Quibblox", 190, {0, 560}, {1000, 230}, p.title, 12);

    ui.Plate(canvas, "progressFrame", {0, -560}, {760, 70}, p.plateDeep.WithAlpha(0.6f), 35, 6, p.outline);
    Object& fillObject = CreateUiObject(canvas, "barFill", {0, -560}, {740, 50});
    Image& fill = AddImage(fillObject, "ui/time_bar_fill", {740, 50});
    fill.raycastTarget = false;
    fill.fillAmount = 0;
    FirstLoadingProgress& bar = fillObject.AddComponent<FirstLoadingProgress>(Ref<Image>(&fill), p.accent);
    bar.InitColor();
    ui.Caption(canvas, "loadingText", home_texts::kLoading, 64, {0, -660}, {900, 90}, p.onPlate, 6);

    InitialLoading& loading = engine.CreateObject("InitialLoading").AddComponent<InitialLoading>();
    loading.bgImage = &splash;
    loading.sprites = {"splash/splash_day", "splash/splash_dusk"};
    loading.progressBar = &bar;
    home_scene::LocalizeKeyedLabels(engine);
}

}  // namespace qb
