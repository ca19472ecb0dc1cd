// RushBoard: the end of a game: the removal sequence, the panel, the best score and its
// leaderboard, the double-score video, and leaving the scene.
#include "board/play/coin_balance.h"
#include "board/play/coloured_puffs.h"
#include "board/play/flying_coins.h"
#include "board/play/motion_watch.h"
#include "board/play/scene_writes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "progress/scene_names.h"
#include "rush/rush_board.h"
#include "rush/timer_progress.h"
#include "services/ads/ads_manager.h"
#include "services/ads/placements.h"

namespace qb {

void RushBoard::OnEnable() {
    doubleScoreReceiver_ =
        RegisterRewardReceiver(engine(), placements::kDoubleScoreRushMode, [this] { DoubleScoreReward(); });
}

void RushBoard::OnDisable() {
    doubleScoreReceiver_.Reset();
}

// The timer, a move attempt and a spawn can each end the game, even within one frame; the flag
// lets the first call through and turns later ones into no-ops.
void RushBoard::OnGameOver() {
    if (gameOver_)
        return;
    gameOver_ = true;
    if (TimerProgress* bar = progressBar.get())
        bar->StopTick();
    int32_t multiplier = kFirstRemovalStep;
    for (const auto& cell : nodeData) {
        // An empty cell uses up no step, so the gaps stay even: three tiles go at 0.5, 0.6 and 0.7
        // s however many empty cells lie between them.
        if (cell->value.value_or(0) >= 2)
            ShowAnimationThenDestroy(cell.get(), multiplier++);
    }
    Services::GetAnalytics().LogEvent(
        "rush_game_over",
        {AnalyticsParameter::Integer("score", score), AnalyticsParameter::Integer("best", highScore),
         AnalyticsParameter::Integer("coins_left", CoinBalance())});
    panelRoutine_ = StartRoutine(PanelAfterGameOver());
    // Tracked like the tile removals, so the board's motion covers the wait for the panel as well.
    motion().Track(panelRoutine_);
}

Routine RushBoard::PanelAfterGameOver() {
    // Counted from the start of the removal sequence, not from the last tile to vanish.
    co_await Wait(kPanelDelay);
    GameOverPanel();
}

void RushBoard::ShowAnimationThenDestroy(Node* cell, int32_t waitMultiplier) {
    if (cell == nullptr)
        return;
    Ref<RushBoard> self(this);
    // Runs when the tile's delay is over, by which time the board may be gone; the Ref then yields
    // null and no coins fly.
    auto flyCoins = [self](Node& node) {
        if (RushBoard* board = self.get()) {
            const Object* background = node.nodeRectObj.get();
            board->AnimateCoins(background ? background->WorldPosition() : board->object().WorldPosition(),
                                kCoinsPerTile);
        }
    };
    const float delay = static_cast<float>(waitMultiplier) * kPoofStepSeconds;
    motion().Track(StartRoutine(PoofAway(cell, delay, flyCoins, ColouredPuffs(poofAnimationObject))));
}

void RushBoard::AnimateCoins(Vec3 collectedCoinPos, int32_t amount) {
    coins_->FlyPayingCoins(collectedCoinPos, amount);
}

void RushBoard::GameOverPanel() {
    if (SwitchOn(Constants::PREFS_SOUND_ON)) {
        if (AudioSource* source = audio.get()) {
            source->Stop();
            PlayClip(gameOverSound);
        }
    }
    SetActive(gameOverPanel, true);
    SetText(gameOverScoreText, LookUp(translate, kRushScoreLineHead) + std::to_string(score));
    SetText(gameOverHighScoreText, LookUp(translate, kRushBestLineHead) + std::to_string(highScore));
    // Does two jobs: it opens the double-score offer that DoubleScoreReward checks, and it makes
    // Resume keep the state at PAUSE.
    panelShown_ = true;
    state = State::PAUSE;
    // The best score, not this game's.
    SubmitBest();
    ShowTopScores();
}

// Called with the running score after each merge and with a doubled score. Equalling the best is
// no record: with a best of 100, a score of 100 changes nothing, while 108 updates the field, the
// store and the label together.
void RushBoard::RaiseBest(int32_t candidate) {
    if (candidate <= highScore)
        return;
    highScore = candidate;
    Prefs().SetInt(Constants::PREFS_HIGH_SCORE_RUSH, highScore);
    SetText(highScoreText, std::to_string(highScore));
}

void RushBoard::SubmitBest() const {
    Services::GetCloudServices().SubmitScore(kLeaderboard, highScore);
}

void RushBoard::ShowTopScores() {
    const std::vector<LeaderboardEntry> top =
        Services::GetCloudServices().Top(kLeaderboard, static_cast<int>(gameOverTopScoreTexts.size()));
    SetActive(gameOverTopScores, !top.empty());
    // Walks the labels rather than the entries, so leftover labels are blanked: with two entries
    // and five labels, the last three get an empty line.
    for (size_t i = 0; i < gameOverTopScoreTexts.size(); ++i) {
        std::string line;
        if (i < top.size()) {
            // The day is enough on the panel; the board keeps the full instant.
            line = std::to_string(i + 1) + ".  " + std::to_string(top[i].score) + "   " +
                   top[i].time.substr(0, 10);
        }
        SetText(gameOverTopScoreTexts[i], std::move(line));
    }
}

void RushBoard::ShowDoubleScoreRewarded() {
    AdsManager::RequestRewardedVideo(placements::kDoubleScoreRushMode);
}

// Nothing is doubled before GameOverPanel has run, and scoreDoubled_ turns away a second reward.
// Both flags belong to this board, so the next game's board starts with a fresh offer.
void RushBoard::DoubleScoreReward() {
    // The offer is the game-over panel's, once per game.
    if (!panelShown_ || scoreDoubled_) {
        Log::Info("A doubled score arrived with no rush game-over offer open; nothing doubled");
        return;
    }
    scoreDoubled_ = true;
    SetActive(gameOverAdButton, false);
    score *= 2;
    // The HUD behind the panel shows the doubled score too, as the best line beside it does.
    SetText(scoreText, std::to_string(score));
    SetText(gameOverScoreText, LookUp(translate, kRushScoreLineHead) + std::to_string(score));
    // A score of 300 doubled to 600 beats a best of 500, while 200 doubled to 400 leaves it alone.
    // RaiseBest must come first, because the label and SubmitBest both read highScore.
    if (score > highScore) {
        RaiseBest(score);
        SetText(gameOverHighScoreText, LookUp(translate, kRushBestLineHead) + std::to_string(highScore));
        SubmitBest();
        ShowTopScores();
    }
}

// A new game comes from loading the scene again, not from resetting fields: the new board brings
// its own clock and flags, and CreateRushBoard clears the class-wide score.
void RushBoard::ContinueOnGameOver() {
    engine().LoadScene(std::string(scene_names::kRushMode));
}

void RushBoard::GoHome() {
    engine().LoadScene(std::string(scene_names::kHomeScreen));
}

}  // namespace qb
