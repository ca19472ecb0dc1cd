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

    static LevelBuilderBoard* Instance() { return slot_.Get(); }

    explicit LevelBuilderBoard(PlaySceneFields scene);

    std::vector<Ref<LevelBuilderNodeObject>> realNodeList;    // every tile, in creation order
    std::vector<std::unique_ptr<LevelBuilderNode>> nodeData;  // y = 0 first, x = 0 .. 3
    std::array<LevelBuilderNode*, kCellCount> nodeMap = {};   // the same cells by point
    int32_t col = kCol;
    int32_t row = kRow;
    std::optional<BuilderLevelRecord> levelData;  // the level record read or created at start
    State state = State::WAIT;

    void CreateBoard();
    void LoadGame();
    void NodeClicked(LevelBuilderNode* node);
    void ChangeMonster(int32_t x, int32_t y, int32_t currentMonsterVal);
    void CreateSpecificBlock(int32_t x, int32_t y, int32_t savedValue);
    void SaveGame();
    void StartTutorial();

    LevelBuilderNode* NodeAt(GridPoint point) const;
    // The snapshot SaveGame would write now.
    BuilderSnapshot Snapshot() const;
    // Rows from the top, each cell its value or "N" (empty) and a blank, "\n" per row: the
    // text picture of the game boards.
    std::string Picture() const;
    // Takes the tile of (x, y) off the board at once; the cell becomes empty.
    void RemoveBlock(int32_t x, int32_t y);

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    void PlaceSnapshot(const BuilderSnapshot& snapshot);

    static InstanceSlot<LevelBuilderBoard> slot_;
    PlaySceneFields scene_;
    PlayGrid grid_;  // the play core's cells: backgrounds under the layout, their positions
};

}  // namespace qb
