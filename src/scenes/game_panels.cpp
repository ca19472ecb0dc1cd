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
#include "scenes/scene_look.h"

#include "services/ads/shop_script.h"

namespace qb::game_scene {

namespace {

constexpr Color kGreen = Color::Hex(0x5BD86A);
constexpr Color kSky = Color::Hex(0x5BBDF2);

// A line of plain text on a panel's cream card.
Text& CardText(Object& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box) {
    Text& label = look::Label(parent, std::move(name), std::move(text), size, position, box, look::kNight, 0);
    label.wrap = true;
    return label;
}

// A coin and an amount side by side, centred on `position`.
Text& CoinAmount(Object& parent, std::string name, std::string amount, Vec2 position, float size = 90) {
    look::Picture(parent, name + "Coin", "ui/coin", {position.x - size * 0.9f, position.y}, {size, size});
    return look::Label(parent, std::move(name), std::move(amount), size * 0.7f,
                       {position.x + size * 0.55f, position.y}, {size * 3, size}, look::kNight, 0);
}

// A pill button with a play icon before its caption: a rewarded-video offer.
Object& VideoButton(Object& parent, std::string name, std::string caption, Vec2 position, Vec2 size,
                    Color tint, std::function<void()> onClick) {
    Object& button = look::PillButton(parent, std::move(name), "", position, size, tint, std::move(onClick));
    look::Picture(button, "playIcon", "ui/icon_play", {-size.x * 0.32f, 4}, {size.y * 0.62f, size.y * 0.62f});
    look::Label(button, "offer", std::move(caption), size.y * 0.38f, {size.x * 0.08f, 4},
                {size.x * 0.62f, size.y * 0.6f});
    return button;
}

}  // namespace

Object& ModalPanel(Object& canvas, std::string name, std::string title, Vec2 frameSize) {
    Object& panel = CreateUiObject(canvas, std::move(name), {0, 0}, {1080, 1920});
    AddRoundedPanel(panel, look::kDim, 0);
    // Taller cards stretch the frame; its border and studs keep their look.
    look::Picture(panel, "frame", "ui/panel_frame", {0, 0}, frameSize).preserveAspect = false;
    const float titleSize = title.size() > 12 ? 72.0f : 92.0f;
    look::Label(panel, "title", std::move(title), titleSize, {0, frameSize.y / 2 - 145},
                {frameSize.x - 120, 120}, look::kGold, 7);
    panel.SetActive(false);
    return panel;
}

std::function<void()> OnBoard(Board& board, void (Board::*action)()) {
    Ref<Board> target(&board);
    return [target, action] {
        if (Board* b = target.get())
            (b->*action)();
    };
}

void BuildPauseMenu(Object& canvas, Board& board) {
    look::RoundButton(canvas, "pauseButton", "ui/icon_pause", {-420, 830}, 150, look::kGold,
                      OnBoard(board, &Board::PauseMenu));

    Object& menu = ModalPanel(canvas, "menuPanel", "Paused");
    look::PillButton(menu, "resumeButton", "Resume", {0, 90}, {480, 160}, kGreen,
                     OnBoard(board, &Board::UnpauseGame));
    look::RoundButton(menu, "homeButton", "ui/icon_home", {-130, -170}, 180, look::kGold,
                      OnBoard(board, &Board::Gohome));
    look::RoundButton(menu, "mapButton", "ui/icon_map", {130, -170}, 180, kSky,
                      OnBoard(board, &Board::LevelsScene));
    look::Label(menu, "homeCaption", "Home", 44, {-130, -300}, {220, 60}, look::kNight, 0);
    look::Label(menu, "mapCaption", "Map", 44, {130, -300}, {220, 60}, look::kNight, 0);
    board.menuPanel = &menu;
}

void BuildLevelEndPanels(Object& canvas, Board& board) {
    Object& level = ModalPanel(canvas, "levelPanel", "Well done!", {760, 1150});
    board.levelPanel = &level;
    board.LevelText = &look::Label(level, "LevelText", "Level 1", 70, {0, 300}, {600, 90}, look::kNight, 0);
    const std::array<Ref<Image>*, 3> stars = {&board.LevelUpStarOne, &board.LevelUpStarTwo,
                                              &board.LevelUpStarThree};
    const std::array<std::string, 3> starNames = {"LevelUpStarOne", "LevelUpStarTwo", "LevelUpStarThree"};
    for (size_t i = 0; i < stars.size(); ++i) {
        const float x = (static_cast<float>(i) - 1) * 175;
        const float y = i == 1 ? 150 : 120;
        const float size = i == 1 ? 175 : 150;
        *stars[i] = &look::Picture(level, starNames[i], "ui/star_empty", {x, y}, {size, size});
    }
    board.LevelCoinText = &CoinAmount(level, "LevelCoinText", "0", {-20, -5});
    board.levelUpAdButton = &VideoButton(level, "levelUpAdButton", "+100", {0, -150}, {480, 130}, kSky,
                                         OnBoard(board, &Board::ShowExtraCoinRewarded));
    look::PillButton(level, "nextButton", "Next", {0, -330}, {440, 150}, kGreen,
                     OnBoard(board, &Board::LoadNextLevel));

    Object& over = ModalPanel(canvas, "gameOverPanel", "No moves!", {760, 1050});
    board.gameOverPanel = &over;
    board.GameOverLevelText =
        &look::Label(over, "GameOverLevelText", "Level 1", 70, {0, 250}, {600, 90}, look::kNight, 0);
    board.GameOverCoinText = &CoinAmount(over, "GameOverCoinText", "0", {-20, 120});
    CardText(over, "continueHint", "Watch a video to pass this level", 40, {0, 10}, {600, 60});
    board.gameOverAdButton = &VideoButton(over, "gameOverAdButton", "Continue", {0, -90}, {520, 140},
                                          look::kGold, OnBoard(board, &Board::ShowExtraChanceRewarded));
    look::PillButton(over, "restartButton", "Try again", {0, -280}, {480, 150}, look::kPink,
                     OnBoard(board, &Board::RestartGameOverPanel));

    // The board writes the whole message (every level done, or a broken level).
    Object& message = ModalPanel(canvas, "levelMessagePanel", "", {760, 950});
    board.levelMessagePanel = &message;
    look::Picture(message, "messageStar", "ui/star_filled", {0, 250}, {170, 170});
    board.levelMessageText = &CardText(message, "levelMessageText", "", 50, {0, 40}, {620, 230});
    look::RoundButton(message, "messageHomeButton", "ui/icon_home", {-130, -220}, 170, look::kGold,
                      OnBoard(board, &Board::Gohome));
    look::RoundButton(message, "messageMapButton", "ui/icon_map", {130, -220}, 170, kSky,
                      OnBoard(board, &Board::LevelsScene));
    look::Label(message, "messageHomeCaption", "Home", 44, {-130, -340}, {220, 60}, look::kNight, 0);
    look::Label(message, "messageMapCaption", "Map", 44, {130, -340}, {220, 60}, look::kNight, 0);
}

void BuildPowerUpPanels(Object& canvas, Board& board) {
    // Trash: up to four kinds of monster to take off the board.
    Object& trash = ModalPanel(canvas, "trashPanel", "Trash", {760, 1050});
    board.trashPanel = &trash;
    CardText(trash, "trashHint", "Tap a monster to remove all of its kind", 42, {0, 250}, {600, 110});
    for (size_t i = 0; i < board.trashPanelMonsterButtons.size(); ++i) {
        const float x = i % 2 == 0 ? -130 : 130;
        const float y = i < 2 ? 90 : -160;
        Object& choice =
            CreateUiObject(trash, "trashPanelMonsterButtons" + std::to_string(i), {x, y}, {230, 230});
        AddImage(choice, "trash/round_2", {230, 230});
        Ref<Board> target(&board);
        const auto position = static_cast<int32_t>(i);
        AddButton(choice, [target, position] {
            if (Board* b = target.get())
                b->TrashMonsterButtonOnClick(position);
        });
        board.trashPanelMonsterButtons[i] = &choice;
    }
    CoinAmount(trash, "trashPrice", std::to_string(board.TrashCoins), {-10, -330}, 70);
    look::RoundButton(trash, "trashCloseButton", "ui/icon_close", {300, 450}, 120, look::kPink,
                      OnBoard(board, &Board::HideTrashPanel));

    Object& skip = ModalPanel(canvas, "skipConfirmationPanel", "Skip level?");
    board.skipConfirmationPanel = &skip;
    look::Picture(skip, "skipIcon", "ui/icon_skip", {0, 150}, {170, 170});
    CardText(skip, "skipHint", "Pass this level with three stars for", 42, {0, 10}, {600, 110});
    CoinAmount(skip, "skipPrice", std::to_string(board.SkipLevelCoins), {-10, -80}, 80);
    look::PillButton(skip, "skipYesButton", "Skip", {-140, -250}, {250, 140}, kGreen,
                     OnBoard(board, &Board::SkipLevel));
    look::PillButton(skip, "skipNoButton", "No", {140, -250}, {250, 140}, look::kPink,
                     OnBoard(board, &Board::HideSkipLevelConfirmationPanel));

    Object& shop = ModalPanel(canvas, "shopPanel", "Coin shop", {760, 1050});
    board.shopPanel = &shop;
    look::Picture(shop, "shopCoins", "ui/coin", {0, 230}, {170, 170});
    CardText(shop, "shopHint", "Not enough coins? Watch a short video for free coins!", 42, {0, 70},
             {600, 130});
    ShopScript& script = shop.AddComponent<ShopScript>();
    Ref<ShopScript> shopScript(&script);
    std::function<void()> watch = [shopScript] {
        if (ShopScript* s = shopScript.get())
            s->WatchHundredCoinsAd();
    };
    VideoButton(shop, "shopVideoButton", "+299", {0, -80}, {480, 140}, kSky, std::move(watch));
    Object& gift = look::PillButton(shop, "shopGiftButton", "Gift +100", {0, -250}, {480, 140}, kGreen, {});
    Ref<Board> giver(&board);
    Ref<Object> giftButton(&gift);
    gift.GetComponent<Button>()->AddListener([giver, giftButton] {
        if (Object* g = giftButton.get())
            g->SetActive(false);  // one gift per visit
        if (Board* b = giver.get())
            b->HundredCoinsReward();
    });
    look::RoundButton(shop, "shopCloseButton", "ui/icon_close", {300, 450}, 120, look::kPink,
                      OnBoard(board, &Board::HideShopDialog));

    Object& congrats = ModalPanel(canvas, "congratsPanel", "Congratulations!");
    board.congratsPanel = &congrats;
    look::Picture(congrats, "congratsCoin", "ui/coin", {0, 130}, {220, 220});
    look::Label(congrats, "congratsAmount", "+100 coins", 72, {0, -60}, {600, 100}, look::kNight, 0);
    look::PillButton(congrats, "congratsOkButton", "OK", {0, -250}, {400, 150}, kGreen,
                     OnBoard(board, &Board::CloseCongrats));
}

}  // namespace qb::game_scene
