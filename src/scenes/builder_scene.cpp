// The "LevelBuilder" scene: the builder's board and its score holder.
//
// Build order (components step in creation order every frame):
//   1. the play scaffold: event system, long-lived holder, picture sets, canvas;
//   2. the title and the ScoreTracker with its three lines: it must be registered before the
//      board loads, since the level number comes from it;
//   3. the board ("NodeBoard"): the cells (each background a button whose press reaches its
//      LevelBuilderChangeMonster) and the tiles, then LevelBuilderBoard, which builds its
//      grid and loads its files when it is created;
//   4. the editor's panels (builder_panels.cpp): tools, goal slots, spawn values, time cap;
//   5. the keyed labels in the player's language.
#include "builder/level_builder_board.h"
#include "builder/score_tracker.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "scenes/builder_scene_parts.h"
#include "scenes/builder_texts.h"
#include "scenes/game_scene_parts.h"
#include "scenes/home_parts.h"
#include "scenes/scene_look.h"
#include "scenes/scenes.h"

namespace qb {

namespace {

constexpr float kMonsterSize = 198;

// A builder tile: the faint halo and the monster; no digits.
Object& MakeBuilderTile(const Widgets& ui, Object& parent, Vec2 size) {
    Object& root = CreateUiObject(parent, "tile", {0, 0}, size);
    Image& halo = AddImage(root, "ui/button_round", size, Color::White().WithAlpha(0.3f));
    halo.raycastTarget = false;
    LevelBuilderNodeObject& tile = root.AddComponent<LevelBuilderNodeObject>();
    tile.blockImage = &halo;
    Image& monster =
        ui.Picture(root, "monImage", "monsters/default/monster_2", {0, 0}, {kMonsterSize, kMonsterSize});
    monster.raycastTarget = false;
    tile.monImage = &monster;
    return root;
}

// The "Game" scene's tray and cells, with builder tiles and pressable cells.
Object& BuildBuilderBoardView(const Widgets& ui, Object& parent, PlaySceneFields& fields) {
    Object& view = game_scene::BuildBoardView(ui, parent, fields);
    // Each cell background takes the press; the board adds its LevelBuilderChangeMonster.
    fields.emptyNodeTemplate = [cell = fields.emptyNodeTemplate](Object& cellParent) -> Object& {
        Object& made = cell(cellParent);
        if (Image* background = made.GetComponentInChildren<Image>())
            background->raycastTarget = true;
        AddButton(made, [&made] {
            if (LevelBuilderChangeMonster* press = made.GetComponent<LevelBuilderChangeMonster>())
                press->OnMouseDown();
        });
        return made;
    };
    fields.nodeTemplate = [ui](Object& tileParent) -> Object& {
        return MakeBuilderTile(ui, tileParent, {215, 215});
    };
    return view;
}

}  // namespace

void BuildLevelBuilderScene(Engine& engine) {
    Object& canvas = game_scene::BuildPlayScaffold(engine, "backgrounds/beach");
    const Widgets ui = SceneWidgets();
    ui.Caption(canvas, "title", builder_texts::kTitle, 72, {-200, 860}, {640, 110}, ui.palette().onPlate, 6);
    Object& scores = CreateUiObject(canvas, "scoreLines", {300, 860}, {440, 100});
    Text& score = ui.Caption(scores, "scoreText", "0", 40, {-140, 0}, {160, 80}, ui.palette().onPlate, 4);
    Text& best =
        ui.Caption(scores, "levelhighScoreText", "BEST:0", 40, {90, 0}, {260, 80}, ui.palette().onPlate, 4);
    engine.CreateObject("ScoreTracker").AddComponent<ScoreTracker>(ScoreTrackerTexts{&best, &best, &score});
    PlaySceneFields fields;
    Object& boardObject = BuildBuilderBoardView(ui, canvas, fields);
    LevelBuilderBoard& board = boardObject.AddComponent<LevelBuilderBoard>(std::move(fields));
    builder_scene::BuildEditorPanels(ui, canvas, board);
    home_scene::LocalizeKeyedLabels(engine);
}

}  // namespace qb
