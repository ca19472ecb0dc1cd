#pragma once
// The classic board as the receiver of two rewarded videos: the board of the active scene's
// "NodeBoard" object.
//
// FindClassicBoard() is that board, or null when the active scene holds none (an active
// "NodeBoard" with a Board component). The two Give... functions hand it its reward.

namespace qb {

class Board;
class Engine;

Board* FindClassicBoard(const Engine& engine);

// The level-complete panel's 100 coins with their counting, and its ad button hidden.
void GiveLevelUpCoins(Board& board);
// The game-over panel's continue: the lost level is passed.
void GiveExtraChance(Board& board);

}  // namespace qb
