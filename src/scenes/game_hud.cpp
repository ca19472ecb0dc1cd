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
#include "scenes/scene_look.h"

namespace qb::game_scene {

namespace {

// Rows of the HUD (canvas units from the centre; the canvas top is at +960).
constexpr float kTopRowY = 830;
constexpr float kTimeRowY = 680;
constexpr float kGoalRowY = 480;
constexpr float kGoalIndicatorSize = 160;

void BuildLevelBadge(Object& hud, BoardSceneFields& fields) {
    Object& badge = look::Plate(hud, "levelBadge", {0, kTopRowY}, {300, 140}, look::kViolet, 44, 6).object();
    look::Label(badge, "levelCaption", "LEVEL", 34, {0, 38}, {260, 44}, look::kGold, 4);
    fields.LevelNumberText = &look::Label(badge, "LevelNumberText", "1", 74, {0, -16}, {260, 84});
}

void BuildCoinCounter(Object& hud, BoardSceneFields& fields) {
    Object& counter = look::Plate(hud, "coinCounter", {350, kTopRowY}, {300, 112},
                                  look::kNight.WithAlpha(0.78f), 56, 5, look::kGold)
                          .object();
    Image& coin = look::Picture(counter, "coinAnimationDestination", "ui/coin", {-118, 0}, {118, 118});
    fields.coinAnimationDestination = &coin.object();
    Text& amount = look::Label(counter, "coinText", "0", 60, {34, 0}, {200, 84});
    fields.coinText = &amount;
}

void BuildTimeBar(Object& hud, BoardSceneFields& fields) {
    Object& bar = CreateUiObject(hud, "progressBar", {0, kTimeRowY}, {800, 72});
    AddImage(bar, "ui/time_bar_frame", {800, 72}).raycastTarget = false;
    Object& fillObject = CreateUiObject(bar, "bar_fill", {0, 0}, {760, 40});
    Image& fill = AddImage(fillObject, "ui/time_bar_fill", {760, 40});
    fill.raycastTarget = false;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillOrigin = 0;
    bar.AddComponent<LevelProgressBar>(Ref<Image>(&fill), Color::White()).InitColor();

    // The stars sit on the bar where they are lost: the third when the fill passes two
    // thirds, the second at one third; the first stays to the end.
    const float left = -380;
    const float width = 760;
    fields.oneStar = &look::Picture(hud, "oneStar", "ui/star_filled", {left, kTimeRowY + 6}, {112, 112});
    fields.twoStar =
        &look::Picture(hud, "twoStar", "ui/star_filled", {left + width / 3, kTimeRowY + 6}, {112, 112});
    fields.threeStar =
        &look::Picture(hud, "threeStar", "ui/star_filled", {left + width * 2 / 3, kTimeRowY + 6}, {112, 112});
}

void BuildGoalRow(Object& hud, BoardSceneFields& fields) {
    Object& panel =
        look::Plate(hud, "goalsPanel", {0, kGoalRowY}, {940, 220}, look::kCream.WithAlpha(0.94f), 50, 6)
            .object();
    Object& container = CreateUiObject(panel, "smallMonstersContainer", {0, 0}, {900, 200});
    HorizontalLayoutGroup& row = container.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 16;
    row.childAlignment = Alignment::MiddleCenter;
    fields.smallMonstersContainer = &container;

    fields.smallMonsterTemplate = [](Object& parent) -> Object& {
        const float size = kGoalIndicatorSize;
        Object& root = CreateUiObject(parent, "smallMonsterTemplate", {0, 0}, {size, size});
        SmallMonsterObject& indicator = root.AddComponent<SmallMonsterObject>();
        Image& picture = look::Picture(root, "smallMonsterObject", "goals/goal_2", {0, 4}, {140, 140});
        indicator.monsterImage = &picture;
        indicator.smallMonsterObject = &picture.object();
        const Vec2 corner{50, -50};
        RoundedPanel& bg = look::Plate(root, "countBg", corner, {68, 68}, look::kPink, 34, 5, Color::White());
        indicator.countBg = &bg.object();
        Text& count = look::Label(root, "monsterCountTextObject", "0", 42, corner, {68, 56});
        indicator.monsterCountText = &count;
        indicator.monsterCountTextObject = &count.object();
        Image& tick = look::Picture(root, "tickObject", "ui/icon_check", corner, {78, 78});
        tick.object().SetActive(false);
        indicator.tickObject = &tick.object();
        return root;
    };
}

}  // namespace

void BuildHud(Object& canvas, BoardSceneFields& fields) {
    Object& hud = CreateUiObject(canvas, "hud", {0, 0}, {1080, 1920});
    BuildLevelBadge(hud, fields);
    BuildCoinCounter(hud, fields);
    BuildTimeBar(hud, fields);
    BuildGoalRow(hud, fields);
}

}  // namespace qb::game_scene
