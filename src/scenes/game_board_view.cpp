// The "Game" scene's board: the tray, the 4 x 4 cell wells and the tiles.
#include "board/play/node_object.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "scenes/game_scene_parts.h"

namespace qb::game_scene {

namespace {

constexpr float kBoardY = -170;
constexpr float kBoardSize = 1000;
constexpr float kCellSize = 215;
constexpr float kCellGap = 20;
constexpr float kGridSize = 4 * kCellSize + 3 * kCellGap;  // 920
constexpr float kMonsterSize = 198;

// A tile: a faint halo (the tile's own image, which the slides move), the monster, and the
// value on the monster's belly plate: centred 0.30 of the picture up from its bottom, white
// with an ink outline, smaller for longer numbers so 65536 fits.
Object& MakeTile(const Widgets& ui, Object& parent) {
    Object& root = CreateUiObject(parent, "tile", {0, 0}, {kCellSize, kCellSize});
    Image& halo = AddImage(root, "ui/button_round", {kCellSize, kCellSize}, Color::White().WithAlpha(0.3f));
    halo.raycastTarget = false;
    NodeObject& tile = root.AddComponent<NodeObject>();
    tile.blockImage = &halo;
    tile.monImage =
        &ui.Picture(root, "monImage", "monsters/default/monster_2", {0, 0}, {kMonsterSize, kMonsterSize});
    const float bellyY = (0.30f - 0.5f) * kMonsterSize;
    Text& value =
        ui.Caption(root, "valueText", "2", 0.23f * kMonsterSize, {0, bellyY},
                   {0.6f * kMonsterSize, 0.3f * kMonsterSize}, ui.palette().onPlate, 0.03f * kMonsterSize);
    tile.valueText = &value;
    tile.valueFontSizes = {0.23f * kMonsterSize, 0.20f * kMonsterSize, 0.17f * kMonsterSize};
    return root;
}

Object& MakeCell(Object& parent) {
    Object& cell = CreateUiObject(parent, "cell", {0, 0}, {kCellSize, kCellSize});
    AddImage(cell, "ui/cell_background", {kCellSize, kCellSize}).raycastTarget = false;
    return cell;
}

}  // namespace

Object& BuildBoardView(const Widgets& ui, Object& canvas, PlaySceneFields& fields) {
    Object& board = CreateUiObject(canvas, "NodeBoard", {0, kBoardY}, {kBoardSize, kBoardSize});
    AddImage(board, "ui/board_background", {kBoardSize, kBoardSize}).raycastTarget = false;

    Object& cells = CreateUiObject(board, "emptyNodeRect", {0, 0}, {kGridSize, kGridSize});
    GridLayoutGroup& grid = cells.AddComponent<GridLayoutGroup>();
    grid.cellSize = {kCellSize, kCellSize};
    grid.spacing = {kCellGap, kCellGap};
    grid.startCorner = GridLayoutGroup::Corner::LowerLeft;
    grid.startAxis = GridLayoutGroup::Axis::Horizontal;
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.childAlignment = Alignment::MiddleCenter;
    fields.emptyNodeRect = &cells;
    fields.emptyNodeTemplate = MakeCell;

    fields.realNodeRect = &CreateUiObject(board, "realNodeRect", {0, 0}, {kGridSize, kGridSize});
    fields.nodeTemplate = [ui](Object& parent) -> Object& { return MakeTile(ui, parent); };
    return board;
}

}  // namespace qb::game_scene
