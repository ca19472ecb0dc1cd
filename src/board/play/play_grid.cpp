/*
 * Keeps a board in two layers: cell values, which change at once, and tiles, which catch up
 * through animation. ApplyMove rewrites the cells and hands tiles their targets, StartSlides sets
 * them going, and when AnySliding turns false DestroyMerged, SettleTileValues and ClearMarks close
 * the move. CreateCells has to come first, because placing, drawing and destroying use the engine
 * and template it stores. A merging tile is in realNodeList but in no cell, and a tile under a
 * puff is in a cell but not in the list, so clearing the board has to look in both.
 */
#include "board/play/play_grid.h"

#include <algorithm>

#include "board/play/flying_coins.h"
#include "board/play/motion_watch.h"
#include "board/play/node_object.h"
#include "board/play/punch.h"
#include "platform/core/engine.h"
#include "platform/core/tween.h"
#include "platform/ui/layout_group.h"

namespace qb {

PlayGrid::PlayGrid() : motion_(std::make_shared<MotionWatch>()) {}

PlayGrid::~PlayGrid() = default;

// --- the cells ---

void PlayGrid::CreateCells(Engine& engine, const PlaySceneFields& scene) {
    engine_ = &engine;
    tileParent_ = scene.realNodeRect;
    tileTemplate_ = scene.nodeTemplate;
    realNodeList.clear();
    // The raw pointers are dropped before nodeData frees the cells they point to.
    nodeMap.fill(nullptr);
    nodeData.clear();
    Object* cellParent = scene.emptyNodeRect.get();
    for (int32_t y = 0; y < col; ++y) {
        for (int32_t x = 0; x < row; ++x) {
            const GridPoint point{x, y};
            std::array<std::optional<GridPoint>, kDirectionCount> links = {};
            for (int32_t d = 0; d < kDirectionCount; ++d)
                links[static_cast<size_t>(d)] = Neighbour(point, static_cast<Direction>(d));
            auto node = std::make_unique<Node>(links);
            node->point = point;
            node->grid = this;
            if (Object* background =
                    cellParent ? Instantiate(scene.emptyNodeTemplate, *cellParent) : nullptr) {
                background->SetName(PointText(point));
                node->nodeRectObj = background;
            }
            // Taken before the next line empties `node`. The cell stays where it is on the heap
            // when its owner moves into nodeData, so this pointer remains good as the vector
            // grows.
            nodeMap[static_cast<size_t>(CellIndex(point))] = node.get();
            nodeData.push_back(std::move(node));
        }
    }
    // The layout places the backgrounds now, so the cells can read their final positions.
    if (cellParent != nullptr) {
        if (LayoutGroup* layout = cellParent->GetComponent<LayoutGroup>())
            layout->LayoutNow();
    }
    // A cell without a background keeps the position it was built with.
    for (const auto& node : nodeData) {
        if (Object* background = node->nodeRectObj.get())
            node->position = background->localPosition.xy();
    }
}

FlyingCoins& PlayGrid::AddFlyingCoins(Object& boardObject, const CoinSceneFields& fields) {
    FlyingCoins& coins = boardObject.AddComponent<FlyingCoins>();
    coins.Configure(fields);
    coins.motion = motion_;
    return coins;
}

Node* PlayGrid::NodeAt(GridPoint point) const {
    if (!IsOnGrid(point))
        return nullptr;
    return nodeMap[static_cast<size_t>(CellIndex(point))];
}

Cells PlayGrid::CellsSnapshot() const {
    Cells cells;
    for (const auto& node : nodeData) {
        const auto index = static_cast<size_t>(CellIndex(node->point));
        // An empty cell is written as kEmpty, while a brick passes on its 0.
        cells.value[index] = node->value.value_or(kEmpty);
        cells.combined[index] = node->combined;
    }
    return cells;
}

std::string PlayGrid::Picture() const {
    std::string picture;
    for (int32_t y = col - 1; y >= 0; --y) {
        for (int32_t x = 0; x < row; ++x) {
            const Node* node = NodeAt({x, y});
            picture += node == nullptr || !node->value ? std::string("N") : std::to_string(*node->value);
            picture += " ";
        }
        picture += "\n";
    }
    return picture;
}

// --- one move ---

void PlayGrid::ApplyMove(const MoveResult& plan) {
    // The plan's order matters, since one step can vacate the cell a later step lands in. With a 2
    // in cell 1, a 4 in cell 2 and cell 0 free, the 2 goes to 0 before the 4 takes 1; the other
    // way round the 4 would overwrite the 2.
    for (const MoveStep& step : plan.Steps()) {
        Node* from = NodeAt(step.from);
        Node* to = NodeAt(step.to);
        if (step.combine) {
            Combine(from, to);
        } else {
            Move(from, to);
        }
    }
}

void PlayGrid::Move(Node* from, Node* to) {
    // `from` and `to` must be different cells, or the reset below would wipe the value just
    // written.
    to->value = from->value;
    from->value.reset();
    if (NodeObject* tile = from->realNodeObj.get()) {
        tile->MoveToNode(from, to);
        to->realNodeObj = tile;
        from->realNodeObj.Reset();
    }
}

void PlayGrid::Combine(Node* from, Node* to) {
    // Doubles the value of the receiving cell, so 4 becomes 8 here while its tile goes on showing
    // 4 until the arriving tile finishes its merge.
    to->value = to->value.value_or(0) * 2;
    from->value.reset();
    // The arriving tile stands for no cell any more; `to` keeps its own tile.
    if (NodeObject* tile = from->realNodeObj.get()) {
        tile->CombineToNode(from, to);
        from->realNodeObj.Reset();
        to->combined = true;
    }
}

bool PlayGrid::StartSlides() {
    // Tiles of an earlier move in this frame still travelling start again too: the list is
    // walked whole, as one move's tiles.
    const std::vector<Ref<NodeObject>> tiles = realNodeList;
    bool any = false;
    for (const Ref<NodeObject>& tile : tiles) {
        if (tile && tile->target != nullptr) {
            any = true;
            tile->StartMoveAnimation();
        }
    }
    return any;
}

// A plain slide counts for 0.1 s. A merge counts for about 0.25 s, because its tile keeps the
// target through the 0.15 s punch as well.
bool PlayGrid::AnySliding() const {
    return std::any_of(realNodeList.begin(), realNodeList.end(),
                       [](const Ref<NodeObject>& tile) { return tile && tile->target != nullptr; });
}

void PlayGrid::DestroyMerged() {
    // Building a new list keeps creation order and also drops Refs whose tile is already gone.
    std::vector<Ref<NodeObject>> keep;
    for (const Ref<NodeObject>& tile : realNodeList) {
        if (!tile)
            continue;
        if (tile->needDestroy) {
            engine_->Destroy(tile->object());
        } else {
            keep.push_back(tile);
        }
    }
    realNodeList = std::move(keep);
}

void PlayGrid::SettleTileValues() {
    for (const auto& node : nodeData) {
        NodeObject* tile = node->realNodeObj.get();
        // Only a mismatch is written, since SetValue redoes label and picture. A cell with a tile
        // but no value, as under a puff, is left alone.
        if (tile != nullptr && node->value && tile->value() != *node->value)
            tile->SetValue(*node->value);
    }
}

void PlayGrid::ClearMarks() {
    // A mark left standing would reach the next move's rules through CellsSnapshot.
    for (const auto& node : nodeData)
        node->combined = false;
}

// --- tiles ---

NodeObject* PlayGrid::PlaceTile(GridPoint point) {
    Node* node = NodeAt(point);
    Object* parent = tileParent_.get();
    if (node == nullptr || node->realNodeObj || parent == nullptr || !tileTemplate_)
        return nullptr;
    Object& tileObject = tileTemplate_(*parent);
    NodeObject* tile = tileObject.GetComponent<NodeObject>();
    // A template without a NodeObject on its root yields no tile, so the object just made is
    // destroyed again.
    if (tile == nullptr) {
        engine_->Destroy(tileObject);
        return nullptr;
    }
    tile->motion = motion_;
    tileObject.SetName(PointText(node->point));
    tileObject.localPosition = Vec3(node->position);
    motion_->Track(PunchFromRest(tileObject, kSpawnPunchStrength, kSpawnPunchSeconds, 3));
    realNodeList.push_back(tile);
    return tile;
}

// The cell copies the tile's value, so the tile must be given its value before this call.
void PlayGrid::Occupy(Node& node, NodeObject& tile) {
    node.realNodeObj = &tile;
    node.value = tile.value();
}

Node* PlayGrid::RandomFreeCell() const {
    std::vector<Node*> free;
    for (const auto& node : nodeData) {
        // Free means without a tile, not without a value: a cell under a puff has lost its value
        // but is still taken.
        if (!node->realNodeObj)
            free.push_back(node.get());
    }
    if (free.empty())
        return nullptr;
    const int index = engine_->random().Range(0, static_cast<int>(free.size()));
    return free[static_cast<size_t>(index)];
}

void PlayGrid::Retire(NodeObject& tile) {
    // The target goes first, so that TrashThis finds no merge to finish and only adds the trash
    // mark.
    tile.Retire();
    tile.TrashThis();
    std::erase_if(realNodeList, [&tile](const Ref<NodeObject>& t) { return !t || t.get() == &tile; });
}

void PlayGrid::RemoveTile(NodeObject& tile) {
    // Whichever cell the tile stands in by now (a second move may have taken it elsewhere).
    for (const auto& node : nodeData) {
        if (node->realNodeObj.get() == &tile) {
            node->value.reset();
            node->realNodeObj.Reset();
        }
    }
    // Comes before Destroy because it still works on the tile.
    Retire(tile);
    engine_->Destroy(tile.object());
}

void PlayGrid::removeSpecificNode(Node* removeThis) {
    if (removeThis == nullptr)
        return;
    // Fetched before the Ref is reset below, or the tile could no longer be reached.
    NodeObject* tile = removeThis->realNodeObj.get();
    removeThis->value.reset();
    removeThis->realNodeObj.Reset();
    if (tile != nullptr)
        RemoveTile(*tile);
}

void PlayGrid::ClearCells() {
    // Removing a tile erases it from realNodeList, so this loop runs over the cells, whose list
    // does not change.
    for (const auto& node : nodeData) {
        if (node->realNodeObj)
            removeSpecificNode(node.get());
        node->value.reset();
    }
    // Tiles standing for no cell (merging, or on their way out) go as well.
    for (const Ref<NodeObject>& leftover : realNodeList) {
        if (NodeObject* tile = leftover.get())
            engine_->Destroy(tile->object());
    }
    realNodeList.clear();
    ClearMarks();
}

Routine PlayGrid::PoofAway(Node* node, float delay, std::function<void(Node&)> atShrink, PuffMaker makePuff) {
    // Read before the value is cleared, because the puff is coloured for it after the delay.
    const int32_t value = node->value.value_or(0);
    Ref<NodeObject> tile = node->realNodeObj;
    node->value.reset();
    // The cell keeps its tile until the tile is destroyed, so no spawn lands under the puff.
    if (NodeObject* t = tile.get())
        Retire(*t);

    // The tile may be destroyed during either wait, so each later step looks it up again through
    // its Ref. The cell is used without such a check and has to outlive the routine.
    co_await Wait(delay);
    if (atShrink)
        atShrink(*node);
    if (NodeObject* t = tile.get())
        motion_->Track(TweenScale(t->object(), 0.0f, kPoofShrinkSeconds));
    Ref<Object> puff;
    if (Object* parent = node->nodeRectObj.get(); parent != nullptr && makePuff)
        puff = makePuff(*parent, value);

    // Counted from the start of the shrink, which takes 0.3 s and so ends within these 0.5 s. With
    // a delay of 0.1 s the tile is fully shrunk at 0.4 s and destroyed at 0.6 s.
    co_await Wait(kPoofSeconds);
    if (Object* p = puff.get())
        engine_->Destroy(*p);
    if (NodeObject* t = tile.get()) {
        // The cell is released only if it still holds this tile, so a newer one is not unlinked.
        if (node->realNodeObj.get() == t)
            node->realNodeObj.Reset();
        engine_->Destroy(t->object());
    }
}

}  // namespace qb
