/*
 * Keeps the builder's score values and mirrors score and best score into text lines. OnCreate
 * fills the lines from the stored preferences; after that SetScore updates them from memory and
 * writes no preference.
 */
#include "builder/score_tracker.h"

#include <string>

#include "board/play/scene_writes.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"
#include "progress/prefs.h"

namespace qb {

InstanceSlot<ScoreTracker> ScoreTracker::slot_;

void ScoreTracker::OnCreate() {
    slot_.Set(this);
    if (!Prefs().HasKey(Constants::PREFS_HIGH_SCORE_CLASSIC))
        Prefs().SetInt(Constants::PREFS_HIGH_SCORE_CLASSIC, 0);
    // SetScore compares with this running best, not with the stored one.
    levelBestScore = 0;
    if (LevelsManager* levels = LevelsManager::instance())
        currentLevel = levels->currentLevel;
    levelStars = 3;
    SetText(scoreText, "0");
    const std::string best = "BEST:" + std::to_string(Prefs().GetInt(Constants::PREFS_HIGH_SCORE_CLASSIC));
    SetText(gameoverhighScoreText, best);
    SetText(levelhighScoreText, best);
}

void ScoreTracker::SetScore(int32_t value) {
    score = value;
    SetText(scoreText, std::to_string(value));
    // Strictly greater: a score equal to the best leaves the best lines alone.
    if (value > levelBestScore) {
        levelBestScore = value;
        const std::string best = "BEST: " + std::to_string(value);
        SetText(gameoverhighScoreText, best);
        SetText(levelhighScoreText, best);
    }
}

}  // namespace qb
