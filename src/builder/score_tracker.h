#pragma once
// ScoreTracker: the holder of the classic score keys in the builder scene.
//
// When it is created it registers itself as `instance`, writes 0 under "highscore" when the
// key is missing, takes the level chosen on the level map as CurrentLevel (1 without a
// LevelsManager), and shows "0" and "BEST:" + the stored best score. Only the Score setter
// does more than store: it shows the score, and a score above LevelBestScore becomes the new
// best, shown as "BEST: " + it. The builder stores Score and TotalScore when it saves.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/instance.h"
#include "platform/core/ref.h"

namespace qb {

class Text;

// The three lines the holder writes; it writes them when it is created, so the scene hands
// them over with it.
struct ScoreTrackerTexts {
    Ref<Text> gameoverhighScoreText;
    Ref<Text> levelhighScoreText;
    Ref<Text> scoreText;
};

class ScoreTracker : public Component {
public:
    static ScoreTracker* instance() { return slot_.Get(); }

    ScoreTracker() = default;
    explicit ScoreTracker(const ScoreTrackerTexts& texts)
        : gameoverhighScoreText(texts.gameoverhighScoreText),
          levelhighScoreText(texts.levelhighScoreText),
          scoreText(texts.scoreText) {}

    Ref<Text> gameoverhighScoreText;
    Ref<Text> levelhighScoreText;
    Ref<Text> scoreText;

    int32_t Score() const { return score; }
    void SetScore(int32_t value);
    int32_t TotalScore() const { return totalScore; }
    void SetTotalScore(int32_t value) { totalScore = value; }
    int32_t LevelBestScore() const { return levelBestScore; }
    void SetLevelBestScore(int32_t value) { levelBestScore = value; }
    int32_t CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int32_t value) { currentLevel = value; }
    int32_t LevelStars() const { return levelStars; }
    void SetLevelStars(int32_t value) { levelStars = value; }

protected:
    void OnCreate() override;

private:
    static InstanceSlot<ScoreTracker> slot_;
    int32_t score = 0;
    int32_t totalScore = 0;
    int32_t levelBestScore = 0;
    int32_t currentLevel = 1;
    int32_t levelStars = 3;
};

}  // namespace qb
