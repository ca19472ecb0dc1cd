// The "Game" scene's pause menu, its level-end panels and the power-up placeholders.
#include <string>

#include "board/board.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "scenes/game_scene_parts.h"
#include "scenes/scene_look.h"

namespace qb::game_scene {

namespace {

constexpr Color kGreen = Color::Hex(0x5BD86A);
constexpr Color kSky = Color::Hex(0x5BBDF2);

// A full-screen panel, hidden: a dim layer that takes every touch (so nothing under it moves),
// with the framed card on it.
Object& ModalPanel(Object& canvas, std::string name, std::string title) {
    Object& panel = CreateUiObject(canvas, std::move(name), {0, 0}, {1080, 1920});
    AddRoundedPanel(panel, look::kDim, 0);
    look::Picture(panel, "frame", "ui/panel_frame", {0, 0}, {760, 950});
    look::Label(panel, "title", std::move(title), 92, {0, 330}, {640, 120}, look::kGold, 7);
    panel.SetActive(false);
    return panel;
}

Object& Placeholder(Object& parent, std::string name) {
    Object& object = CreateUiObject(parent, std::move(name), {0, 0}, {1080, 1920});
    object.SetActive(false);
    return object;
}

// A button that calls the board of the scene it belongs to, if that board still lives.
std::function<void()> OnBoard(Board& board, void (Board::*action)()) {
    Ref<Board> target(&board);
    return [target, action] {
        if (Board* b = target.get())
            (b->*action)();
    };
}

}  // namespace

void BuildPlaceholders(Object& canvas, Board& board) {
    Object& powerUps = CreateUiObject(canvas, "powerUps", {0, -810}, {1000, 180});
    board.trashButton = &Placeholder(powerUps, "trashButton");
    board.shuffleButton = &Placeholder(powerUps, "shuffleButton");
    board.brickBreakButton = &Placeholder(powerUps, "brickBreakButton");
    board.skipButton = &Placeholder(powerUps, "skipButton");
    board.lockedHint = "ui/icon_lock";
    board.DefaultTrashSprite = "ui/icon_trash";
    board.DefaultShuffleSprite = "ui/icon_shuffle";
    board.DefaultBrickBreakSprite = "ui/icon_brick_break";
    board.DeafultSkipSprite = "ui/icon_skip";

    board.coinContainer = &CreateUiObject(canvas, "coinContainer", {0, 0}, {1080, 1920});
    board.shopPanel = &Placeholder(canvas, "shopPanel");
    board.congratsPanel = &Placeholder(canvas, "congratsPanel");
    board.skipConfirmationPanel = &Placeholder(canvas, "skipConfirmationPanel");
    Object& trash = Placeholder(canvas, "trashPanel");
    board.trashPanel = &trash;
    for (size_t i = 0; i < board.trashPanelMonsterButtons.size(); ++i)
        board.trashPanelMonsterButtons[i] =
            &Placeholder(trash, "trashPanelMonsterButtons" + std::to_string(i));
    board.trashToastTextObject = &Placeholder(canvas, "trashToastTextObject");
    board.MainTutorial = &Placeholder(canvas, "MainTutorial");
    board.TrashTutorial = &Placeholder(canvas, "TrashTutorial");
    board.ShuffleTutorial = &Placeholder(canvas, "ShuffleTutorial");
    board.BrickBreakTutorial = &Placeholder(canvas, "BrickBreakTutorial");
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
    Object& level = ModalPanel(canvas, "levelPanel", "Well done!");
    board.levelPanel = &level;
    board.LevelText = &look::Label(level, "LevelText", "Level 1", 70, {0, 200}, {600, 90}, look::kNight, 0);
    const std::array<Ref<Image>*, 3> stars = {&board.LevelUpStarOne, &board.LevelUpStarTwo,
                                              &board.LevelUpStarThree};
    const std::array<std::string, 3> starNames = {"LevelUpStarOne", "LevelUpStarTwo", "LevelUpStarThree"};
    for (size_t i = 0; i < stars.size(); ++i) {
        const float x = (static_cast<float>(i) - 1) * 170;
        const float y = i == 1 ? 60 : 30;
        *stars[i] = &look::Picture(level, starNames[i], "ui/star_empty", {x, y}, {150, 150});
    }
    look::Picture(level, "coinIcon", "ui/coin", {-70, -100}, {90, 90});
    board.LevelCoinText =
        &look::Label(level, "LevelCoinText", "0", 60, {50, -100}, {220, 80}, look::kNight, 0);
    look::PillButton(level, "nextButton", "Next", {0, -280}, {440, 150}, kGreen,
                     OnBoard(board, &Board::LoadNextLevel));
    board.levelUpAdButton = &Placeholder(level, "levelUpAdButton");

    Object& over = ModalPanel(canvas, "gameOverPanel", "No moves!");
    board.gameOverPanel = &over;
    board.GameOverLevelText =
        &look::Label(over, "GameOverLevelText", "Level 1", 70, {0, 180}, {600, 90}, look::kNight, 0);
    look::Picture(over, "coinIcon", "ui/coin", {-70, 20}, {90, 90});
    board.GameOverCoinText =
        &look::Label(over, "GameOverCoinText", "0", 60, {50, 20}, {220, 80}, look::kNight, 0);
    look::PillButton(over, "restartButton", "Try again", {0, -220}, {480, 150}, look::kPink,
                     OnBoard(board, &Board::RestartGameOverPanel));
    board.gameOverAdButton = &Placeholder(over, "gameOverAdButton");
}

}  // namespace qb::game_scene
