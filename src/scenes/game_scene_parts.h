#pragma once
// The parts of the "Game" scene, each built by its own function (game_scene.cpp calls them
// in order). Positions are canvas units relative to the canvas centre (1080 x 1920, y up).

#include <functional>
#include <string>
#include <vector>

#include "board/board_scene_fields.h"
#include "platform/core/math.h"
#include "platform/ui/ui_widgets.h"

namespace qb {

class Engine;
class Board;
class Image;

namespace game_scene {

// The top HUD: pause button slot, level number, coins, the time bar with its three stars,
// and the goal indicators' row. Fills the HUD fields of `fields`.
void BuildHud(const Widgets& ui, Object& canvas, BoardSceneFields& fields);

// The board's tray, the cell container and the tile container on "NodeBoard", and the cell
// and tile templates. Returns the "NodeBoard" object (the
// Board is added by the caller, after this).
Object& BuildBoardView(const Widgets& ui, Object& canvas, PlaySceneFields& fields);

// The four power-up buttons below the board with their price tags, the four tutorials, the
// trash toast, the layer the flying coins cross the screen on with the coin template, and the
// puff template of a cleared tile.
void BuildPowerUps(const Widgets& ui, Object& canvas, Board& board);

// A play-test plays the level's own rules: the power-up row is hidden and the tutorials go.
void LeavePowerUpsOut(Board& board);

// The pause button and the pause menu (resume, home, map; in a play-test, back to the
// editor).
void BuildPauseMenu(const Widgets& ui, Object& canvas, Board& board);

// The level-complete and game-over panels with their video offers, and the message shown
// when there is no level to play. In a play-test the panels offer no videos: the won panel
// plays the test again or goes back to the editor, the lost one tries again or goes back.
void BuildLevelEndPanels(const Widgets& ui, Object& canvas, Board& board);

// The trash choice, the skip confirmation, the coin shop and the congratulations.
void BuildPowerUpPanels(const Widgets& ui, Object& canvas, Board& board);

// --- shared by the builders (and by the other play scenes) ---

// What every play scene starts with, in this order: the event system with its click sound,
// the long-lived holder, sound and vibration on when a run starts here before any settings
// screen, the picture sets, and the canvas with its full-screen background.
// Returns the canvas.
Object& BuildPlayScaffold(Engine& engine, std::string background);

// Escape on `on`: closes the pause menu or the shop when one is open, else goes home; and the
// game music, switched from the pause menu's music switch.
// Escape closes the panel shown on top the way its own button does (the pause menu, the shop,
// the congratulations, a power-up's panel); with none of them shown it goes home.
struct BackActions {
    struct Closable {
        Ref<Object> panel;
        std::function<void()> close;
    };
    std::vector<Closable> panels;
    std::function<void()> home;
    Ref<Object> menuPanel;  // the pause menu, whose music switch drives the scene's music
};
void AddBackKeyAndMusic(Engine& engine, Object& on, const BackActions& back);
// The picture sets of the tiles, goals and trash buttons, and the stars.
void BuildStyleHolders(Engine& engine);
// A flying coin (a picture and its own sound source) and the puff over a removed tile.
Object& MakeCoin(Object& parent);
Object& MakePuff(const Widgets& ui, Object& parent);
// The pause button (top left) and the hidden pause menu: its title, the music, sound and
// vibration switches and the resume button; returns the menu, for the scene's other buttons
// (they go below y = -120).
Object& BuildPauseButtonAndMenu(const Widgets& ui, Object& canvas, std::function<void()> pause,
                                std::function<void()> unpause);
// The coin shop (the video offer, a gift, a close button) and the congratulations after the
// gift, hidden; the play scenes bind the buttons to their boards.
struct ShopActions {
    std::function<void()> gift, close, closeCongrats;
};
struct ShopPanels {
    Object& shopPanel;
    Object& congratsPanel;
};
ShopPanels BuildShopPanels(const Widgets& ui, Object& canvas, const ShopActions& actions);
// The coin counter (its coin is where flying coins land, its label shows the balance).
void BuildCoinCounter(const Widgets& ui, Object& hud, CoinSceneFields& fields, Vec2 position);
// A time bar ("progressBar": its frame and the fill image "bar_fill", filled from the left);
// returns the fill. The caller adds the bar's component to the fill's parent.
Image& BuildTimeBarFill(Object& hud, Vec2 position);
// The layer the flying coins cross the screen on, the coin template and pool, and the puff
// template of a removed tile.
void BuildCoinLayer(const Widgets& ui, Object& canvas, CoinSceneFields& coins, PlaySceneFields& play);
// A pill button with a play icon before its caption: a rewarded-video offer.
Object& VideoButton(const Widgets& ui, Object& parent, std::string name, UiString caption, Vec2 position,
                    Vec2 size, Color tint, std::function<void()> onClick);

// A button action that calls the board of the scene it belongs to, if that board still lives.
std::function<void()> OnBoard(Board& board, void (Board::*action)());

}  // namespace game_scene
}  // namespace qb
