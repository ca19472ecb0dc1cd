// The "RushMode" scene's HUD and boosts: score, coins, best score, the timer bar, the
// countdown digit, and the freeze and extra-seconds buttons.
#include <string>

#include "platform/core/object.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "rush/rush_board.h"
#include "rush/timer_progress.h"
#include "scenes/game_scene_parts.h"
#include "scenes/rush_scene_parts.h"
#include "scenes/rush_texts.h"

namespace qb::rush_scene {

namespace {

// Rows (canvas units from the centre; the canvas top is at +960).
constexpr float kTopRowY = 830;
constexpr float kBestRowY = 690;
constexpr float kTimeRowY = 570;
constexpr float kCountDownY = -170;  // over the board's centre
constexpr float kBoostRowY = -820;

void BuildScore(const Widgets& ui, Object& hud, RushSceneFields& fields) {
    const Palette& p = ui.palette();
    Object& badge = ui.Plate(hud, "scoreBadge", {0, kTopRowY}, {300, 140}, p.plate, 44, 6).object();
    ui.Caption(badge, "scoreCaption", rush_texts::kScoreCaption, 34, {0, 38}, {260, 44}, p.title, 4);
    fields.scoreText = &ui.Caption(badge, "scoreText", "0", 74, {0, -16}, {260, 84}, p.onPlate, 5);

    // "BEST" and the number side by side, laid out again when the number changes length.
    Object& line =
        ui.Plate(hud, "bestLine", {0, kBestRowY}, {420, 84}, p.plateDeep.WithAlpha(0.78f), 42, 4).object();
    HorizontalLayoutGroup& row = line.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 18;
    row.childAlignment = Alignment::MiddleCenter;
    ui.Caption(line, "bestCaption", rush_texts::kBestCaption, 40, {0, 0}, {140, 60}, p.title, 4);
    Text& best = ui.Caption(line, "highScoreText", "0", 48, {0, 0}, {200, 64}, p.onPlate, 5);
    fields.highScoreText = &best;
}

void BuildTimer(Object& hud) {
    Image& fill = game_scene::BuildTimeBarFill(hud, {0, kTimeRowY});
    Object& bar = *fill.object().parent();
    // The tick loops while the bar warns; the bar starts and stops it.
    AudioSource& tick = bar.AddComponent<AudioSource>();
    tick.clip = "sounds/tick_loop";
    tick.loop = true;
    bar.AddComponent<TimerProgress>(
        Ref<Image>(&fill),
        TimerProgress::Looks{"ui/time_bar_fill", "rush/time_bar_frozen", "rush/time_bar_warning"});
}

}  // namespace

void BuildCountDown(const Widgets& ui, Object& canvas, RushBoard& fields) {
    Object& holder = CreateUiObject(canvas, "countDown", {0, kCountDownY}, {400, 400});
    CanvasGroup& group = AddCanvasGroup(holder, 0);
    group.blocksRaycasts = false;
    fields.countDownText =
        &ui.Caption(holder, "countDownText", "", 300, {0, 0}, {400, 360}, ui.palette().onPlate, 14);
    Animator& anim = holder.AddComponent<Animator>();
    anim.AddState("Hidden", {.duration = 0, .loop = true, .apply = {}, .keys = {{.time = 0, .alpha = 0}}});
    anim.AddState(std::string(RushBoard::kCountDownState),
                  {.duration = 0.8f,
                   .loop = false,
                   .apply = {},
                   .keys = {{.time = 0, .offset = Vec3(0, 80, 0), .scale = 1.3f, .alpha = 1},
                            {.time = 0.5f, .offset = Vec3(0, 0, 0), .scale = 1, .alpha = 0.9f},
                            {.time = 0.8f, .offset = Vec3(0, -80, 0), .scale = 0.9f, .alpha = 0}}});
    anim.SetExit(std::string(RushBoard::kCountDownState), "Hidden");
    fields.countDownAnim = &anim;
}

namespace {

// A boost: a plate behind it (a sibling, so the button's own first child is its price tag),
// the button with its picture and caption, and the tag: a coin (first) and the price (second).
Ref<Object> BoostButton(const Widgets& ui, Object& row, RushBoard& board, const char* name, const char* icon,
                        int price, float x, void (RushBoard::*action)()) {
    const Palette& p = ui.palette();
    ui.Plate(row, std::string(name) + "Plate", {x, 0}, {300, 250}, p.plate, 48, 6);
    Object& button = CreateUiObject(row, name, {x, 34}, {170, 170});
    AddImage(button, icon, {170, 170}).preserveAspect = true;
    AddButton(button, OnRushBoard(board, action));
    Object& tag = ui.Plate(button, "priceTag", {0, -122}, {196, 66}, p.plateDeep, 33, 4, p.accent).object();
    ui.Picture(tag, "coin", "ui/coin", {-62, 0}, {58, 58});
    ui.Caption(tag, "price", std::to_string(price), 42, {22, 0}, {130, 56}, p.onPlate, 5);
    return &button;
}

}  // namespace

void BuildHud(const Widgets& ui, Object& canvas, RushSceneFields& fields) {
    Object& hud = CreateUiObject(canvas, "hud", {0, 0}, {1080, 1920});
    BuildScore(ui, hud, fields);
    game_scene::BuildCoinCounter(ui, hud, fields, {350, kTopRowY});
    BuildTimer(hud);
}

void BuildBoosts(const Widgets& ui, Object& canvas, RushBoard& board) {
    Object& row = CreateUiObject(canvas, "boosts", {0, kBoostRowY}, {1000, 250});
    board.FreezeButton = BoostButton(ui, row, board, "FreezeButton", "rush/icon_freeze", board.FreezeCoins,
                                     -170, &RushBoard::FreezeTime);
    board.ExtraSecondsButton = BoostButton(ui, row, board, "ExtraSecondsButton", "rush/icon_extra_time",
                                           board.ExtraTimeCoins, 170, &RushBoard::AddExtraSeconds);
}

std::function<void()> OnRushBoard(RushBoard& board, void (RushBoard::*action)()) {
    Ref<RushBoard> target(&board);
    return [target, action] {
        if (RushBoard* b = target.get())
            (b->*action)();
    };
}

}  // namespace qb::rush_scene
