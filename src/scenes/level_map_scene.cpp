// The nine level maps ("LevelMapBeach" ... "LevelMap520"): a tall picture that scrolls under
// a top bar (the star total, the map's name, the coin shop) and a bottom bar (the previous
// map, home, the next map), with one button per level on the picture's path.
//
// Build order (components step in creation order every frame):
//   1. the event system (with the click sound), the long-lived managers and the shell's
//      (language, toasts), the stars' pictures (SpriteManager);
//   2. the canvas: the scroll view "MapScroll" > "MapContent" > the segments, then
//      "LevelButtons" > "Level"+N, then "LocationMarker"; the two bars; the shop panel;
//   3. "LevelSceneManager", the music and the Escape key (closes the shop, else home).
// The buttons decide their state when the scene's first frame starts them; the current one
// centres the scroll view on itself and moves the marker. A map that is not the current
// level's starts at its bottom, or at its top once every level on it is open.
#include <string>

#include "board/sprite_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_widgets.h"
#include "progress/level_map/level_button.h"
#include "progress/level_map/level_scene_manager.h"
#include "progress/level_map/map_layout.h"
#include "progress/level_maps.h"
#include "progress/levels_manager.h"
#include "progress/scene_names.h"
#include "scenes/coin_shop_panel.h"
#include "scenes/home_parts.h"
#include "scenes/level_map_texts.h"
#include "scenes/scene_look.h"
#include "scenes/scenes.h"
#include "services/analytics/analytics_startup.h"
#include "shell/back_key.h"
#include "shell/click_sound.h"

