/*
 * Looks up the Board by its object's name, giving null if object or component is missing, and
 * forwards two rewards to it.
 */
#include "services/ads/classic_board_rewards.h"

#include "board/board.h"
#include "platform/core/engine.h"

namespace qb {

Board* FindClassicBoard(const Engine& engine) {
    Object* holder = engine.Find("NodeBoard");
    return holder != nullptr ? holder->GetComponent<Board>() : nullptr;
}

void GiveLevelUpCoins(Board& board) {
    board.HundredCoinsLevelUpReward();
}

void GiveExtraChance(Board& board) {
    board.ExtraChanceRewarded();
}

}  // namespace qb
