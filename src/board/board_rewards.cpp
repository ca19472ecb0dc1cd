// Board: the rewarded-video offers of the level-end panels and the receivers of their rewards
// (paid out by the level flow), and the review prompt some levels ask for.
#include "board/board.h"
#include "board/board_helpers.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

#include "services/ads/ads_manager.h"
#include "services/ads/placements.h"
#include "services/review/game_review_manager.h"

namespace qb {

// The board takes its two rewards while it is active, as the one board of the scene.
void Board::OnEnable() {
    extraCoinsReceiver_ =
        RegisterRewardReceiver(engine(), placements::kExtraCoins, [this] { HundredCoinsLevelUpReward(); });
    continueReceiver_ =
        RegisterRewardReceiver(engine(), placements::kContinueGameOver, [this] { ExtraChanceRewarded(); });
}

void Board::OnDisable() {
    extraCoinsReceiver_.Reset();
    continueReceiver_.Reset();
}

void AskForReview() {
    if (GameReviewManager* review = GameReviewManager::instance())
        review->TriggerManualReview();
}

void Board::ShowExtraChanceRewarded() {
    AdsManager::RequestRewardedVideo(placements::kContinueGameOver);
}

void Board::ShowExtraCoinRewarded() {
    AdsManager::RequestRewardedVideo(placements::kExtraCoins);
}

}  // namespace qb