namespace qb {

namespace {

namespace texts = level_map_texts;
using home_scene::Call;

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;
constexpr float kBarHeight = 170;
constexpr float kViewportHeight = kCanvasHeight - 2 * kBarHeight;
constexpr float kButtonSize = 160;
constexpr float kMarkerSize = 0.8f * kButtonSize;
constexpr float kMusicVolume = 0.8f;

const UiText& NameOf(const LevelMap& map) {
    const UiText* names[] = {&texts::kBeach, &texts::kVolcano,    &texts::kDesert,
                             &texts::kChina, &texts::kDarkCastle, &texts::kCandy,
                             &texts::kIce,   &texts::kJungle,     &texts::kSpace};
    return *names[&map - LevelMaps().data()];
}

// A level's button: the picture with its Button, the three stars (children 0-2) in an arc on
// its lower edge, the number (3) and the marker's anchor on its top edge (4).
void BuildLevelButton(const Widgets& ui, Object& holder, int level, Vec2 position) {
    Object& button =
        CreateUiObject(holder, "Level" + std::to_string(level), position, {kButtonSize, kButtonSize});
    AddImage(button, "ui/level_locked", {kButtonSize, kButtonSize});
    const struct {
        const char* name;
        Vec2 position;
        float size;
    } stars[] = {{"starOne", {-52, -58}, 52}, {"starTwo", {0, -70}, 58}, {"starThree", {52, -58}, 52}};
    for (const auto& star : stars)
        ui.Picture(button, star.name, "ui/star_empty", star.position, {star.size, star.size}).raycastTarget =
            false;
    ui.Caption(button, "levelNumber", std::to_string(level), 58, {0, 10}, {130, 70}, Color::White(), 5);
    CreateUiObject(button, "markerAnchor", {0, kButtonSize / 2}, {1, 1});

    LevelButton& levelButton = button.AddComponent<LevelButton>();
    levelButton.levelUnlocked = "ui/level_unlocked";
    levelButton.levelLocked = "ui/level_locked";
    levelButton.levelCurrent = "ui/level_current";
    AddButton(button, Call(levelButton, &LevelButton::LoadGame));
}

// The marker is placed by its tip, the bottom centre of its picture.
void BuildLocationMarker(const Widgets& ui, Object& content) {
    Object& marker = CreateUiObject(content, "LocationMarker", {0, -content.size.y}, {1, 1});
    ui.Picture(marker, "pin", "ui/location_marker", {0, kMarkerSize / 2}, {kMarkerSize, kMarkerSize})
        .raycastTarget = false;
}

ScrollView& BuildMapView(const Widgets& ui, Object& canvas, const MapLayout& layout) {
    Object& viewport = CreateUiObject(canvas, "MapScroll", {0, 0}, {kCanvasWidth, kViewportHeight});
    AddImage(viewport, "", {kCanvasWidth, kViewportHeight}, Color::Clear());
    ScrollView& scroll = viewport.AddComponent<ScrollView>();
    Object& content = CreateUiObject(viewport, "MapContent", {0, 0}, {layout.width, layout.height});
    scroll.content = &content;

    // The segments stack bottom first; each is drawn (and rasterized) only while in view.
    Object& background = CreateUiObject(content, "MapBackground", {0, 0}, content.size);
    for (size_t k = 0; k < layout.segments.size(); ++k) {
        const float y = (static_cast<float>(k) + 0.5f) * layout.segmentHeight - layout.height / 2;
        AddImage(CreateUiObject(background, "segment" + std::to_string(k + 1), {0, y},
                                {layout.width, layout.segmentHeight}),
                 layout.segments[k], {layout.width, layout.segmentHeight});
    }
    Object& buttons = CreateUiObject(content, "LevelButtons", {0, 0}, content.size);
    for (const MapButtonSpot& spot : layout.buttons) {
        const Vec2 position{spot.x * layout.width - layout.width / 2,
                            spot.y * layout.height - layout.height / 2};
        BuildLevelButton(ui, buttons, spot.level, position);
    }
    BuildLocationMarker(ui, content);
    return scroll;
}

// The top bar: the star total, the map's name and the shop. The bottom bar: the links.
void BuildBars(const Widgets& ui, Object& canvas, const LevelMap& map, LevelSceneManager& manager) {
    const Palette& p = ui.palette();
    const float top = kCanvasHeight / 2 - kBarHeight / 2;
    Object& topBar = CreateUiObject(canvas, "topBar", {0, top}, {kCanvasWidth, kBarHeight});
    ui.Plate(topBar, "plate", {0, 0}, {kCanvasWidth, kBarHeight}, p.surface, 0);
    ui.Plate(topBar, "starPlate", {-350, 0}, {300, 110}, p.plateDeep, 55);
    ui.Picture(topBar, "starIcon", "ui/star_filled", {-450, 0}, {96, 96});
    manager.starCountText = &ui.Caption(topBar, "StarCountText", "0", 56, {-320, 0}, {190, 80}, p.onPlate);
    ui.Caption(topBar, "mapName", NameOf(map), 64, {40, 0}, {420, 100}, p.onSurface);
    ui.RoundButton(topBar, "shopButton", "ui/coin", {430, 0}, 130, p.accent,
                   Call(manager, &LevelSceneManager::ShowShop));

    Object& bottomBar = CreateUiObject(canvas, "bottomBar", {0, -top}, {kCanvasWidth, kBarHeight});
    ui.Plate(bottomBar, "plate", {0, 0}, {kCanvasWidth, kBarHeight}, p.surface, 0);
    Engine& engine = canvas.engine();
    auto link = [&](std::string name, const LevelMap* to, const UiText& caption, float x, bool mirrored) {
        if (to == nullptr)
            return;
        const std::string scene(to->scene);
        Object& button = ui.PillButton(bottomBar, std::move(name), caption, {x, 0}, {300, 120}, p.informative,
                                       [&engine, scene] { engine.LoadScene(scene); });
        Object& icon = CreateUiObject(button, "arrow", {mirrored ? -105.0f : 105.0f, 2}, {60, 60});
        AddImage(icon, "ui/icon_play", {60, 60}).raycastTarget = false;
        if (mirrored)
            icon.localScale.x = -1;
        if (Object* label = button.FindChild("caption"))
            label->localPosition.x = mirrored ? 30.0f : -30.0f;
    };
    link("previousMapButton", PreviousMap(map), texts::kPrevious, -350, true);
    link("nextMapButton", NextMap(map), texts::kNext, 350, false);
    ui.RoundButton(bottomBar, "homeButton", "ui/icon_home", {0, 0}, 130, p.accent,
                   [&engine] { engine.LoadScene(std::string(scene_names::kHomeScreen)); });
}

}  // namespace

void BuildLevelMapScene(Engine& engine, const LevelMap& map) {
    PlayClickSound(EnsureEventSystem(engine));
    BuildGameManagers(engine);
    home_scene::BuildShellManagers(engine);
    AddScreenViewLogger(engine, "Map", std::string(map.scene));
    SpriteManager& stars = engine.CreateObject("SpriteManager").AddComponent<SpriteManager>();
    stars.starFill = "ui/star_filled";
    stars.starEmpty = "ui/star_empty";

    const Widgets ui = SceneWidgets();
    Object& canvas = CreateCanvas(engine, "Canvas");
    LevelSceneManager& manager = engine.CreateObject("LevelSceneManager").AddComponent<LevelSceneManager>();

    const MapLayoutRead read = ReadMapLayout(engine, map);
    if (!read.Ok())
        Log::Error(read.error);  // the bars still lead on and home
    ScrollView& scroll = BuildMapView(ui, canvas, read.layout);
    const LevelsManager* levels = LevelsManager::instance();
    const bool finished = levels != nullptr && levels->maxUnlockedLevel > map.lastLevel;
    scroll.SetVerticalNormalizedPosition(finished ? 1.0f : 0.0f);

    BuildBars(ui, canvas, map, manager);
    manager.ShopPanel =
        &BuildCoinShopPanel(ui, canvas, {texts::kShopTitle, texts::kShopHint, texts::kShopVideo},
                            Call(manager, &LevelSceneManager::HideShop));

    home_scene::BuildMusicPlayer(engine, "sounds/music_menu", kMusicVolume);
    // Escape closes the shop first, as in the game and rush; otherwise it goes home.
    engine.CreateObject("BackKey").AddComponent<BackKey>([&engine, &manager] {
        if (const Object* shop = manager.ShopPanel.get(); shop != nullptr && shop->activeSelf())
            manager.HideShop();
        else
            engine.LoadScene(std::string(scene_names::kHomeScreen));
    });
    home_scene::LocalizeKeyedLabels(engine);
}

void RegisterLevelMapScenes(Engine& engine) {
    for (const LevelMap& map : LevelMaps())
        engine.RegisterScene(std::string(map.scene), [&map](Engine& e) { BuildLevelMapScene(e, map); });
}

}  // namespace qb
