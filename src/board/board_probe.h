#pragma once
// What tests, tools and the scenario runner ask of a live classic board, in the words of the
// scenario language: place a tile, clear the board, is it settled, its text picture, its
// state's name.
//
//   Board* board = Board::Instance();            // the board of the running scene, or null
//   std::string error = PlaceTile(*board, 1, 2, 8);   // empty, or why not
//   while (!IsSettled(*board)) engine.Step(1 / 60.0f);
//
// PlaceTile puts a monster of `value` (0: a brick) into an empty cell, as the level start and
// the spawns do (CreateSpecificBlock / CreateSpecificBrick). ClearBoard takes every tile off
// at once. BoardPicture is Show()'s text, without the log line the Space key writes.

#include <string>

namespace qb {

class Board;

std::string PlaceTile(Board& board, int x, int y, int value);
void ClearBoard(Board& board);
bool IsSettled(const Board& board);
std::string BoardPicture(const Board& board);
std::string StateName(const Board& board);

}  // namespace qb
