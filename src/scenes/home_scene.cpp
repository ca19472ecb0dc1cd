// The "HomeScreen" scene: the hub. Stars and coins at the top, the game's name over a
// breathing monster, the play, rush and level-map buttons, and a row of round buttons to the
// settings menu, the shop, the themes and the daily reward. Clouds drift over the background.
//
// Build order (components step in creation order every frame):
//   1. the event system (with the click sound), "ScriptManager" with HomeScreenButton (its
//      open count goes before the review prompt's rule), the long-lived managers;
//   2. the world: the camera, the background on "ThemeApplierObject" fitted to the view, the
//      clouds and their spawner;
//   3. the music ("BGMusic"), with the animator that fades it and the screen out;
//   4. the canvas with the home panel, then the panels (menu, shop, language, quit question);
//   5. MenuHome and the Escape key on "ScriptManager", bound to all of the above.
// A button whose panel the scene does not have is hidden. The theme panel, the free-theme offer
// and the background painter come from theme_panels.h; the daily-reward calendar's panel, kept
// across scenes, from daily_reward_panel.h.
#include "effects/camera_resolution.h"
#include "effects/canvas_scale_modifier.h"
#include "effects/clouds.h"
#include "effects/grow_and_shrink.h"
#include "platform/core/engine.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_widgets.h"
#include "scenes/daily_reward_panel.h"
#include "scenes/home_panels.h"
#include "scenes/home_parts.h"
#include "scenes/home_texts.h"
#include "scenes/scene_look.h"
#include "scenes/scenes.h"
#include "scenes/theme_panels.h"
#include "services/analytics/analytics_startup.h"
#include "services/calendar/daily_rewards_interface.h"
#include "shell/back_key.h"
#include "shell/bg_music.h"
#include "shell/click_sound.h"
#include "shell/home_screen_button.h"
#include "shell/settings_menu.h"

