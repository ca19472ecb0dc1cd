// The "RushMode" scene's panels: the pause button and menu, the shop with its gift and the
// congratulations, and the game-over panel with the double-score offer and the best scores.
#include <string>

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "rush/rush_board.h"
#include "scenes/game_scene_parts.h"
#include "scenes/rush_scene_parts.h"
#include "scenes/rush_texts.h"
#include "shell/localized_text.h"

namespace qb::rush_scene {

namespace {

namespace texts = rush_texts;

void BuildPauseMenu(const Widgets& ui, Object& canvas, RushBoard& board) {
    const Palette& p = ui.palette();
    // The shared builder makes the pause button and the menu with its resume action; the way home
    // is added here, onto the panel it returns.
    Object& menu = game_scene::BuildPauseButtonAndMenu(ui, canvas, OnRushBoard(board, &RushBoard::PauseMenu),
                                                       OnRushBoard(board, &RushBoard::UnpauseGame));
    ui.RoundButton(menu, "homeButton", "ui/icon_home", {0, -210}, 180, p.accent,
                   OnRushBoard(board, &RushBoard::GoHome));
    ui.Caption(menu, "homeCaption", texts::kHome, 44, {0, -340}, {220, 60}, p.onSurface);
    board.menuPanel = &menu;
}

// The player's best rush scores under their title; one line each, filled by the board.
void BuildTopScores(const Widgets& ui, Object& panel, RushBoard& board, float top) {
    const Palette& p = ui.palette();
    // `top` is the block's centre, where the title sits, and the rows hang below it: with 240, the
    // first is at 240 - 60 = 180 in the panel, the second at 130. Rows are 50 tall, so a sixth
    // would end at -95, while a seventh would reach -145, into the double-score button whose upper
    // edge is at -190 + 75 = -115.
    Object& block = CreateUiObject(panel, "gameOverTopScores", {0, top}, {600, 320});
    ui.Caption(block, "topScoresTitle", texts::kTopScores, 48, {0, 0}, {600, 60}, p.onSurface);
    for (size_t i = 0; i < board.gameOverTopScoreTexts.size(); ++i) {
        const float y = -60.0f - 50.0f * static_cast<float>(i);
        board.gameOverTopScoreTexts[i] =
            &ui.Caption(block, "topScore" + std::to_string(i + 1), "", 40, {0, y}, {600, 50}, p.onSurface);
    }
    board.gameOverTopScores = &block;
}

void BuildGameOverPanel(const Widgets& ui, Object& canvas, RushBoard& board) {
    const Palette& p = ui.palette();
    Object& panel = ui.ModalPanel(canvas, "gameOverPanel", texts::kGameOverTitle, {760, 1500}).panel;
    board.gameOverPanel = &panel;
    // The board gets the heads of its score lines in the current language through this function,
    // so the two texts below start as plain strings without a key.
    board.translate = Translated;
    board.gameOverScoreText =
        &ui.Caption(panel, "gameOverScoreText", "SCORE:0", 80, {0, 440}, {640, 100}, p.onSurface);
    board.gameOverHighScoreText =
        &ui.Caption(panel, "gameOverHighScoreText", "BEST:0", 60, {0, 330}, {640, 80}, p.onSurface);
    BuildTopScores(ui, panel, board, 240);
    board.gameOverAdButton =
        &game_scene::VideoButton(ui, panel, "gameOverAdButton", texts::kDoubleScore, {0, -190}, {520, 150},
                                 p.informative, OnRushBoard(board, &RushBoard::ShowDoubleScoreRewarded));
    ui.PillButton(panel, "playAgainButton", texts::kPlayAgain, {0, -370}, {520, 150}, p.positive,
                  OnRushBoard(board, &RushBoard::ContinueOnGameOver));
    ui.RoundButton(panel, "gameOverHomeButton", "ui/icon_home", {0, -550}, 150, p.accent,
                   OnRushBoard(board, &RushBoard::GoHome));
}

}  // namespace

// Must run before BuildRushModeScene sets up the back key, which reads the menu, shop and
// congratulations panels stored on the board here.
void BuildPanels(const Widgets& ui, Object& canvas, RushBoard& board) {
    BuildPauseMenu(ui, canvas, board);
    // The three actions go by position and share one type, so a swap would still compile: the
    // gift, closing the shop, closing the congratulations.
    const game_scene::ShopPanels shop = game_scene::BuildShopPanels(
        ui, canvas,
        {OnRushBoard(board, &RushBoard::HundredCoinsReward), OnRushBoard(board, &RushBoard::HideShopDialog),
         OnRushBoard(board, &RushBoard::CloseCongrats)});
    board.shopPanel = &shop.shopPanel;
    board.congratsPanel = &shop.congratsPanel;
    BuildGameOverPanel(ui, canvas, board);
}

}  // namespace qb::rush_scene
