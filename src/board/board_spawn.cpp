// Board: new monsters and bricks.
#include "board/board.h"
#include "board/node_object.h"
#include "board/punch.h"
#include "platform/core/engine.h"

namespace qb {

Node* Board::RandomEmptyCell() {
    std::vector<Node*> empty;
    for (const auto& node : nodeData) {
        if (!node->realNodeObj)
            empty.push_back(node.get());
    }
    if (empty.empty()) {
        // Not an error: a full board either still has a move or is lost. A board whose goals
        // are met is won, whatever it looks like: the state loop completes it.
        if (IsGameOver() && !GoalsMet())
            OnGameOver();
        return nullptr;
    }
    const int index = engine().random().Range(0, static_cast<int>(empty.size()));
    return empty[static_cast<size_t>(index)];
}

NodeObject* Board::PlaceTile(int32_t x, int32_t y) {
    Node* node = NodeAt({x, y});
    Object* parent = realNodeRect.get();
    if (node == nullptr || node->realNodeObj || parent == nullptr || !nodeTemplate)
        return nullptr;
    Object& tileObject = nodeTemplate(*parent);
    NodeObject* tile = tileObject.GetComponent<NodeObject>();
    if (tile == nullptr) {
        engine().Destroy(tileObject);
        return nullptr;
    }
    tileObject.SetName(PointText(node->point));
    tileObject.localPosition = Vec3(node->position);
    TrackTween(PunchFromRest(tileObject, kSpawnPunchStrength, kSpawnPunchSeconds, 3));
    realNodeList.push_back(tile);
    return tile;
}

void Board::CreateRandom() {
    if (Node* node = RandomEmptyCell())
        CreateBlock(node->point.x, node->point.y);
}

void Board::CreateBlock(int32_t x, int32_t y) {
    if (NodeObject* tile = PlaceTile(x, y)) {
        tile->InitializeFirstValue(levelData.initialMonsters);
        Node* node = NodeAt({x, y});
        node->realNodeObj = tile;
        node->value = tile->value();
    }
}

void Board::CreateSpecificBlock(int32_t x, int32_t y, int32_t savedValue) {
    if (NodeObject* tile = PlaceTile(x, y)) {
        tile->SetValue(savedValue);
        Node* node = NodeAt({x, y});
        node->realNodeObj = tile;
        node->value = tile->value();
    }
}

void Board::CreateSpecificBrick(int32_t x, int32_t y) {
    CreateSpecificBlock(x, y, 0);
}

void Board::CreateMonsterAtRandomPosition(int32_t value) {
    if (Node* node = RandomEmptyCell())
        CreateSpecificBlock(node->point.x, node->point.y, value);
}

void Board::CreateValueBlockAtRandomPosition(int32_t savedValue) {
    CreateMonsterAtRandomPosition(savedValue);
}

}  // namespace qb
