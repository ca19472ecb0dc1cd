/*
 * Builds the editor's grid, fills it from the level record and the snapshot, changes it on presses
 * and saves both files. OnCreate runs CreateBoard and then LoadGame, which puts bricks down before
 * monsters because a cell that has a tile takes no second one. A press on a background reaches
 * NodeClicked, which captures an undo state, changes the cell and reports through onChanged. A
 * node's value is the layout itself: none for an empty cell and 0 for a brick, while Monsters
 * lists only values above 0. The tile object just shows that value.
 */
#include "builder/level_builder_board.h"

#include <algorithm>
#include <string>

#include "board/play/node.h"
#include "board/play/punch.h"
#include "board/play/tile_style_holder.h"
#include "board/rules/monster_values.h"
#include "builder/level_edits.h"
#include "builder/score_tracker.h"
#include "builder/value_cycle.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

namespace {

constexpr float kPlacePunchStrength = 0.32f;
constexpr float kPlacePunchSeconds = 0.15f;
constexpr int kPlacePunchVibrato = 3;

}  // namespace

// --- the tile ---

void LevelBuilderNodeObject::SetValue(int32_t newValue) {
    m_value = newValue;
    ApplyStyle(newValue);
}

void LevelBuilderNodeObject::ApplyStyle(int32_t num) {
    const std::optional<int32_t> index = ArrayPositionOfMonsterValue(num);
    // An unknown number keeps the old picture, although SetValue has already stored the number.
    if (!index) {
        Log::Info("Check the numbers that you pass to style");
        return;
    }
    ApplyStyleFromHolder(*index);
}

void LevelBuilderNodeObject::ApplyStyleFromHolder(int32_t index) {
    const TileStyleHolder* holder = TileStyleHolder::instance();
    Image* picture = monImage.get();
    if (holder == nullptr || picture == nullptr || index < 0 || index >= TileStyleHolder::kStyleCount)
        return;
    picture->sprite = holder->tilestyles[static_cast<size_t>(index)].monsterSprite;
}

void LevelBuilderNodeObject::ShowBrick() {
    // Set directly instead of through SetValue, which would look for a picture by value; the
    // brick's picture is chosen by its own style index.
    m_value = 0;
    ApplyStyleFromHolder(kBrickStyleIndex);
}

// --- the press ---

void LevelBuilderChangeMonster::OnMouseDown() {
    Log::Info("ONMOUSEDOWN");
    if (LevelBuilderBoard* board = LevelBuilderBoard::Instance())
        board->NodeClicked(node);
}

// --- the board ---

InstanceSlot<LevelBuilderBoard> LevelBuilderBoard::slot_;

LevelBuilderBoard::LevelBuilderBoard(PlaySceneFields scene) : scene_(std::move(scene)) {}

void LevelBuilderBoard::OnCreate() {
    slot_.Set(this);
    // Has to run before LoadGame, which places its tiles through nodeMap and nodeData.
    CreateBoard();
    LoadGame();
}

void LevelBuilderBoard::CreateBoard() {
    realNodeList.clear();
    // nodeData owns the nodes, while nodeMap holds plain pointers to them, so the map is emptied
    // before the nodes are freed.
    nodeMap.fill(nullptr);
    nodeData.clear();
    // The play core lays the backgrounds out and names them after their points.
    PlaySceneFields cells;
    cells.emptyNodeTemplate = scene_.emptyNodeTemplate;
    cells.emptyNodeRect = scene_.emptyNodeRect;
    grid_.col = col;
    grid_.row = row;
    grid_.CreateCells(engine(), cells);
    for (const auto& cell : grid_.nodeData) {
        auto node = std::make_unique<LevelBuilderNode>();
        node->point = cell->point;
        node->position = cell->position;
        node->nodeRectObj = cell->nodeRectObj;
        if (Object* background = node->nodeRectObj.get()) {
            // A component already on the background is reused and pointed at the new node; a
            // second one would turn one press into two clicks.
            LevelBuilderChangeMonster* press = background->GetComponent<LevelBuilderChangeMonster>();
            if (press == nullptr)
                press = &background->AddComponent<LevelBuilderChangeMonster>();
            press->node = node.get();
        }
        // The pointer is taken before the unique_ptr moves into nodeData. The move does not
        // relocate the node, so the map and the press component stay valid as long as nodeData
        // keeps it.
        nodeMap[static_cast<size_t>(CellIndex(node->point))] = node.get();
        nodeData.push_back(std::move(node));
    }
}

