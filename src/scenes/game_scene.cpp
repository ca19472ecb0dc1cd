// The "Game" scene: a classic level.
//
// Build order (components step in creation order every frame):
//   1. the event system, so each frame's button presses are known before the game steps;
//   2. the long-lived holder with StaticScriptInstanceManager, CoinManager, StarCountManager,
//      LevelsManager and ColorManager (a later copy destroys itself);
//   3. the picture sets (TileStyleHolder) and the stars (SpriteManager);
//   4. the canvas, its background and the HUD (the time bar before the board, which looks it
//      up when it is created);
//   5. the board ("NodeBoard"), which builds its cells and starts the level at once;
//   6. the power-up buttons, tutorials, toast and flying coins, the pause button and menu,
//      the power-ups' panels, the level-end panels and the no-level message;
//   7. GameButton, then the swipe recogniser TouchInputManager: after the board, so in every
//      frame the board's step (state loop, then keys) runs before the swipes.
#include <string>

#include "board/board.h"
#include "board/color_manager.h"
#include "board/game_button.h"
#include "board/play/tile_style_holder.h"
#include "board/rules/monster_values.h"
#include "board/sprite_manager.h"
#include "board/touch_input_manager.h"
#include "builder/hidden_entry.h"
#include "platform/core/engine.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"
#include "progress/prefs.h"
#include "progress/scene_names.h"
#include "progress/star_count_manager.h"
#include "progress/static_script_instance_manager.h"
#include "progress/unsaved_progress_notice.h"
#include "scenes/game_scene_parts.h"
#include "scenes/game_texts.h"
#include "scenes/home_parts.h"
#include "scenes/scene_look.h"
#include "scenes/scenes.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_startup.h"
#include "services/review/game_review_manager.h"
#include "shell/back_key.h"
#include "shell/click_sound.h"
#include "shell/settings_menu.h"
#include "shell/topmost_shown.h"
#include "themes/scenery_tint.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_manager.h"

