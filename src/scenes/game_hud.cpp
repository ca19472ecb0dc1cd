// The "Game" scene's HUD: level number, coins, the time bar and its stars, the goal row.
#include "board/small_monster_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "progress/level_progress_bar.h"
#include "scenes/game_scene_parts.h"
#include "scenes/game_texts.h"

namespace qb::game_scene {

namespace {

// Rows of the HUD (canvas units from the centre; the canvas top is at +960).
constexpr float kTopRowY = 830;
// Rows need room for their full height: the badge covers 760 to 900, the stars on the bar 630 to
// 742 and the goal panel 370 to 590, so none touch. Check these spans when moving one.
constexpr float kTimeRowY = 680;
constexpr float kGoalRowY = 480;
// Five indicators with gaps of 16 need 5 * 160 + 4 * 16 = 864 of the container's 900 units; a
// sixth would need 1040.
constexpr float kGoalIndicatorSize = 160;

void BuildLevelBadge(const Widgets& ui, Object& hud, BoardSceneFields& fields) {
    const Palette& p = ui.palette();
    Object& badge = ui.Plate(hud, "levelBadge", {0, kTopRowY}, {300, 140}, p.plate, 44, 6).object();
    ui.Caption(badge, "levelCaption", game_texts::kLevelCaption, 34, {0, 38}, {260, 44}, p.title, 4);
    fields.LevelNumberText =
        &ui.Caption(badge, "LevelNumberText", "1", 74, {0, -16}, {260, 84}, p.onPlate, 5);
}

// The level progress component goes on the frame, which is the parent of the fill that
// BuildTimeBarFill returns. If the helper nested the fill deeper, the component would land on
// another object.
void BuildTimeBar(const Widgets& ui, Object& hud, BoardSceneFields& fields) {
    Image& fill = BuildTimeBarFill(hud, {0, kTimeRowY});
    fill.object().parent()->AddComponent<LevelProgressBar>(Ref<Image>(&fill), Color::White()).InitColor();

    // The stars sit on the bar where they are lost: the third when the fill passes two
    // thirds, the second at one third; the first stays to the end.
    const float left = -380;
    // Must match the 760 wide fill in BuildTimeBarFill. The fill is centred, so its left end is
    // -380, and the stars land at -380, about -127 and about 127.
    const float width = 760;
    fields.oneStar = &ui.Picture(hud, "oneStar", "ui/star_filled", {left, kTimeRowY + 6}, {112, 112});
    fields.twoStar =
        &ui.Picture(hud, "twoStar", "ui/star_filled", {left + width / 3, kTimeRowY + 6}, {112, 112});
    fields.threeStar =
        &ui.Picture(hud, "threeStar", "ui/star_filled", {left + width * 2 / 3, kTimeRowY + 6}, {112, 112});
}

// Builds an empty row. No indicator is made here: the stored template makes one under the parent
// it is given, and the layout group sets its place.
void BuildGoalRow(const Widgets& ui, Object& hud, BoardSceneFields& fields) {
    const Palette& p = ui.palette();
    Object& panel =
        ui.Plate(hud, "goalsPanel", {0, kGoalRowY}, {940, 220}, p.surface.WithAlpha(0.94f), 50, 6).object();
    Object& container = CreateUiObject(panel, "smallMonstersContainer", {0, 0}, {900, 200});
    HorizontalLayoutGroup& row = container.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 16;
    row.childAlignment = Alignment::MiddleCenter;
    fields.smallMonstersContainer = &container;

    // `ui` is captured by copy because the template is called after this function has returned. It
    // asks that copy for the palette instead of using the local `p`.
    fields.smallMonsterTemplate = [ui](Object& parent) -> Object& {
        const float size = kGoalIndicatorSize;
        Object& root = CreateUiObject(parent, "smallMonsterTemplate", {0, 0}, {size, size});
        SmallMonsterObject& indicator = root.AddComponent<SmallMonsterObject>();
        Image& picture = ui.Picture(root, "smallMonsterObject", "goals/goal_2", {0, 4}, {140, 140});
        indicator.monsterImage = &picture;
        indicator.smallMonsterObject = &picture.object();
        // The count sits on a disc at the picture's corner; three digits draw smaller so they
        // stay on it rather than spill over the monster.
        const Vec2 corner{52, -52};
        // A radius of 38 is half of 76, which makes the plate a circle. It reaches 52 + 38 = 90
        // from the centre, 10 past the indicator's edge but still inside the gap of 16.
        RoundedPanel& bg =
            ui.Plate(root, "countBg", corner, {76, 76}, ui.palette().negative, 38, 5, Color::White());
        indicator.countBg = &bg.object();
        Text& count =
            ui.Caption(root, "monsterCountTextObject", "0", 44, corner, {62, 56}, ui.palette().onPlate, 5);
        indicator.monsterCountText = &count;
        indicator.monsterCountTextObject = &count.object();
        // At 78 units on the same corner, the tick covers the disc of 76 once it is switched on.
        Image& tick = ui.Picture(root, "tickObject", "ui/icon_check", corner, {78, 78});
        tick.object().SetActive(false);
        indicator.tickObject = &tick.object();
        return root;
    };
}

}  // namespace

void BuildCoinCounter(const Widgets& ui, Object& hud, CoinSceneFields& fields, Vec2 position) {
    const Palette& p = ui.palette();
    Object& counter =
        ui.Plate(hud, "coinCounter", position, {300, 112}, p.plateDeep.WithAlpha(0.78f), 56, 5, p.accent)
            .object();
    // The coin spans -177 to -59 on a plate that starts at -150, so it hangs over the left end on
    // purpose of its size; the number's box is shifted right by 34 to make room.
    Image& coin = ui.Picture(counter, "coinAnimationDestination", "ui/coin", {-118, 0}, {118, 118});
    fields.coinAnimationDestination = &coin.object();
    Text& amount = ui.Caption(counter, "coinText", "0", 60, {34, 0}, {200, 84}, p.onPlate, 5);
    fields.coinText = &amount;
}

// The 760 x 40 fill sits inside the 800 x 72 frame with 20 units free at each end. Origin 0 has to
// be the left end, since BuildTimeBar measures the star places from there.
Image& BuildTimeBarFill(Object& hud, Vec2 position) {
    Object& bar = CreateUiObject(hud, "progressBar", position, {800, 72});
    AddImage(bar, "ui/time_bar_frame", {800, 72}).raycastTarget = false;
    Object& fillObject = CreateUiObject(bar, "bar_fill", {0, 0}, {760, 40});
    Image& fill = AddImage(fillObject, "ui/time_bar_fill", {760, 40});
    fill.raycastTarget = false;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = 0;
    return fill;
}

// The root is centred and as large as the canvas, so the row constants work unchanged as child
// positions. The coin counter spans 200 to 500, clear of the badge, which ends at 150.
void BuildHud(const Widgets& ui, Object& canvas, BoardSceneFields& fields) {
    Object& hud = CreateUiObject(canvas, "hud", {0, 0}, {1080, 1920});
    BuildLevelBadge(ui, hud, fields);
    BuildCoinCounter(ui, hud, fields, {350, kTopRowY});
    BuildTimeBar(ui, hud, fields);
    BuildGoalRow(ui, hud, fields);
}

}  // namespace qb::game_scene
