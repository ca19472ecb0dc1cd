// Board: new monsters and bricks, placed by the play core.
#include "board/board.h"
#include "board/play/node_object.h"

namespace qb {

Node* Board::RandomEmptyCell() {
    Node* node = RandomFreeCell();
    // No free cell is not an error: a full board either still has a move or is lost. A board
    // whose goals are met is won, whatever it looks like: the state loop completes it.
    if (node == nullptr && IsGameOver() && !level_.GoalsMet())
        OnGameOver();
    return node;
}

void Board::CreateRandom() {
    if (Node* node = RandomEmptyCell())
        CreateBlock(node->point.x, node->point.y);
}

void Board::CreateBlock(int32_t x, int32_t y) {
    if (NodeObject* tile = PlaceTile({x, y})) {
        tile->InitializeFirstValue(level_.levelData.initialMonsters);
        Occupy(*NodeAt({x, y}), *tile);
    }
}

void Board::CreateSpecificBlock(int32_t x, int32_t y, int32_t savedValue) {
    if (NodeObject* tile = PlaceTile({x, y})) {
        tile->SetValue(savedValue);
        Occupy(*NodeAt({x, y}), *tile);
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
