#include "services/ads/classic_board_rewards.h"

#include "board/board.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace qb {
namespace {

// The board's two receivers are being written alongside; until a build has them, the reward
// is reported instead of granted. (Templates, so the test of a missing member is not an error.)
template <class ClassicBoard>
void CallLevelUpReward(ClassicBoard& board) {
    if constexpr (requires { board.HundredCoinsLevelUpReward(); })
        board.HundredCoinsLevelUpReward();
    else
        Log::Warning("Rewarded video \"Extra_Coins\": the board has no level-up reward yet, nothing granted");
}

template <class ClassicBoard>
void CallExtraChance(ClassicBoard& board) {
    if constexpr (requires { board.ExtraChanceRewarded(); })
        board.ExtraChanceRewarded();
    else
        Log::Warning("Rewarded video \"Continue_Game_Over\": the board has no continue yet, nothing granted");
}

}  // namespace

Board* FindClassicBoard(const Engine& engine) {
    Object* holder = engine.Find("NodeBoard");
    return holder != nullptr ? holder->GetComponent<Board>() : nullptr;
}

void GiveLevelUpCoins(Board& board) {
    CallLevelUpReward(board);
}

void GiveExtraChance(Board& board) {
    CallExtraChance(board);
}

}  // namespace qb
