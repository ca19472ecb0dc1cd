// The "Game" scene's panels: the pause menu, the level-end panels with their video offers, the
// no-level message, and the power-ups' panels (trash, skip, shop, congratulations).
#include <string>

#include "board/board.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "scenes/game_scene_parts.h"
#include "scenes/game_texts.h"
#include "scenes/home_parts.h"

#include "services/ads/shop_script.h"
#include "shell/localized_text.h"
#include "shell/settings_menu.h"

namespace qb::game_scene {

namespace {

namespace texts = game_texts;

// A coin and an amount side by side, centred on `position`.
Text& CoinAmount(const Widgets& ui, Object& parent, std::string name, std::string amount, Vec2 position,
                 float size = 90) {
    // The coin comes first because the next call moves `name` away. With size 90 at x = -20, the
    // coin is centred at -101 and the text at 29.5, in a box 270 wide.
    ui.Picture(parent, name + "Coin", "ui/coin", {position.x - size * 0.9f, position.y}, {size, size});
    return ui.Caption(parent, std::move(name), std::move(amount), size * 0.7f,
                      {position.x + size * 0.55f, position.y}, {size * 3, size}, ui.palette().onSurface);
}

// The captions under a pair of round buttons (home and map).
void ButtonCaptions(const Widgets& ui, Object& panel, std::string homeName, std::string mapName, float y) {
    // The x of 130 either side has to match the buttons above. In the pause menu these are 180
    // tall at -210, so they end at -300, and captions 60 tall at -340 start at -310.
    const Color ink = ui.palette().onSurface;
    ui.Caption(panel, std::move(homeName), texts::kHome, 44, {-130, y}, {220, 60}, ink);
    ui.Caption(panel, std::move(mapName), texts::kMap, 44, {130, y}, {220, 60}, ink);
}

}  // namespace

// The pill gets an empty label; the icon and the caption are laid over it as children, in
// proportion to `size`. At 480 x 130 the icon ends near -113 and the caption box starts near -110.
// The two stay apart only while the width is roughly 3.4 times the height or more.
Object& VideoButton(const Widgets& ui, Object& parent, std::string name, UiString caption, Vec2 position,
                    Vec2 size, Color tint, std::function<void()> onClick) {
    Object& button = ui.PillButton(parent, std::move(name), "", position, size, tint, std::move(onClick));
    ui.Picture(button, "playIcon", "ui/icon_play", {-size.x * 0.32f, 4}, {size.y * 0.62f, size.y * 0.62f});
    ui.Caption(button, "offer", std::move(caption), size.y * 0.38f, {size.x * 0.08f, 4},
               {size.x * 0.62f, size.y * 0.6f}, ui.palette().onPlate, 5);
    return button;
}

// Takes plain callbacks instead of a board, so it depends on no board type. The space below the
// resume button, which ends at y = -40, is left for the caller to fill through the returned panel.
Object& BuildPauseButtonAndMenu(const Widgets& ui, Object& canvas, std::function<void()> pause,
                                std::function<void()> unpause) {
    const Palette& p = ui.palette();
    // A child of the canvas, not of the menu, so it does not depend on the menu being shown.
    ui.RoundButton(canvas, "pauseButton", "ui/icon_pause", {-420, 830}, 150, p.accent, std::move(pause));
    Object& menu = ui.ModalPanel(canvas, "menuPanel", texts::kPauseTitle, {760, 1050}).panel;
    // The output switches, as in the home screen's settings menu.
    PauseMenu& switches = menu.AddComponent<PauseMenu>();
    switches.menuPanel = &menu;
    home_scene::BuildSwitchRow(ui, menu, switches, {texts::kMusic, texts::kSound, texts::kVibration}, 270,
                               130, 200);
    ui.PillButton(menu, "resumeButton", texts::kResume, {0, 40}, {480, 160}, p.positive, std::move(unpause));
    return menu;
}

// Wraps a board method without arguments as a button action. The closure holds a Ref and looks the
// board up on each press, so a press after the board is gone does nothing.
std::function<void()> OnBoard(Board& board, void (Board::*action)()) {
    Ref<Board> target(&board);
    return [target, action] {
        if (Board* b = target.get())
            (b->*action)();
    };
}

// The board's level must be set before this runs: whether it is a play-test is asked once, here,
// and decides which buttons exist.
void BuildPauseMenu(const Widgets& ui, Object& canvas, Board& board) {
    const Palette& p = ui.palette();
    Object& menu = BuildPauseButtonAndMenu(ui, canvas, OnBoard(board, &Board::PauseMenu),
                                           OnBoard(board, &Board::UnpauseGame));
    board.menuPanel = &menu;
    // A play-test goes back to the editor, not home or to a map.
    if (board.level().TestRun()) {
        ui.PillButton(menu, "menuEditorButton", texts::kPlayTestEditor, {0, -210}, {480, 150}, p.informative,
                      OnBoard(board, &Board::LeavePlayTest));
        return;
    }
    ui.RoundButton(menu, "homeButton", "ui/icon_home", {-130, -210}, 180, p.accent,
                   OnBoard(board, &Board::Gohome));
    ui.RoundButton(menu, "mapButton", "ui/icon_map", {130, -210}, 180, p.informative,
                   OnBoard(board, &Board::LevelsScene));
    ButtonCaptions(ui, menu, "homeCaption", "mapCaption", -340);
}

// Fills the board's fields for the won, lost and message panels. In a play-test, levelUpAdButton
// and gameOverAdButton are not assigned, so code that uses them has to allow for that.
void BuildLevelEndPanels(const Widgets& ui, Object& canvas, Board& board) {
    const Palette& p = ui.palette();
    Object& level = ui.ModalPanel(canvas, "levelPanel", texts::kLevelWonTitle, {760, 1150}).panel;
    board.levelPanel = &level;
    board.levelWord = Translated(texts::kLevelWord);
    board.LevelText = &ui.Caption(level, "LevelText", "Level 1", 70, {0, 300}, {600, 90}, p.onSurface);
    // Pointers to the board's own fields, so that the loop can assign each one. The names below
    // must keep the same order.
    const std::array<Ref<Image>*, 3> stars = {&board.LevelUpStarOne, &board.LevelUpStarTwo,
                                              &board.LevelUpStarThree};
    const std::array<std::string, 3> starNames = {"LevelUpStarOne", "LevelUpStarTwo", "LevelUpStarThree"};
    for (size_t i = 0; i < stars.size(); ++i) {
        // The cast comes before the subtraction because `i` is unsigned and 0 - 1 would wrap
        // round. The results are -175, 0 and 175, with the middle star larger and 30 units higher.
        const float x = (static_cast<float>(i) - 1) * 175;
        const float y = i == 1 ? 150 : 120;
        const float size = i == 1 ? 175 : 150;
        *stars[i] = &ui.Picture(level, starNames[i], "ui/star_empty", {x, y}, {size, size});
    }
    // Only the amount is kept, as CoinAmount returns the text and not the coin.
    board.LevelCoinText = &CoinAmount(ui, level, "LevelCoinText", "0", {-20, -5});
    // A play-test offers no videos and has no next level: it plays again or goes back.
    const bool playTest = board.level().TestRun();
    if (playTest) {
        // Replaying a won level runs the same board method as the restart button on the lost
        // panel.
        ui.PillButton(level, "replayButton", texts::kPlayTestReplay, {0, -150}, {480, 130}, p.informative,
                      OnBoard(board, &Board::RestartGameOverPanel));
        ui.PillButton(level, "wonEditorButton", texts::kPlayTestEditor, {0, -330}, {480, 150}, p.positive,
                      OnBoard(board, &Board::LeavePlayTest));
    } else {
        board.levelUpAdButton =
            &VideoButton(ui, level, "levelUpAdButton", texts::kLevelWonVideo, {0, -150}, {480, 130},
                         p.informative, OnBoard(board, &Board::ShowExtraCoinRewarded));
        ui.PillButton(level, "nextButton", texts::kNext, {0, -330}, {440, 150}, p.positive,
                      OnBoard(board, &Board::LoadNextLevel));
    }

    Object& over = ui.ModalPanel(canvas, "gameOverPanel", texts::kGameOverTitle, {760, 1050}).panel;
    board.gameOverPanel = &over;
    board.GameOverLevelText =
        &ui.Caption(over, "GameOverLevelText", "Level 1", 70, {0, 265}, {600, 90}, p.onSurface);
    board.GameOverCoinText = &CoinAmount(ui, over, "GameOverCoinText", "0", {-20, 150});
    // Only the hint and the middle button depend on the play-test. The restart button after this
    // branch is built in both cases.
    if (playTest) {
        ui.PillButton(over, "lostEditorButton", texts::kPlayTestEditor, {0, -100}, {520, 140}, p.informative,
                      OnBoard(board, &Board::LeavePlayTest));
    } else {
        ui.CardText(over, "continueHint", texts::kGameOverHint, 40, {0, 50}, {600, 60});
        board.gameOverAdButton =
            &VideoButton(ui, over, "gameOverAdButton", texts::kContinue, {0, -100}, {520, 140}, p.accent,
                         OnBoard(board, &Board::ShowExtraChanceRewarded));
    }
    ui.PillButton(over, "restartButton", texts::kTryAgain, {0, -280}, {480, 150}, p.negative,
                  OnBoard(board, &Board::RestartGameOverPanel));

    // The board writes the whole message (every level done, or a broken level).
    Object& message = ui.ModalPanel(canvas, "levelMessagePanel", "", {760, 950}).panel;
    board.levelMessagePanel = &message;
    ui.Picture(message, "messageStar", "ui/star_filled", {0, 250}, {170, 170});
    board.levelMessageText = &ui.CardText(message, "levelMessageText", "", 50, {0, 40}, {620, 230});
    ui.RoundButton(message, "messageHomeButton", "ui/icon_home", {-130, -220}, 170, p.accent,
                   OnBoard(board, &Board::Gohome));
    ui.RoundButton(message, "messageMapButton", "ui/icon_map", {130, -220}, 170, p.informative,
                   OnBoard(board, &Board::LevelsScene));
    ButtonCaptions(ui, message, "messageHomeCaption", "messageMapCaption", -340);
}

// Prices are turned into text while the panels are built, so TrashCoins and SkipLevelCoins must
// have their final values by then; a later change would not show.
void BuildPowerUpPanels(const Widgets& ui, Object& canvas, Board& board) {
    const Palette& p = ui.palette();
    // Trash: up to four kinds of monster to take off the board.
    Object& trash = ui.ModalPanel(canvas, "trashPanel", texts::kTrashTitle, {760, 1050}).panel;
    board.trashPanel = &trash;
    ui.CardText(trash, "trashHint", texts::kTrashHint, 42, {0, 250}, {600, 110});
    for (size_t i = 0; i < board.trashPanelMonsterButtons.size(); ++i) {
        // Two columns by two rows: 0 and 1 on top at y = 90, 2 and 3 below at -160. The layout
        // holds four at most, since index 4 would land exactly on index 2.
        const float x = i % 2 == 0 ? -130 : 130;
        const float y = i < 2 ? 90 : -160;
        Object& choice =
            CreateUiObject(trash, "trashPanelMonsterButtons" + std::to_string(i), {x, y}, {230, 230});
        AddImage(choice, "trash/round_2", {230, 230});
        // OnBoard only takes methods without arguments, so this closure is written out. It copies
        // the index, because the loop variable no longer exists when the button is pressed.
        Ref<Board> target(&board);
        const auto position = static_cast<int32_t>(i);
        AddButton(choice, [target, position] {
            if (Board* b = target.get())
                b->TrashMonsterButtonOnClick(position);
        });
        // The slot has to be the same index that the click passes on, so that the board can match
        // a press to its button.
        board.trashPanelMonsterButtons[i] = &choice;
    }
    CoinAmount(ui, trash, "trashPrice", std::to_string(board.TrashCoins), {-10, -330}, 70);
    // The button is 120 wide, so it reaches 360 and 510, just inside the card's half size of 380
    // by 525.
    ui.RoundButton(trash, "trashCloseButton", "ui/icon_close", {300, 450}, 120, p.negative,
                   OnBoard(board, &Board::HideTrashPanel));

    Object& skip = ui.ModalPanel(canvas, "skipConfirmationPanel", texts::kSkipTitle).panel;
    board.skipConfirmationPanel = &skip;
    ui.Picture(skip, "skipIcon", "ui/icon_skip", {0, 150}, {170, 170});
    ui.CardText(skip, "skipHint", texts::kSkipHint, 42, {0, 10}, {600, 110});
    CoinAmount(ui, skip, "skipPrice", std::to_string(board.SkipLevelCoins), {-10, -80}, 80);
    // Only this button skips the level; the other one just calls the method that hides the panel.
    ui.PillButton(skip, "skipYesButton", texts::kSkipYes, {-140, -250}, {250, 140}, p.positive,
                  OnBoard(board, &Board::SkipLevel));
    ui.PillButton(skip, "skipNoButton", texts::kSkipNo, {140, -250}, {250, 140}, p.negative,
                  OnBoard(board, &Board::HideSkipLevelConfirmationPanel));

    // The actions are matched by position: gift, close, then closing the congratulations. All
    // three have the same type, so swapping two would still compile.
    const ShopPanels shop =
        BuildShopPanels(ui, canvas,
                        {OnBoard(board, &Board::HundredCoinsReward), OnBoard(board, &Board::HideShopDialog),
                         OnBoard(board, &Board::CloseCongrats)});
    board.shopPanel = &shop.shopPanel;
    board.congratsPanel = &shop.congratsPanel;
}

// Knows nothing of the board: the gift and both ways of closing come in as callbacks, and the
// video goes through the ShopScript placed on the shop panel. Both panels are returned for the
// caller to store.
ShopPanels BuildShopPanels(const Widgets& ui, Object& canvas, const ShopActions& actions) {
    const Palette& p = ui.palette();
    Object& shop = ui.ModalPanel(canvas, "shopPanel", texts::kShopTitle, {760, 1050}).panel;
    ui.Picture(shop, "shopCoins", "ui/coin", {0, 230}, {170, 170});
    ui.CardText(shop, "shopHint", texts::kShopHint, 42, {0, 70}, {600, 130});
    ShopScript& script = shop.AddComponent<ShopScript>();
    Ref<ShopScript> shopScript(&script);
    // Holds a Ref for the same reason as OnBoard: the press comes long after this function has
    // returned, and the script may be gone by then.
    std::function<void()> watch = [shopScript] {
        if (ShopScript* s = shopScript.get())
            s->WatchHundredCoinsAd();
    };
    VideoButton(ui, shop, "shopVideoButton", texts::kShopVideo, {0, -80}, {480, 140}, p.informative,
                std::move(watch));
    // Made without an action, because the listener needs a reference to the button itself, which
    // exists only after this call.
    Object& gift =
        ui.PillButton(shop, "shopGiftButton", texts::kShopGift, {0, -250}, {480, 140}, p.positive, {});
    Ref<Object> giftButton(&gift);
    // Inside the listener `gift` is the callback, not the button of the same name outside; the
    // button is `giftButton`. The callback is copied, so the listener does not depend on `actions`
    // living on.
    gift.GetComponent<Button>()->AddListener([gift = actions.gift, giftButton] {
        if (Object* g = giftButton.get())
            g->SetActive(false);  // one gift per visit
        // Calling an empty std::function throws, so a caller that passes no gift action gets a
        // button that only hides itself.
        if (gift)
            gift();
    });
    ui.RoundButton(shop, "shopCloseButton", "ui/icon_close", {300, 450}, 120, p.negative, actions.close);

    Object& congrats = ui.ModalPanel(canvas, "congratsPanel", texts::kCongratsTitle).panel;
    ui.Picture(congrats, "congratsCoin", "ui/coin", {0, 130}, {220, 220});
    // The amount is a fixed text, not a number read from the reward, so changing how many coins
    // the gift gives means changing this text too.
    ui.Caption(congrats, "congratsAmount", texts::kCongratsAmount, 72, {0, -60}, {600, 100}, p.onSurface);
    ui.PillButton(congrats, "congratsOkButton", texts::kOk, {0, -250}, {400, 150}, p.positive,
                  actions.closeCongrats);
    return {shop, congrats};
}

}  // namespace qb::game_scene