namespace qb {

namespace {

using home_scene::Call;
namespace texts = home_texts;
constexpr float kMusicVolume = 0.8f;
constexpr float kFadeSeconds = 0.6f;

// World units: the camera shows 10 units of height, 5.625 of width, centred on (0, 0).
constexpr Vec2 kCloudSize{3.0f, 1.5f};

ObjectTemplate CloudTemplate(std::string sprite, float speed) {
    return [sprite = std::move(sprite), speed](Object& parent) -> Object& {
        Object& cloud = parent.CreateChild("cloud");
        SpriteRenderer& renderer = cloud.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = kCloudSize;
        renderer.sortingOrder = 1;
        renderer.color = Color::White().WithAlpha(0.9f);
        cloud.AddComponent<CloudMove>(speed);
        return cloud;
    };
}

void BuildWorld(Engine& engine) {
    CreateCamera(engine, Color::Hex(0x5EC8FF), 5);
    SpriteRenderer& background =
        CreateWorldSprite(engine, "ThemeApplierObject", "backgrounds/beach", {5.625f, 10});
    background.object().AddComponent<CameraResolution>();

    Object& sky = engine.CreateObject("clouds");
    SpawnPos& spawner = sky.AddComponent<SpawnPos>();
    spawner.Clouds = {CloudTemplate("scenery/cloud_1", 0.35f), CloudTemplate("scenery/cloud_2", 0.5f)};
    spawner.SpawnTime = 1;
    spawner.SpawnDelay = 6;
    // Two clouds already in view, so the sky is not empty while the first ones drift in.
    const struct {
        float x, y, scale;
        int kind;
    } kFirstClouds[] = {{-1.2f, 3.6f, 0.55f, 0}, {1.6f, 1.6f, 0.4f, 1}};
    for (const auto& first : kFirstClouds) {
        Object& cloud = spawner.Clouds[static_cast<size_t>(first.kind)](sky);
        cloud.localPosition = {first.x, first.y, 800};
        cloud.localScale = Vec3{first.scale, first.scale, first.scale};
    }
    // A small cloud that trembles in place beside the title.
    Object& puff = sky.CreateChild("jitterCloud");
    puff.localPosition = {2.2f, 3.1f, 800};
    puff.localScale = Vec3{0.25f, 0.25f, 0.25f};
    SpriteRenderer& puffSprite = puff.AddComponent<SpriteRenderer>();
    puffSprite.sprite = "scenery/cloud_2";
    puffSprite.size = kCloudSize;
    puffSprite.sortingOrder = 1;
    puff.AddComponent<RandomCloudMovement>().speed = 0.004f;
}

// The home loop, and the fade that ends it when a button leaves the home screen: the music
// and the screen go down together over kFadeSeconds.
Animator& BuildMusic(Engine& engine, CanvasGroup& screenFade) {
    Object& music = home_scene::BuildMusicPlayer(engine, "sounds/music_menu", kMusicVolume);
    AudioSource& player = *music.GetComponent<AudioSource>();

    Animator& fade = music.AddComponent<Animator>();
    fade.AddState("Playing", {.duration = 1, .loop = true});
    Ref<AudioSource> source(&player);
    Ref<CanvasGroup> cover(&screenFade);
    fade.AddState("FadeOut",
                  {.duration = kFadeSeconds, .loop = false, .apply = [source, cover](Object&, float t) {
                       if (AudioSource* s = source.get())
                           s->volume = kMusicVolume * (1 - t);
                       if (CanvasGroup* c = cover.get()) {
                           c->alpha = t;
                           c->object().SetActive(true);
                       }
                   }});
    fade.AddTransition("Playing", "FadeOut", "FadeOut");
    return fade;
}

// A plate with an icon and a number: the star total, the coin balance.
Text& Counter(const Widgets& ui, Object& parent, std::string name, std::string icon, Vec2 position) {
    const Palette& p = ui.palette();
    ui.Plate(parent, name + "Plate", position, {330, 110}, p.plateDeep.WithAlpha(0.72f), 55, 6, p.outline);
    ui.Picture(parent, name + "Icon", std::move(icon), {position.x - 125, position.y + 2}, {110, 110});
    return ui.Caption(parent, std::move(name), "0", 62, {position.x + 35, position.y + 2}, {230, 90},
                      p.onPlate, 5);
}

// Spreads the active objects evenly around the middle, `spacing` apart.
template <size_t N>
void LayOutRow(Object* (&row)[N], float y, float spacing) {
    int shown = 0;
    for (Object* item : row)
        shown += item->activeSelf() ? 1 : 0;
    float x = -spacing * static_cast<float>(shown - 1) / 2;
    for (Object* item : row) {
        if (!item->activeSelf())
            continue;
        item->localPosition = {x, y};
        x += spacing;
    }
}

// A round button with its caption under it.
Object& RoundWithCaption(const Widgets& ui, Object& parent, std::string name, std::string icon, Color fill,
                         std::function<void()> onClick, const UiText& caption) {
    Object& button =
        ui.RoundButton(parent, std::move(name), std::move(icon), {}, 170, fill, std::move(onClick));
    ui.Caption(button, "caption", caption, 40, {0, -118}, {250, 56}, ui.palette().onPlate, 5);
    return button;
}

}  // namespace

void BuildHomeScene(Engine& engine) {
    PlayClickSound(EnsureEventSystem(engine));
    // The controller starts before the long-lived managers so that its open count comes
    // first: the review prompt's rule (GameReviewManager) reads the count the home screen
    // wrote, and a first start counts 1.
    HomeScreenButton& home = engine.CreateObject("ScriptManager").AddComponent<HomeScreenButton>();
    BuildGameManagers(engine);
    home_scene::BuildShellManagers(engine);
    AddScreenViewLogger(engine, "Home", "HomeScreen");

    BuildWorld(engine);

    const Widgets ui = SceneWidgets();
    const Palette& p = ui.palette();
    Object& canvas = CreateCanvas(engine, "Canvas");
    canvas.AddComponent<CanvasScaleModifier>();
    Object& homePanel = CreateUiObject(canvas, "homeScreenPanel", {0, 0}, {1080, 1920});

    home.homeScreenPanel = &homePanel;
    home.totalStarText = &Counter(ui, homePanel, "totalStarText", "ui/star_filled", {-255, 840});
    home.coinCountText = &Counter(ui, homePanel, "coinCountText", "ui/coin", {255, 840});
    ui.RoundButton(homePanel, "shopPlusButton", "ui/coin", {455, 840}, 100, p.positive,
                   Call(home, &HomeScreenButton::shopButton));

    ui.Caption(homePanel, "gameTitle", "Quibblox", 180, {0, 600}, {1000, 220}, p.title, 12);
    Image& monster =
        ui.Picture(homePanel, "homeMonster", "monsters/default/monster_2048", {0, 250}, {420, 420});
    GrowAndShrink& breathe = monster.object().AddComponent<GrowAndShrink>(Ref<Object>(&monster.object()));
    breathe.shrinkBound = 0.92f;
    breathe.approachSpeed = 0.0015f;

    ui.PillButton(homePanel, "playButton", texts::kPlay, {0, -130}, {600, 200}, p.positive,
                  Call(home, &HomeScreenButton::PlayButton));
    ui.PillButton(homePanel, "rushButton", texts::kRush, {-150, -370}, {290, 160}, p.negative,
                  Call(home, &HomeScreenButton::RushButton));
    ui.PillButton(homePanel, "levelMapButton", texts::kLevels, {150, -370}, {290, 160}, p.informative,
                  Call(home, &HomeScreenButton::loadLevelScene));

    MenuHome& menu = home.object().AddComponent<MenuHome>();
    home_scene::BuildHomePanels(ui, canvas, home, menu);
    // The run's live calendar, the same one on every visit (the free-theme offer waits for it).
    Object& calendar = home_scene::EnsureDailyRewardPanel(engine);
    home.DailyRewardsObject = &calendar;
    if (DailyRewardsInterface* daily = calendar.GetComponent<DailyRewardsInterface>()) {
        // Escape collects a reward shown over the calendar first, then closes the calendar.
        home.CloseOnBack(daily->panelReward, Call(*daily, &DailyRewardsInterface::HideRewardPanel));
        home.CloseOnBack(&calendar, Call(*daily, &DailyRewardsInterface::CloseWindow));
    }
    home_scene::BuildThemePanels(engine, ui, canvas, home, monster);
    // The round buttons' row: the ones whose panels exist, centred.
    Object* row[] = {
        &RoundWithCaption(ui, homePanel, "menuButton", "ui/icon_settings", p.plate,
                          Call(home, &HomeScreenButton::menuButton), texts::kSettings),
        &RoundWithCaption(ui, homePanel, "shopButton", "ui/coin", p.accent,
                          Call(home, &HomeScreenButton::shopButton), texts::kShop),
        &RoundWithCaption(ui, homePanel, "themeButton", "ui/icon_theme", p.negative,
                          Call(home, &HomeScreenButton::showThemePanel), texts::kThemes),
        &RoundWithCaption(ui, homePanel, "dailyRewardButton", "ui/icon_gift", p.positive,
                          Call(home, &HomeScreenButton::ShowDailyRewards), texts::kDaily),
    };
    row[2]->SetActive(home.themePanel.get() != nullptr);
    row[3]->SetActive(home.DailyRewardsObject.get() != nullptr);
    LayOutRow(row, -640, 220);

    Object& fadeObject = CreateUiObject(canvas, "sceneFade", {0, 0}, {1080, 1920});
    AddRoundedPanel(fadeObject, p.scrim.WithAlpha(1), 0);
    CanvasGroup& fade = AddCanvasGroup(fadeObject, 0);
    fadeObject.SetActive(false);
    home.classicMusicAnim = &BuildMusic(engine, fade);
    home.waitTime = kFadeSeconds;

    menu.musicObject = &home.classicMusicAnim->object();
    home.object().AddComponent<BackKey>(Call(home, &HomeScreenButton::Back));
    home_scene::LocalizeKeyedLabels(engine);
}

}  // namespace qb