LevelBuilderNode* LevelBuilderBoard::NodeAt(GridPoint point) const {
    if (!IsOnGrid(point))
        return nullptr;
    return nodeMap[static_cast<size_t>(CellIndex(point))];
}

void LevelBuilderBoard::LoadGame() {
    const ScoreTracker* tracker = ScoreTracker::instance();
    // SaveGame falls back to level 1 in the same way, so without a tracker both use the same file.
    const int32_t level = tracker != nullptr ? tracker->CurrentLevel() : 1;
    const BuilderFileRead<BuilderLevelRecord> record = ReadLevelRecord(engine(), level);
    if (record.found) {
        // The file exists but could not be used. Returning leaves levelData empty, which disables
        // Edit and ToggleBrick; writing the default record here would destroy the file's content.
        if (!record.record) {
            Log::Error("Cannot read the level record: " + record.error);
            return;
        }
        levelData = record.record;
    } else {
        // The default is kept in memory even when the write below fails, so the level can still be
        // edited.
        levelData = DefaultLevelRecord();
        if (const Status written = WriteLevelRecord(engine(), level, *levelData); !written.Ok()) {
            Log::Error("Cannot write the level record " + LevelRecordFileName(level) + ": " + written.error);
        } else {
            Log::Info("File Created");
        }
    }
    PlaceBricks();
    const BuilderFileRead<BuilderSnapshot> snapshot = ReadSnapshot(engine());
    if (!snapshot.found)
        return;
    if (!snapshot.record) {
        Log::Error("Cannot read the board snapshot: " + snapshot.error);
        return;
    }
    PlaceSnapshot(*snapshot.record);
}

void LevelBuilderBoard::PlaceSnapshot(const BuilderSnapshot& snapshot) {
    const auto listed = static_cast<int32_t>(snapshot.monsters.size());
    if (snapshot.monsterCount > listed || snapshot.monsterCount < 0) {
        Log::Warning("The board snapshot counts " + std::to_string(snapshot.monsterCount) +
                     " monsters but lists " + std::to_string(listed) + "; placing what it lists");
    }
    // A count of 5 with 3 entries places 3, after the warning. A count of 2 with 3 entries places
    // the first 2 without one, and -1 places nothing.
    const int32_t count = std::clamp(snapshot.monsterCount, 0, listed);
    for (int32_t i = 0; i < count; ++i) {
        const BuilderMonster& m = snapshot.monsters[static_cast<size_t>(i)];
        const std::string entry = "The board snapshot's entry " + std::to_string(i) + " (" +
                                  std::to_string(m.value) + " at " + PointText({m.pointX, m.pointY}) + ")";
        if (!IsOnGrid({m.pointX, m.pointY})) {
            Log::Warning(entry + " lies off the grid; skipped");
            continue;
        }
        // Tested here because CreateSpecificBlock would store an unknown value in the node, and
        // the next save would write it back.
        if (!ArrayPositionOfMonsterValue(m.value)) {
            Log::Warning(entry + " is not a monster value; skipped");
            continue;
        }
        CreateSpecificBlock(m.pointX, m.pointY, m.value);
    }
}

void LevelBuilderBoard::NodeClicked(LevelBuilderNode* node) {
    // Only the node that the map holds for its point may be edited. NodeAt returns null for a
    // point off the grid, so such a node is refused too.
    if (node == nullptr || NodeAt(node->point) != node)
        return;
    const GridPoint p = node->point;
    if (mode == EditMode::Bricks) {
        // Captured before the change. There is a single undo slot, so each edit replaces the state
        // the previous one left.
        undo_ = Capture();
        ToggleBrick(p.x, p.y);
        Changed();
        return;
    }
    // A brick takes no monster: the brick mode takes it away first.
    if (IsBrick(p.x, p.y))
        return;
    undo_ = Capture();
    // An empty cell enters the value cycle as 0.
    ChangeMonster(p.x, p.y, node->value.value_or(0));
    Changed();
}

void LevelBuilderBoard::ChangeMonster(int32_t x, int32_t y, int32_t currentMonsterVal) {
    LevelBuilderNode* node = NodeAt({x, y});
    const std::optional<int32_t> next = NextCycleValue(currentMonsterVal);
    if (node == nullptr || !next)
        return;
    LevelBuilderNodeObject* tile = node->realNodeObj.get();
    // A tile that exists is restyled in place; only a new one is created, with its punch.
    if (tile == nullptr) {
        CreateSpecificBlock(x, y, *next);
        return;
    }
    tile->SetValue(*next);
    node->value = *next;
}

