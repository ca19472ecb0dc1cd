// The "Game" scene below the board: the four power-up buttons with their price tags; over it
// the tutorials, the trash toast and the flying coins; and the puff of a cleared tile.
#include <optional>
#include <string>

#include "board/board.h"
#include "board/color_manager.h"
#include "effects/poof_animation.h"
#include "platform/core/object.h"
#include "platform/core/tween.h"
#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "scenes/game_scene_parts.h"
#include "scenes/game_texts.h"

namespace qb::game_scene {

namespace {

// Measured from the canvas centre with y up: the canvas ends at -960, so the 240-high row spans
// -940 to -700. The tutorials use the same value, which keeps their bubbles and rings level with
// the row.
constexpr float kPowerUpRowY = -820;
constexpr float kPowerUpSpacing = 250;
constexpr int kFlyingCoins = 120;

// The sprite is a pointer into the board's own string, so the name must be set before a button is
// built from this. The price is copied, so a later change of the board's price does not reach the
// tag.
struct PowerUpLook {
    const char* name;
    const std::string* sprite;
    int price;
    void (Board::*action)();
};

// A power-up: a plate behind it (a sibling, so the button's own first child is its price
// tag), the button with its picture, and the tag: a coin (first) and the price (second).
void PowerUpButton(const Widgets& ui, Object& row, Board& board, const PowerUpLook& look, float x,
                   Ref<Object>& field) {
    const Palette& p = ui.palette();
    ui.Plate(row, std::string(look.name) + "Plate", {x, 0}, {220, 240}, p.plate, 48, 6);
    Object& button = CreateUiObject(row, look.name, {x, 26}, {170, 170});
    Image& picture = AddImage(button, *look.sprite, {170, 170});
    picture.preserveAspect = true;
    // OnBoard checks that the board still lives, so a press after the board is gone does nothing.
    Button& press = AddButton(button, OnBoard(board, look.action));
    press.disabledColor = Color::White();  // the lock picture says it all

    // The tag stays inside the plate: its bottom edge is at 26 - 112 - 33 = -119 in the row, the
    // plate's at -120.
    Object& tag = ui.Plate(button, "priceTag", {0, -112}, {196, 66}, p.plateDeep, 33, 4, p.accent).object();
    ui.Picture(tag, "coin", "ui/coin", {-62, 0}, {58, 58});
    ui.Caption(tag, "price", std::to_string(look.price), 42, {22, 0}, {130, 56}, p.onPlate, 5);
    // The reference is to the board's own field, so this line is what gives the board its button.
    field = &button;
}

// A tutorial: a hint bubble that takes no touches and, for a power-up, a ring pulsing around
// its button. The bubble lies over the power-up row, from past the ring to the row's right
// end: there it covers only buttons that are still locked (each power-up unlocks after the
// ones to its left) and never the board's cells and numbers.
Object& Tutorial(const Widgets& ui, Object& canvas, std::string name, UiString hint,
                 std::optional<float> buttonX) {
    constexpr float kRowRight = 2 * kPowerUpSpacing - 20;
    constexpr float kRingSize = 240;
    constexpr float kBubbleHeight = 210;
    const Palette& p = ui.palette();
    // Centred and as large as the canvas, so the bubble and ring inside can be placed in canvas
    // coordinates.
    Object& tutorial = CreateUiObject(canvas, std::move(name), {0, 0}, {1080, 1920});
    CanvasGroup& group = AddCanvasGroup(tutorial);
    // The ring lies right over the button it points at and would otherwise take its presses.
    group.blocksRaycasts = false;
    // With kRowRight at 480, slot 0 (x = -375) starts its bubble at -249 and gets a width of 729,
    // slot 1 gets 479 and slot 2 gets 229. Slot 3 would come out at -21, so the rightmost button
    // has no room for a tutorial of this shape. Without a button the bubble takes the full 960.
    const float left = buttonX ? *buttonX + kRingSize / 2 + 6 : -kRowRight;
    const float width = kRowRight - left;
    // Narrower bubbles get smaller type: the widths 960 and 729 take 44, 479 takes 40 and 229
    // takes 34.
    const float fontSize = width >= 700 ? 44.0f : width >= 450 ? 40.0f : 34.0f;
    Object& bubble = ui.Plate(tutorial, "bubble", {(left + kRowRight) / 2, kPowerUpRowY},
                              {width, kBubbleHeight}, p.surface, 44, 6, p.plate)
                         .object();
    ui.CardText(bubble, "hint", std::move(hint), fontSize, {0, 0}, {width - 40, kBubbleHeight - 30});
    if (buttonX) {
        // The 26 repeats the button's offset within the row in PowerUpButton; change both together
        // or the ring slips off centre. A corner radius of half the size makes the plate a circle.
        Object& ring = ui.Plate(tutorial, "ring", {*buttonX, kPowerUpRowY + 26}, {kRingSize, kRingSize},
                                Color::Clear(), kRingSize / 2, 10, p.accent)
                           .object();
        AddCanvasGroup(ring);  // the pulse fades the whole ring, not its clear fill
        Animator& pulse = ring.AddComponent<Animator>();
        AnimationClip beat;
        beat.duration = 1.0f;
        beat.loop = true;
        // The first and last keys are equal, so the loop restarts without a jump.
        beat.keys = {{0, {}, 1.0f, 1}, {0.5f, {}, 1.12f, 0.6f}, {1.0f, {}, 1.0f, 1}};
        pulse.AddState("Pulse", beat);
    }
    tutorial.SetActive(false);
    return tutorial;
}

// Builds the toast hidden and hands the board both the object and its animator. At y = -560 its
// lower edge is at -620, 80 above the power-up row.
void BuildToast(const Widgets& ui, Object& canvas, Board& board) {
    const Palette& p = ui.palette();
    Object& toast = ui.Plate(canvas, "trashToastTextObject", {0, -560}, {820, 120},
                             p.plateDeep.WithAlpha(0.92f), 60, 5, p.accent)
                        .object();
    AddCanvasGroup(toast).blocksRaycasts = false;
    ui.Caption(toast, "toastText", game_texts::kTrashToast, 44, {0, 0}, {780, 90}, p.onPlate, 5);
    Animator& anim = toast.AddComponent<Animator>();
    anim.AddState("Idle", {.duration = 0, .loop = true});
    AnimationClip fadeDown;
    fadeDown.duration = 1.85f;
    // Drops in and fades up over 0.25 s, drifts slowly while readable until 1.5 s, then sinks and
    // fades out in the last 0.35 s.
    fadeDown.keys = {{0, {0, 60, 0}, 1, 0},
                     {0.25f, {0, 0, 0}, 1, 1},
                     {1.5f, {0, -20, 0}, 1, 1},
                     {1.85f, {0, -60, 0}, 1, 0}};
    anim.AddState("TextFadeMoveDownLong", fadeDown);
    anim.SetExit("TextFadeMoveDownLong", "Idle");
    toast.SetActive(false);
    board.trashToastTextObject = &toast;
    board.trashToastAnim = &anim;
}

}  // namespace

// Serves as the coin factory that BuildCoinLayer stores in coinTemplate. The picture is no raycast
// target, so a coin in flight does not catch touches meant for what lies below.
Object& MakeCoin(Object& parent) {
    Object& coin = CreateUiObject(parent, "coin", {0, 0}, {84, 84});
    AddImage(coin, "ui/coin", {84, 84}).raycastTarget = false;
    coin.AddComponent<AudioSource>();
    return coin;
}

// The puff: a ring of soft bubbles in the cleared monster's colour that swells and fades.
Object& MakePuff(const Widgets& ui, Object& parent) {
    Object& puff = CreateUiObject(parent, "poof", {0, 0}, {215, 215});
    CanvasGroup& group = AddCanvasGroup(puff);
    group.blocksRaycasts = false;
    std::vector<Ref<Image>> bubbles;
    const std::array<Vec2, 7> spots = {Vec2{0, 0},    Vec2{-62, 30}, Vec2{58, 38},  Vec2{-40, -55},
                                       Vec2{48, -50}, Vec2{0, 70},   Vec2{-80, -10}};
    for (size_t i = 0; i < spots.size(); ++i) {
        const float size = i == 0 ? 150.0f : 80.0f;
        Image& bubble =
            ui.Picture(puff, "bubble" + std::to_string(i), "ui/button_round", spots[i], {size, size});
        bubble.color = Color::White().WithAlpha(0.85f);
        bubbles.push_back(&bubble);
    }
    puff.AddComponent<AudioSource>();
    // The colour is looked up when the animation asks for it, not when the puff is built; without
    // a ColorManager it falls back to white.
    puff.AddComponent<PoofAnimation>("sounds/merge", std::move(bubbles), [](int32_t value) {
        const ColorManager* colors = ColorManager::instance();
        return colors != nullptr ? colors->GetMonsterColor(value) : Color::White();
    });
    puff.localScale = Vec3(0.4f, 0.4f, 0.4f);
    // The tweens start as soon as the puff is made, so make one only at the moment it should be
    // seen. It grows from 0.4 to 1.25 in 0.45 s, and the fade ends just after, at 0.48 s.
    TweenScale(puff, 1.25f, 0.45f).SetEase(Ease::OutCubic);
    // The tween callbacks hold a Ref instead of a plain reference, so a step that comes after the
    // group is gone reads 0 and writes nothing.
    Ref<CanvasGroup> fade(&group);
    TweenFloat(
        puff, [fade] { return fade ? fade->alpha : 0.0f; },
        [fade](float a) {
            if (CanvasGroup* g = fade.get())
                g->alpha = a;
        },
        0.0f, 0.48f);
    return puff;
}

void BuildPowerUps(const Widgets& ui, Object& canvas, Board& board) {
    // The sprite names come first because the buttons below read them through pointers while they
    // are built.
    board.lockedHint = "ui/icon_lock";
    board.DefaultTrashSprite = "ui/icon_trash";
    board.DefaultShuffleSprite = "ui/icon_shuffle";
    board.DefaultBrickBreakSprite = "ui/icon_brick_break";
    board.DeafultSkipSprite = "ui/icon_skip";

    Object& row = CreateUiObject(canvas, "powerUps", {0, kPowerUpRowY}, {1000, 240});
    // Centres four slots on the row: 0 to 3 give -375, -125, 125 and 375. The 220-wide plates then
    // stand 30 apart.
    auto buttonX = [](int slot) { return (static_cast<float>(slot) - 1.5f) * kPowerUpSpacing; };
    const std::array<PowerUpLook, 4> looks = {
        PowerUpLook{"trashButton", &board.DefaultTrashSprite, board.TrashCoins, &Board::ShowTrashPanel},
        PowerUpLook{"shuffleButton", &board.DefaultShuffleSprite, board.ShuffleCoins, &Board::Shuffle},
        PowerUpLook{"brickBreakButton", &board.DefaultBrickBreakSprite, board.BricksBreakCoins,
                    &Board::DestroyBrick},
        PowerUpLook{"skipButton", &board.DeafultSkipSprite, board.SkipLevelCoins,
                    &Board::SkipLevelConfirmation}};
    // Paired with looks by index, and the tutorials below name the same slots by number.
    // Reordering the buttons means changing all three.
    const std::array<Ref<Object>*, 4> fields = {&board.trashButton, &board.shuffleButton,
                                                &board.brickBreakButton, &board.skipButton};
    for (size_t i = 0; i < looks.size(); ++i)
        PowerUpButton(ui, row, board, looks[i], buttonX(static_cast<int>(i)), *fields[i]);

    board.MainTutorial = &Tutorial(ui, canvas, "MainTutorial", game_texts::kTutorialMain, std::nullopt);
    board.TrashTutorial = &Tutorial(ui, canvas, "TrashTutorial", game_texts::kTutorialTrash, buttonX(0));
    board.ShuffleTutorial =
        &Tutorial(ui, canvas, "ShuffleTutorial", game_texts::kTutorialShuffle, buttonX(1));
    board.BrickBreakTutorial =
        &Tutorial(ui, canvas, "BrickBreakTutorial", game_texts::kTutorialBrickBreak, buttonX(2));
    BuildToast(ui, canvas, board);

    // Comes last so that the coins fly over the row, the tutorials and the toast. The board is
    // passed twice because it holds both sets of fields.
    BuildCoinLayer(ui, canvas, board, board);
}

// Call it after BuildPowerUps: the row is found as the trash button's parent, and with empty refs
// nothing happens. The row is only hidden, so the board's button refs stay valid, while the
// tutorials are destroyed.
void LeavePowerUpsOut(Board& board) {
    if (Object* button = board.trashButton.get()) {
        if (Object* row = button->parent())
            row->SetActive(false);
    }
    for (Ref<Object>* tutorial :
         {&board.MainTutorial, &board.TrashTutorial, &board.ShuffleTutorial, &board.BrickBreakTutorial}) {
        if (Object* t = tutorial->get())
            board.engine().Destroy(*t);
        // Clears the ref as well, so the board is left with no tutorial to show.
        tutorial->Reset();
    }
}

void BuildCoinLayer(const Widgets& ui, Object& canvas, CoinSceneFields& coins, PlaySceneFields& play) {
    coins.coinContainer = &CreateUiObject(canvas, "coinContainer", {0, 0}, {1080, 1920});
    coins.coinTemplate = MakeCoin;
    coins.maxCoins = kFlyingCoins;
    coins.minAnimationDuration = 0.55f;
    coins.maxAnimationDuration = 0.95f;
    // The widgets are captured by value because this factory is kept and called after the function
    // has returned. The explicit return type matters too: without it the lambda would return an
    // Object by value instead of the new puff itself.
    play.poofAnimationObject = [ui](Object& parent) -> Object& { return MakePuff(ui, parent); };
}

}  // namespace qb::game_scene
