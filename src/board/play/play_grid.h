#pragma once
// PlayGrid: the play core every board kind stands on: the 4 x 4 cells (Node), the tiles that
// show their monsters (NodeObject), and the steps that carry out the pure rules of a move
// (board/rules/move_rules.h) on them.
//
// A board derives from it (the classic Board, the rush board), adds its own state loop, input
// and scoring, and calls these steps:
//
//   CreateCells(engine, scene)   the cells under the scene's cell layout, their links and
//                                positions; remembers where tiles are made
//   ApplyMove(PlanMove(CellsSnapshot(), dir))
//                                the planned slides and merges, in order, through Move and
//                                Combine (a board overrides Combine for its merge effects and
//                                calls this one for the cells and tiles)
//   StartSlides()                every tile with a target slides; true when one did
//   AnySliding()                 some tile still has a target (a move under way)
//   DestroyMerged()              the merged tiles of a settled move go, the rest stay
//   SettleTileValues(), ClearMarks()   what every settle step ends with
//   PlaceTile(point) + Occupy    a new tile (spawn punch) that then stands for its cell
//   RandomFreeCell()             a uniformly drawn cell without a tile, or null
//   RemoveTile, removeSpecificNode, ClearCells   tiles taken off at once
//   PoofAway(...)                the timed removal under a puff (a level clear, trash, a
//                                rush game over)
//
// "Retiring" a tile is the one way a tile leaves play: it loses its target, is marked for
// destruction and for trash, and leaves realNodeList; RemoveTile also unlinks it from its
// cell and destroys it.
//
// Every tween and routine the core starts is tracked in motion(), so a board can tell when
// everything has come to rest. Cells live as long as the grid; tiles are the grid's to
// destroy.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/play/node.h"
#include "board/play/play_scene_fields.h"
#include "board/rules/grid.h"
#include "board/rules/move_rules.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class Engine;
class FlyingCoins;
class MotionWatch;
class NodeObject;

class PlayGrid {
public:
    // Makes the puff over a removed tile under `parent`, coloured for `value`; none for no puff.
    using PuffMaker = std::function<Ref<Object>(Object& parent, int32_t value)>;

    static constexpr float kSpawnPunchStrength = 0.32f;
    static constexpr float kSpawnPunchSeconds = 0.15f;
    static constexpr float kPoofShrinkSeconds = 0.3f;
    static constexpr float kPoofSeconds = 0.5f;
    static constexpr float kPoofStepSeconds = 0.1f;

    PlayGrid();
    PlayGrid(const PlayGrid&) = delete;
    PlayGrid& operator=(const PlayGrid&) = delete;
    virtual ~PlayGrid();

    std::vector<Ref<NodeObject>> realNodeList;    // every live tile, in creation order
    std::vector<std::unique_ptr<Node>> nodeData;  // creation order: y = 0 first, x = 0 .. 3
    std::array<Node*, kCellCount> nodeMap = {};   // the same cells by point (CellIndex)
    int32_t col = kCol;
    int32_t row = kRow;

    // --- the cells ---
    void CreateCells(Engine& engine, const PlaySceneFields& scene);
    Node* NodeAt(GridPoint point) const;
    Cells CellsSnapshot() const;
    // Rows from the top, each cell "0" (brick), its value or "N" (empty) and a blank, "\n" per row.
    std::string Picture() const;

    // --- one move ---
    void ApplyMove(const MoveResult& plan);
    virtual void Move(Node* from, Node* to);
    virtual void Combine(Node* from, Node* to);
    bool StartSlides();
    bool AnySliding() const;
    void DestroyMerged();
    // Two moves in one frame can leave a tile showing a value its cell no longer holds: the
    // cell is the truth.
    void SettleTileValues();
    void ClearMarks();

    // --- tiles ---
    // A new tile at the cell's position (punched in), in realNodeList but standing for no cell
    // yet; null when the cell is taken or there is no tile template.
    NodeObject* PlaceTile(GridPoint point);
    void Occupy(Node& node, NodeObject& tile);
    Node* RandomFreeCell() const;
    void Retire(NodeObject& tile);
    void RemoveTile(NodeObject& tile);
    void removeSpecificNode(Node* removeThis);
    // Every tile off the board at once, every cell empty and unmarked.
    void ClearCells();
    // The tile of `node` leaves at once (its value too); after `delay` it shrinks under a puff
    // (atShrink runs then, with the cell) and is gone kPoofSeconds later.
    Routine PoofAway(Node* node, float delay, std::function<void(Node&)> atShrink, PuffMaker makePuff);

    // The board's flying coins: a FlyingCoins added to `boardObject`, set up from the scene's
    // coin fields and tracked in this grid's motion.
    FlyingCoins& AddFlyingCoins(Object& boardObject, const CoinSceneFields& fields);

    MotionWatch& motion() const { return *motion_; }
    const std::shared_ptr<MotionWatch>& sharedMotion() const { return motion_; }

private:
    Engine* engine_ = nullptr;
    Ref<Object> tileParent_;
    ObjectTemplate tileTemplate_;
    std::shared_ptr<MotionWatch> motion_;
};

}  // namespace qb