void LevelBuilderBoard::CreateSpecificBlock(int32_t x, int32_t y, int32_t savedValue) {
    LevelBuilderNode* node = NodeAt({x, y});
    // A cell with a tile is left alone, so the first placement wins: entries of 2 and then 4 for
    // the same cell leave the 2.
    if (node == nullptr || node->realNodeObj)
        return;
    // Without a tile template the cell still takes the value, so the layout is kept.
    if (LevelBuilderNodeObject* tile = MakeTile(*node))
        tile->SetValue(savedValue);
    node->value = savedValue;
}

// Clones the template under the tile parent and links the clone to the node and to realNodeList.
// On null the node is unchanged, and the callers then set only its value.
LevelBuilderNodeObject* LevelBuilderBoard::MakeTile(LevelBuilderNode& node) {
    Object* parent = scene_.realNodeRect.get();
    Object* made = parent != nullptr ? Instantiate(scene_.nodeTemplate, *parent) : nullptr;
    LevelBuilderNodeObject* tile = made != nullptr ? made->GetComponent<LevelBuilderNodeObject>() : nullptr;
    if (tile == nullptr)
        return nullptr;
    made->localPosition = Vec3{node.position.x, node.position.y, 0};
    PunchFromRest(*made, kPlacePunchStrength, kPlacePunchSeconds, kPlacePunchVibrato, 1);
    realNodeList.push_back(tile);
    node.realNodeObj = tile;
    return tile;
}

// --- the editor ---

bool LevelBuilderBoard::IsBrick(int32_t x, int32_t y) const {
    return levelData && IsOnGrid({x, y}) && levelData->definition.IsBrick(x, y);
}

void LevelBuilderBoard::PlaceBricks() {
    for (const auto& node : nodeData) {
        // Skipping cells that have a tile lets this run again on a filled board: ToggleBrick
        // relies on it to add just the new brick.
        if (!IsBrick(node->point.x, node->point.y) || node->realNodeObj)
            continue;
        if (LevelBuilderNodeObject* tile = MakeTile(*node))
            tile->ShowBrick();
        node->value = 0;
    }
}

void LevelBuilderBoard::ToggleBrick(int32_t x, int32_t y) {
    if (!levelData || NodeAt({x, y}) == nullptr)
        return;
    const bool brick = !IsBrick(x, y);
    // The cell must be emptied before PlaceBricks, which would skip it while a tile stood there.
    // Taking a brick away leaves an empty cell, not the monster that was there before it.
    RemoveBlock(x, y);
    SetBrick(*levelData, x, y, brick);
    PlaceBricks();
}

void LevelBuilderBoard::Edit(const std::function<void(BuilderLevelRecord&)>& change) {
    if (!levelData)
        return;
    // The copy is taken before change runs, so Undo gets the old record back. Tiles are not
    // rebuilt here; bricks go through ToggleBrick for that.
    undo_ = Capture();
    change(*levelData);
    Changed();
}

// Copies the values and the level record but no tiles, so Undo builds new ones. A brick's cell is
// captured as 0.
LevelBuilderBoard::EditorState LevelBuilderBoard::Capture() const {
    EditorState captured;
    for (const auto& node : nodeData)
        captured.values[static_cast<size_t>(CellIndex(node->point))] = node->value;
    captured.record = levelData;
    return captured;
}

bool LevelBuilderBoard::Undo() {
    if (!undo_)
        return false;
    // Copied out first, because reset destroys the stored state. An undo captures nothing itself,
    // so a second call in a row returns false.
    const EditorState before = *undo_;
    undo_.reset();
    // Every cell is emptied first, since PlaceBricks and CreateSpecificBlock both pass over a cell
    // that still has a tile.
    for (const auto& node : nodeData)
        RemoveBlock(node->point.x, node->point.y);
    levelData = before.record;
    PlaceBricks();
    for (const auto& node : nodeData) {
        const std::optional<int32_t>& value = before.values[static_cast<size_t>(CellIndex(node->point))];
        // levelData is already the restored record, so IsBrick answers for the old layout and
        // cells filled by PlaceBricks are not placed twice.
        if (value && !IsBrick(node->point.x, node->point.y))
            CreateSpecificBlock(node->point.x, node->point.y, *value);
    }
    Changed();
    return true;
}

