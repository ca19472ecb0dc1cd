// Board: the rewarded-video offers of the level-end panels, the rewards they bring, and the
// review prompt some levels ask for.
#include "board/board.h"
#include "board/board_helpers.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

#include "services/ads/ads_manager.h"
#include "services/ads/placements.h"
#include "services/review/game_review_manager.h"

namespace qb {

using namespace board_detail;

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

void board_detail::AskForReview() {
    if (GameReviewManager* review = GameReviewManager::instance())
        review->TriggerManualReview();
}

void Board::ShowExtraChanceRewarded() {
    AdsManager::RequestRewardedVideo(placements::kContinueGameOver);
}

void Board::ShowExtraCoinRewarded() {
    AdsManager::RequestRewardedVideo(placements::kExtraCoins);
}

void Board::ExtraChanceRewarded() {
    if (levelOutcome_ != LevelOutcome::Lost) {
        Log::Info("A continue arrived for a level that is not lost; nothing to continue");
        return;
    }
    SetActive(gameOverAdButton, false);
    SetActive(gameOverPanel, false);
    showingPanel = false;
    SkipLevelDirect();
}

void Board::HundredCoinsLevelUpReward() {
    // One extra-coins reward per completed level: the offer hides with the first.
    if (levelOutcome_ != LevelOutcome::Completed || extraCoinsTaken_) {
        Log::Info("Extra coins arrived with no level-complete offer open; nothing granted");
        return;
    }
    extraCoinsTaken_ = true;
    SetText(LevelCoinText, std::to_string(ShownCoinTarget()));
    StartCoinRoutine(IncreaseCoins(CoinBalance(), kRewardCoins, kCountSeconds));
    SetActive(levelUpAdButton, false);
}

void Board::HundredCoinsReward() {
    if (giftTaken_)
        return;
    giftTaken_ = true;
    SetActive(shopPanel, false);
    StartCoinRoutine(IncreaseCoins(CoinBalance(), kRewardCoins, kCountSeconds));
    SetActive(congratsPanel, true);
}

}  // namespace qb
