/*
 * Builds a sample screen that shows the interface components side by side with fixed values.
 * BuildUiShowcaseScene sets up the camera, the background and the canvas, then passes the canvas
 * to one helper per section. Each helper creates its own objects under it and keeps no state, so a
 * section can be changed on its own as long as it stays within its area.
 */
#include "scenes/ui_showcase_scene.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "scenes/scene_look.h"

namespace qb {
namespace {

// The showcase draws its pieces with the bare components; only the colours come from the palette.
constexpr Color kInk = kLightPalette.outline;
constexpr Color kCream = kLightPalette.surface;

Text& Caption(Object& parent, const std::string& name, Vec2 at, const std::string& text) {
    return SceneWidgets().Caption(parent, name, text, 40, at, {480, 60}, kInk);
}

void Monsters(Object& canvas) {
    Object& row = CreateUiObject(canvas, "monsterRow", {0, 700}, {1000, 200});
    AddRoundedPanel(row, kCream, 40, 6, kInk);
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    // Five tiles of 170 with four gaps of 16 take 914 of the row's 1000 units.
    layout.spacing = 16;
    layout.childAlignment = Alignment::MiddleCenter;
    const int values[] = {2, 8, 64, 512, 65536};
    for (int value : values) {
        Object& tile = CreateUiObject(row, "monster" + std::to_string(value), {}, {170, 170});
        // The sprite path is built from the value, so each number in the list needs a monster
        // image of that name.
        AddImage(tile, "monsters/default/monster_" + std::to_string(value), {170, 170});
        Text& label = AddText(CreateUiObject(tile, "value", {0, -34}, {150, 50}), std::to_string(value),
                              value > 9999 ? 30 : 40);
        label.bold = true;
        label.outlineColor = kInk;
        label.outlineWidth = 3;
    }
}

void Fills(Object& canvas) {
    Object& panel = CreateUiObject(canvas, "fillPanel", {-260, 330}, {480, 440});
    AddRoundedPanel(panel, Color::White(), 32, 4, kInk);
    Caption(panel, "fillCaption", {0, 170}, "fills and colour");
    Object& bar = CreateUiObject(panel, "timeBar", {0, 80}, {400, 50});
    AddImage(bar, "ui/time_bar_frame", {400, 50});
    // The 380 by 34 fill is centred in the 400 by 50 frame, which leaves a rim of 10 at the sides
    // and 8 above and below.
    Image& fill = AddImage(CreateUiObject(bar, "fill", {0, 0}, {380, 34}), "ui/time_bar_fill", {380, 34});
    fill.fillAmount = 0.65f;
    Image& timer =
        AddImage(CreateUiObject(panel, "radialTimer", {-100, -80}, {160, 160}), "ui/coin", {160, 160});
    timer.fillMethod = FillMethod::Radial360;
    timer.fillAmount = 0.7f;
    AddImage(CreateUiObject(panel, "tinted", {100, -80}, {160, 160}), "ui/star_filled", {160, 160},
             Color::Hex(0x7FD4FF));
}

void Panels(Object& canvas) {
    Object& panel = CreateUiObject(canvas, "panelSample", {260, 330}, {480, 440});
    AddImage(panel, "ui/panel_frame", {480, 440});
    Caption(panel, "panelCaption", {0, 170}, "panels and groups");
    Object& faded = CreateUiObject(panel, "fadedGroup", {0, 20}, {380, 110});
    // The group's alpha covers the red panel and the text together; the text below names the 45%,
    // so change both at once.
    AddCanvasGroup(faded, 0.45f);
    AddRoundedPanel(faded, Color::Hex(0xEF4D5A), 55);
    AddText(CreateUiObject(faded, "fadedText", {}, {360, 90}), "45% group", 44);
    Object& button = CreateUiObject(panel, "sampleButton", {0, -120}, {300, 110});
    AddImage(button, "ui/button", {300, 110}, Color::Hex(0xA5DC68));
    AddButton(button);
    AddText(CreateUiObject(button, "label", {}, {280, 90}), "Button", 48, TextAlign::Center, kInk).bold =
        true;
}

void Texts(Object& canvas) {
    Object& panel = CreateUiObject(canvas, "textPanel", {0, -60}, {1000, 260});
    AddRoundedPanel(panel, Color::Hex(0xFFFFFF, 0.9f), 28);
    AddText(CreateUiObject(panel, "left", {0, 80}, {940, 60}), "Left aligned, 44", 44, TextAlign::Left, kInk);
    AddText(CreateUiObject(panel, "right", {0, 20}, {940, 60}), "Right aligned", 44, TextAlign::Right, kInk);
    Text& wrapped =
        AddText(CreateUiObject(panel, "wrapped", {0, -70}, {940, 110}),
                "Wrapped text keeps to its box: slide the monsters, merge the equals, meet every goal.", 36,
                TextAlign::Center, kInk);
    // Without this the sentence, too long for one line of 940 at size 36, would not break inside
    // its box.
    wrapped.wrap = true;
}

void Lists(Object& canvas) {
    Object& grid = CreateUiObject(canvas, "gridSample", {-260, -470}, {480, 480});
    AddImage(grid, "ui/board_background", {480, 480});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    // Four columns of 100 with three gaps of 12 make 436, so the centred grid keeps 22 free on
    // each side of the 480 board; sixteen cells give four rows of the same extent.
    layout.cellSize = {100, 100};
    layout.spacing = {12, 12};
    layout.startCorner = GridLayoutGroup::Corner::LowerLeft;
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 4;
    layout.childAlignment = Alignment::MiddleCenter;
    for (int k = 0; k < 16; ++k) {
        Object& cell = CreateUiObject(grid, "cell" + std::to_string(k), {}, {100, 100});
        AddImage(cell, "ui/cell_background", {100, 100});
        AddText(CreateUiObject(cell, "index", {}, {90, 60}), std::to_string(k), 36, TextAlign::Center, kInk);
    }

    Object& viewport = CreateUiObject(canvas, "scrollSample", {260, -470}, {480, 480});
    AddRoundedPanel(viewport, kCream, 32, 4, kInk);
    auto& scroll = viewport.AddComponent<ScrollView>();
    // Twelve items of 100 with eleven gaps of 20 need 1420 of these 1500 units, about three times
    // the viewport's 480, so there is something to scroll.
    Object& content = CreateUiObject(viewport, "content", {}, {440, 1500});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.spacing = 20;
    column.childAlignment = Alignment::UpperCenter;
    // Set when the loop reaches level 7, the yellow item. The pointer is dereferenced below
    // without a check, so the loop must keep passing 7.
    Object* middle = nullptr;
    for (int level = 1; level <= 12; ++level) {
        Object& item = CreateUiObject(content, "level" + std::to_string(level), {}, {300, 100});
        AddImage(item, "ui/button_round", {300, 100},
                 level == 7 ? Color::Hex(0xFFE04A) : Color::Hex(0x5BBDF2));
        AddButton(item);
        AddText(CreateUiObject(item, "label", {}, {280, 80}), "Level " + std::to_string(level), 40,
                TextAlign::Center, kInk);
        if (level == 7)
            middle = &item;
    }
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.CenterOn(*middle);
}

void Pulse(Object& canvas) {
    Object& star = CreateUiObject(canvas, "pulsingStar", {0, -820}, {150, 150});
    AddImage(star, "ui/star_filled", {150, 150});
    auto& animator = star.AddComponent<Animator>();
    AnimationClip pulse;
    pulse.duration = 1.2f;
    pulse.loop = true;
    // The last key repeats the first and sits at the clip's duration of 1.2, so the loop restarts
    // without a jump; the peak is halfway, at 0.6.
    pulse.keys = {{0, {}, 1, 1}, {0.6f, {}, 1.15f, 0.8f}, {1.2f, {}, 1, 1}};
    animator.AddState("Pulse", pulse);
}

}  // namespace

void BuildUiShowcaseScene(Engine& engine) {
    CreateCamera(engine, Color::Hex(0x8ED8F8), 9.6f);  // 1 world unit = 100 canvas units
    // The 19.2 height is twice the camera's 9.6, so the background fills the view from top to
    // bottom; 10.8 by 19.2 equals 1080 by 1920 canvas units.
    CreateWorldSprite(engine, "background", "backgrounds/beach", {10.8f, 19.2f});
    Object& canvas = CreateCanvas(engine);
    Text& title = AddText(CreateUiObject(canvas, "title", {0, 860}, {1000, 120}), "Quibblox", 96);
    title.bold = true;
    title.outlineColor = kInk;
    title.outlineWidth = 6;
    // The sections are placed so that they don't overlap: the row spans y 600 to 800, the two
    // panels 110 to 550, the texts -190 to 70, the lists -710 to -230 and the star -895 to -745.
    // Moving or growing one means checking its neighbours.
    Monsters(canvas);
    Fills(canvas);
    Panels(canvas);
    Texts(canvas);
    Lists(canvas);
    Pulse(canvas);
}

}  // namespace qb