void LevelBuilderBoard::Changed() {
    if (onChanged)
        onChanged();
}

void LevelBuilderBoard::RemoveBlock(int32_t x, int32_t y) {
    LevelBuilderNode* node = NodeAt({x, y});
    if (node == nullptr)
        return;
    if (LevelBuilderNodeObject* tile = node->realNodeObj.get()) {
        // Taken off the list while the tile still exists, so the list keeps no reference to a
        // destroyed one.
        std::erase(realNodeList, Ref<LevelBuilderNodeObject>(tile));
        engine().Destroy(tile->object());
    }
    // Done even without a tile, since a cell can hold a value alone. The cleared reference also
    // makes the cell free for the next placement.
    node->realNodeObj.Reset();
    node->value.reset();
}

std::vector<BuilderMonster> LevelBuilderBoard::Monsters() const {
    std::vector<BuilderMonster> monsters;
    for (const auto& node : nodeData) {
        // Leaves out empty cells and bricks; bricks are saved in the level record instead.
        if (node->value && *node->value > 0)
            monsters.push_back({*node->value, node->point.x, node->point.y});
    }
    return monsters;
}

BuilderSnapshot LevelBuilderBoard::Snapshot() const {
    BuilderSnapshot snapshot;
    snapshot.monsters = Monsters();
    // Matches the list's length, so loading this snapshot places every entry it lists without the
    // count warning.
    snapshot.monsterCount = static_cast<int32_t>(snapshot.monsters.size());
    return snapshot;
}

std::string LevelBuilderBoard::Picture() const {
    std::string picture;
    // Here col bounds y and row bounds x. The highest y is printed first, so the text has the
    // board's top row on top; a row with an empty cell, a 2 and a brick reads "N 2 0 ".
    for (int32_t y = col - 1; y >= 0; --y) {
        for (int32_t x = 0; x < row; ++x) {
            const LevelBuilderNode* node = NodeAt({x, y});
            picture += node == nullptr || !node->value ? std::string("N") : std::to_string(*node->value);
            picture += " ";
        }
        picture += "\n";
    }
    return picture;
}

bool LevelBuilderBoard::SaveGame() {
    // A failed snapshot ends the save before the level record is written.
    if (const Status written = WriteSnapshot(engine(), Snapshot()); !written.Ok()) {
        Log::Error("Cannot save the board snapshot: " + written.error);
        return false;
    }
    bool saved = true;
    // The editor's bricks, goals, spawn values and time cap live in the level record; one that
    // could not be read at start is left as it is.
    if (levelData) {
        const ScoreTracker* level = ScoreTracker::instance();
        const int32_t n = level != nullptr ? level->CurrentLevel() : 1;
        if (const Status written = WriteLevelRecord(engine(), n, *levelData); !written.Ok()) {
            Log::Error("Cannot save the level record " + LevelRecordFileName(n) + ": " + written.error);
            // A failed level record does not stop the scores from being stored; the caller learns
            // of it through the return value.
            saved = false;
        }
    }
    const ScoreTracker* tracker = ScoreTracker::instance();
    Prefs().SetInt(Constants::PREFS_SCORE_CLASSIC, tracker != nullptr ? tracker->Score() : 0);
    Prefs().SetInt(Constants::PREFS_TOTAL_SCORE_CLASSIC, tracker != nullptr ? tracker->TotalScore() : 0);
    Log::Info("Game Saved");
    return saved;
}

void LevelBuilderBoard::OnApplicationPause(bool /*paused*/) {
    const ScoreTracker* tracker = ScoreTracker::instance();
    // Stored before SaveGame, which returns early when the snapshot cannot be written and would
    // then skip the score.
    Prefs().SetInt(Constants::PREFS_SCORE_CLASSIC, tracker != nullptr ? tracker->Score() : 0);
    SaveGame();
}

// Arguments are x, y and value, so the first call puts a 2 at x 1, y 0. Cells that already have a
// tile keep it, and no undo state is captured.
void LevelBuilderBoard::StartTutorial() {
    CreateSpecificBlock(1, 0, 2);
    CreateSpecificBlock(2, 0, 2);
    CreateSpecificBlock(0, 1, 4);
    CreateSpecificBlock(3, 1, 4);
    CreateSpecificBlock(0, 3, 8);
    CreateSpecificBlock(2, 3, 8);
    CreateSpecificBlock(1, 2, 16);
    CreateSpecificBlock(3, 2, 8);
}

}  // namespace qb
