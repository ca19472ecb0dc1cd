#pragma once
// LevelBuilderBoard: the builder's 4 x 4 board, on which each press moves a cell along the
// value cycle (value_cycle.h), and whose layout is kept in the snapshot file (builder_files.h).
//
// Made in the builder scene on "NodeBoard" after the ScoreTracker: its creation step builds
// the cells (CreateBoard, the play core's cells under the scene's layout) and loads the files
// (LoadGame): the level record of ScoreTracker's CurrentLevel, created with the default
// record and "File Created" when missing, then the snapshot's tiles. Every pause and every
// resume of the application stores "score" and saves (SaveGame): the snapshot of every cell
// above 0, "score", "totalscore", "Game Saved".
//
// A snapshot is a file, so untrusted: at most min(monsterCount, list size) entries are placed,
// and an entry whose point lies off the grid or whose value is not a monster is skipped with
// one log line. A file that cannot be read stops the load there with one log line.
//
// The cells are LevelBuilderNode (no neighbour links: tiles never move), the tiles
// LevelBuilderNodeObject (the default picture set, no digits), and each cell background
// carries a LevelBuilderChangeMonster whose press calls NodeClicked.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/play/play_grid.h"
#include "board/play/play_scene_fields.h"
#include "board/rules/grid.h"
#include "builder/builder_files.h"
#include "platform/core/component.h"
#include "platform/core/instance.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Image;
class LevelBuilderNodeObject;

struct LevelBuilderNode {
    Ref<Object> nodeRectObj;
    Ref<LevelBuilderNodeObject> realNodeObj;
    std::optional<int32_t> value;
    GridPoint point;
    Vec2 position;
};

class LevelBuilderNodeObject : public Component {
public:
    int32_t m_value = 0;
    Ref<Image> blockImage;
    Ref<Image> monImage;

    int32_t value() const { return m_value; }
    void SetValue(int32_t newValue);
    // 2 -> 0 ... 65536 -> 15; any other value logs "Check the numbers that you pass to style"
    // and keeps the picture.
    void ApplyStyle(int32_t num);
    // The brick's picture (a tile of value 0 that stands for a brick).
    void ShowBrick();
    // The default picture set's entry: the builder ignores the monster theme.
    void ApplyStyleFromHolder(int32_t index);
};

class LevelBuilderChangeMonster : public Component {
public:
    LevelBuilderNode* node = nullptr;
    // The pointer pressed the cell: "ONMOUSEDOWN", then the board's NodeClicked.
    void OnMouseDown();
};

class LevelBuilderBoard : public Component {
public:
    enum class State { WAIT = 0, PROCESSING = 1, END = 2, PAUSE = 3 };
    // What a press on a cell does: move its monster along the cycle, or put or take a brick.
    enum class EditMode { Monsters, Bricks };

    static LevelBuilderBoard* Instance() { return slot_.Get(); }

    explicit LevelBuilderBoard(PlaySceneFields scene);

    std::vector<Ref<LevelBuilderNodeObject>> realNodeList;    // every tile, in creation order
    std::vector<std::unique_ptr<LevelBuilderNode>> nodeData;  // y = 0 first, x = 0 .. 3
    std::array<LevelBuilderNode*, kCellCount> nodeMap = {};   // the same cells by point
    int32_t col = kCol;
    int32_t row = kRow;
    std::optional<BuilderLevelRecord> levelData;  // the level record read or created at start
    State state = State::WAIT;
    EditMode mode = EditMode::Monsters;
    // Called after every change a press or an edit made (the scene refreshes its panels).
    std::function<void()> onChanged;

    void CreateBoard();
    void LoadGame();
    void NodeClicked(LevelBuilderNode* node);
    void ChangeMonster(int32_t x, int32_t y, int32_t currentMonsterVal);
    void CreateSpecificBlock(int32_t x, int32_t y, int32_t savedValue);
    // False (with a log line) when a file could not be written.
    bool SaveGame();
    void StartTutorial();

    LevelBuilderNode* NodeAt(GridPoint point) const;
    // The snapshot SaveGame would write now.
    BuilderSnapshot Snapshot() const;
    // --- the editor ---
    // Every change goes through Edit, which keeps the state before it for Undo (one step: the
    // last press), then saves nothing until the next pause.
    void Edit(const std::function<void(BuilderLevelRecord&)>& change);
    // Every monster on the board (bricks left out), in cell order: y = 0 first, x = 0 .. 3.
    std::vector<BuilderMonster> Monsters() const;
    // Brick mode's press: a brick where there was none (the monster goes), none where there was.
    void ToggleBrick(int32_t x, int32_t y);
    bool IsBrick(int32_t x, int32_t y) const;
    // Puts back the board and the record as they were before the last press; false when there
    // is nothing to undo.
    bool Undo();
    bool CanUndo() const { return undo_.has_value(); }

    // Rows from the top, each cell its value or "N" (empty) and a blank, "\n" per row: the
    // text picture of the game boards.
    std::string Picture() const;
    // Takes the tile of (x, y) off the board at once; the cell becomes empty.
    void RemoveBlock(int32_t x, int32_t y);

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    struct EditorState {
        std::array<std::optional<int32_t>, kCellCount> values;
        std::optional<BuilderLevelRecord> record;
    };

    void PlaceSnapshot(const BuilderSnapshot& snapshot);
    void PlaceBricks();
    LevelBuilderNodeObject* MakeTile(LevelBuilderNode& node);
    EditorState Capture() const;
    void Changed();

    std::optional<EditorState> undo_;

    static InstanceSlot<LevelBuilderBoard> slot_;
    PlaySceneFields scene_;
    PlayGrid grid_;  // the play core's cells: backgrounds under the layout, their positions
};

}  // namespace qb
