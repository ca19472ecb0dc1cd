// The "RushMode" scene: a rush game.
//
// Build order (components step in creation order every frame):
//   1. the event system, so each frame's button presses are known before the game steps;
//   2. the long-lived holder (counters, colours, the ad and review components) and the
//      picture sets;
//   3. the canvas, its background and the HUD (the timer bar before the board, which looks it
//      up when it is created);
//   4. the board ("NodeBoard"), which builds its cells at once;
//   5. the countdown digit over the board, the boosts, the flying coins' layer, the pause button and menu,
//   the shop and the
//      game-over panel;
//   6. the swipe recogniser TouchInputManagerRush: after the board, so in every frame the
//      board's step (settle, keys, timer) runs before the swipes.
#include "board/play/node_object.h"
#include "platform/core/engine.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builders.h"
#include "rush/rush_board.h"
#include "rush/touch_input_manager_rush.h"
#include "scenes/game_scene_parts.h"
#include "scenes/home_parts.h"
#include "scenes/rush_scene_parts.h"
#include "scenes/scene_look.h"
#include "scenes/scenes.h"
#include "services/analytics/analytics_startup.h"

namespace qb {

namespace {

// The board's cells and tiles as the "Game" scene builds them; the rush tiles always show the
// default monster set.
Object& BuildRushBoardView(const Widgets& ui, Object& parent, RushSceneFields& fields) {
    Object& view = game_scene::BuildBoardView(ui, parent, fields);
    fields.nodeTemplate = [tile = fields.nodeTemplate](Object& tileParent) -> Object& {
        Object& made = tile(tileParent);
        if (NodeObject* monster = made.GetComponent<NodeObject>())
            monster->followsMonsterTheme = false;
        return made;
    };
    return view;
}

}  // namespace

void BuildRushModeScene(Engine& engine) {
    Object& canvas = game_scene::BuildPlayScaffold(engine, "backgrounds/volcano");
    AddScreenViewLogger(engine, "Rush", "RushMode");
    const Widgets ui = SceneWidgets();

    RushSceneFields fields;
    fields.mergeSound = "sounds/merge";
    fields.coinSound = "sounds/coin";
    fields.gameOverSound = "sounds/game_over";
    Object& gamePanel = CreateUiObject(canvas, "gamePanel", {0, 0}, {1080, 1920});
    rush_scene::BuildHud(ui, gamePanel, fields);
    Object& boardObject = BuildRushBoardView(ui, gamePanel, fields);
    boardObject.AddComponent<AudioSource>();
    RushBoard& board = boardObject.AddComponent<RushBoard>(std::move(fields));

    rush_scene::BuildCountDown(ui, canvas, board);
    rush_scene::BuildBoosts(ui, canvas, board);
    game_scene::BuildCoinLayer(ui, canvas, board, board);
    rush_scene::BuildPanels(ui, canvas, board);
    using rush_scene::OnRushBoard;
    game_scene::AddBackKeyAndMusic(
        engine, engine.CreateObject("RushNavigation"),
        {.panels = {{board.congratsPanel, OnRushBoard(board, &RushBoard::CloseCongrats)},
                    {board.shopPanel, OnRushBoard(board, &RushBoard::HideShopDialog)},
                    {board.menuPanel, OnRushBoard(board, &RushBoard::UnpauseGame)}},
         .home = OnRushBoard(board, &RushBoard::GoHome),
         .menuPanel = board.menuPanel});
    engine.CreateObject("TouchInputManagerRush").AddComponent<TouchInputManagerRush>();
    home_scene::LocalizeKeyedLabels(engine);
}

}  // namespace qb