namespace qb {

namespace {

// The sixteen value colours of the art guide, Monster1 (2) to Monster16 (65536).
constexpr std::array<unsigned, 16> kMonsterColors = {
    0xA5DC68, 0x5BBDF2, 0xFFE04A, 0xFF9845, 0xFF8CC8, 0xEF4D5A, 0xAE86F5, 0x22C7B0,
    0x4466EE, 0xD54BC6, 0xC98A4B, 0xE6F2FF, 0x6B3FD4, 0x27A85A, 0xC8234F, 0xF5B120};

}  // namespace

void BuildGameManagers(Engine& engine) {
    Object& holder = engine.CreateObject("GameManagers");
    holder.AddComponent<StaticScriptInstanceManager>();
    holder.AddComponent<CoinManager>();
    holder.AddComponent<StarCountManager>();
    holder.AddComponent<LevelsManager>();
    holder.AddComponent<UnsavedProgressNotice>();
    holder.AddComponent<ThemeManager>();
    ColorManager& colors = holder.AddComponent<ColorManager>();
    for (size_t i = 0; i < kMonsterColors.size(); ++i)
        colors.monsterColors[i] = Color::Hex(kMonsterColors[i]);
    // Made with the first screen of a run; a run that starts in this scene makes them here
    // (a later copy removes itself).
    holder.AddComponent<AdsManager>();
    holder.AddComponent<GameReviewManager>();
}

namespace {

std::string MonsterFile(int32_t index) {
    return index == kBrickStyleIndex ? "brick" : "monster_" + std::to_string(2 << index);
}

}  // namespace

void game_scene::AddBackKeyAndMusic(Engine& engine, Object& on, const BackActions& back) {
    const Engine* scene = &engine;
    on.AddComponent<BackKey>([back, scene] {
        std::vector<Object*> shown;
        for (const BackActions::Closable& entry : back.panels)
            shown.push_back(entry.panel.get());
        if (const Object* top = TopmostShown(*scene, shown)) {
            for (const BackActions::Closable& entry : back.panels)
                if (entry.panel.get() == top && entry.close)
                    return entry.close();
        }
        back.home();
    });
    Object& music = home_scene::BuildMusicPlayer(engine, "sounds/music_game", 0.8f);
    if (Object* menu = back.menuPanel.get()) {
        if (PauseMenu* switches = menu->GetComponent<PauseMenu>())
            switches->musicObject = &music;
    }
}

void game_scene::BuildStyleHolders(Engine& engine) {
    TileStyleHolder& styles = engine.CreateObject("TileStyleHolder").AddComponent<TileStyleHolder>();
    // Every theme's tile set, and the goal badges and trash discs of the theme being worn, so
    // a goal asks for the monster the board shows.
    const std::string worn(themes::MonsterSetFolder(Prefs().GetText(Constants::PREFS_CURRENT_THEME_MONSTER)));
    const std::string badges = worn == "default" ? "" : worn + "/";
    for (std::string_view key : themes::MonsterKeys()) {
        auto& set = styles.MonsterStylesFor(key);
        const std::string folder = "monsters/" + std::string(themes::MonsterSetFolder(key)) + "/";
        for (int32_t i = 0; i < TileStyleHolder::kStyleCount; ++i)
            set[static_cast<size_t>(i)].monsterSprite = folder + MonsterFile(i);
    }
    for (int32_t i = 0; i < TileStyleHolder::kStyleCount; ++i)
        styles.smallMonsterTiles[static_cast<size_t>(i)].monsterSprite =
            i == kBrickStyleIndex ? "goals/goal_special"
                                  : "goals/" + badges + "goal_" + std::to_string(2 << i);
    for (int32_t i = 0; i < TileStyleHolder::kCircleCount; ++i)
        styles.circleMonsterTiles[static_cast<size_t>(i)].monsterSprite =
            "trash/" + badges + "round_" + std::to_string(2 << i);

    SpriteManager& stars = engine.CreateObject("SpriteManager").AddComponent<SpriteManager>();
    stars.starFill = "ui/star_filled";
    stars.starEmpty = "ui/star_empty";
}

Object& game_scene::BuildPlayScaffold(Engine& engine, std::string background) {
    PlayClickSound(EnsureEventSystem(engine));
    BuildGameManagers(engine);
    // The sound and vibration switches, which the home screen's settings menu turns on at its
    // first start: a run that begins in a play scene would otherwise play silently.
    for (std::string_view key : {Constants::PREFS_SOUND_ON, Constants::PREFS_VIBRATE_ON}) {
        if (!Prefs().HasKey(key))
            Prefs().SetInt(key, 1);
    }
    BuildStyleHolders(engine);
    Object& canvas = CreateCanvas(engine, "Canvas");
    AddImage(canvas.CreateChild("background"), std::move(background), {1080, 1920},
             SceneryTint(SwitchOn(Constants::PREFS_DARK_MODE)))
        .raycastTarget = false;
    return canvas;
}

void BuildGameScene(Engine& engine) {
    // The tiles pick their pictures by the monster theme; the first screen that runs writes
    // the default theme, and on a first run that may be this one.
    if (!Prefs().HasKey(Constants::PREFS_CURRENT_THEME_MONSTER))
        Prefs().SetText(Constants::PREFS_CURRENT_THEME_MONSTER, Constants::PREFS_DEFAULT_THEME_MONSTERS);
    Object& canvas = game_scene::BuildPlayScaffold(engine, "backgrounds/beach");
    AddScreenViewLogger(engine, "Level", "Game");
    const Widgets ui = SceneWidgets();

    BoardSceneFields fields;
    fields.mergeSound = "sounds/merge";
    fields.coinSound = "sounds/coin";
    fields.flySound = "sounds/flight";
    fields.gameOverSound = "sounds/game_over";
    fields.levelUpSound = "sounds/level_up";
    // The play panel holds the HUD and the board; the shop hides it while it is open.
    Object& gamePanel = CreateUiObject(canvas, "gamePanel", {0, 0}, {1080, 1920});
    game_scene::BuildHud(ui, gamePanel, fields);
    Object& boardObject = game_scene::BuildBoardView(ui, gamePanel, fields);
    boardObject.AddComponent<AudioSource>();
    Board& board = boardObject.AddComponent<Board>(std::move(fields));
    // The board has taken the level editor's play-test, if one was handed over.
    const bool playTest = board.level().TestRun();
    if (playTest) {
        if (Object* caption = gamePanel.FindDescendant("levelCaption")) {
            if (Text* text = caption->GetComponent<Text>()) {
                text->text = game_texts::kPlayTestCaption.english;
                text->textKey = game_texts::kPlayTestCaption.key;
            }
        }
    }

    game_scene::BuildPowerUps(ui, canvas, board);
    if (playTest)
        game_scene::LeavePowerUpsOut(board);
    game_scene::BuildPauseMenu(ui, canvas, board);
    game_scene::BuildPowerUpPanels(ui, canvas, board);
    game_scene::BuildLevelEndPanels(ui, canvas, board);

    GameButton& navigation = engine.CreateObject("GameButton").AddComponent<GameButton>();
    navigation.shopPanel = board.shopPanel;
    navigation.gamePanel = &gamePanel;
    using game_scene::OnBoard;
    game_scene::AddBackKeyAndMusic(
        engine, navigation.object(),
        {.panels = {{board.congratsPanel, OnBoard(board, &Board::CloseCongrats)},
                    {board.shopPanel, OnBoard(board, &Board::HideShopDialog)},
                    {board.skipConfirmationPanel, OnBoard(board, &Board::HideSkipLevelConfirmationPanel)},
                    {board.trashPanel, OnBoard(board, &Board::HideTrashPanel)},
                    {board.menuPanel, OnBoard(board, &Board::UnpauseGame)}},
         .home = OnBoard(board, playTest ? &Board::LeavePlayTest : &Board::Gohome),
         .menuPanel = board.menuPanel});
    engine.CreateObject("TouchInputManager").AddComponent<TouchInputManager>();
    home_scene::LocalizeKeyedLabels(engine);
}

void RegisterScenes(Engine& engine) {
    engine.RegisterScene(std::string(scene_names::kGame), BuildGameScene);
    engine.RegisterScene(std::string(scene_names::kFirstLoading), BuildFirstLoadingScene);
    engine.RegisterScene(std::string(scene_names::kHomeScreen), BuildHomeScene);
    engine.RegisterScene(std::string(scene_names::kRushMode), BuildRushModeScene);
    engine.RegisterScene(std::string(scene_names::kLevelBuilder), BuildLevelBuilderScene);
    AddBuilderHiddenEntry(engine, std::string(scene_names::kHomeScreen),
                          std::string(scene_names::kLevelBuilder));
    RegisterLevelMapScenes(engine);
}

}  // namespace qb
