#pragma once
// LevelFlow: the classic level on its board, from its start to its end: the definition, the
// goal indicators, the three stars and their timer, the level result, and how the level ends
// (complete, with the clear for coins; game over; the instant completions of a skip or a
// continue) and makes way for the next one. It also pays out the two rewards of the level-end
// panels.
//
// Owned by the Board, which keeps the state loop and calls in: LoadGame when the board is
// made and for the next level, RunStarTimer each frame, GoalsMet / CompleteWithGoals /
// OnGameOver from the state loop. The level flow reaches back for the grid (bricks, spawns,
// the clear), the board's state (pause) and its coins and power-ups.
//
// The level ends once per start (LevelOutcome). When the goals are met the stars are frozen,
// the result file written and the level advanced at once (so leaving during the clear keeps
// the level); the clear for coins, the panel texts of the completed level, "level_complete"
// and the panel follow 2 s later. A skip, the continue after a game over and SkipLevelDirect
// complete the level the same way at once; whichever comes first wins and the others do
// nothing. A lost level (game over) can still be passed by the continue.
//
// Results: LoadGame reads the level's result file (a missing, damaged or foreign file reads as
// no result, 0 stars, with one log line for a bad one); SaveGame writes the better of the
// stored and the running stars atomically and raises the star total by the improvement only
// when the write succeeded.
//
// A play-test (play_test_level.h) plays the definition handed over instead of the level's
// resource, and starts with the monsters handed with it. The run keeps nothing, and the
// switch is TestRun(): the level's result, the next level and the star total (SaveGame and
// KeepCompletion), the stored result read at the start, the level analytics (LevelAnalytics)
// and the review prompt all stand still, and the board keeps its coins in a purse of its own.
// The level number is the definition's (LevelNumber).
//
// A level without a definition (past the last one) or with a broken one is not played: the
// board stays in PAUSE and `levelMessagePanel` tells the player why. Past the last level the
// HUD shows no level number.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/board_scene_fields.h"
#include "board/level_data.h"
#include "board/level_save_object.h"
#include "board/play_test_level.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class Analytics;
class Board;
class LevelProgressBar;
class SmallMonsterObject;

// How the level of this start stands: played, completed (goals, skip or continue; once), or
// lost (game over; the continue can still complete it).
enum class LevelOutcome { Playing, Completed, Lost };

class LevelFlow {
public:
    enum class Completion { Skipped, Continued };

    static constexpr float kStarPunchStrength = 0.5f;
    static constexpr float kStarPunchSeconds = 0.35f;
    static constexpr int32_t kClearCoins = 5;
    static constexpr float kLevelPanelDelay = 2.0f;
    static constexpr int32_t kRewardCoins = 100;

    LevelFlow(Board& board, const LevelFlowSceneFields& scene);

    std::optional<LevelSaveObject> loadedSave;
    std::vector<Ref<SmallMonsterObject>> smallMonsterObjectsList;
    Ref<LevelProgressBar> progressBar;
    float timeLeft = 30;
    LevelData levelData;

    // --- start ---
    // The level definition, its goals and bricks, the stored result, three stars, two spawns.
    void LoadGame();
    void LoadLevel();
    // The message of a level that cannot be played, once the panel exists (the board's Start).
    void ShowPendingMessage();
    // The level definition was read and checked; without one the goals are not tested.
    bool levelLoaded() const { return levelLoaded_; }
    bool levelHasBricks() const { return levelHasBricks_; }
    LevelOutcome outcome() const { return outcome_; }
    bool Playing() const { return levelLoaded_ && outcome_ == LevelOutcome::Playing; }
    // This run plays a handed-over level and keeps nothing.
    bool TestRun() const { return playTest_.has_value(); }
    const std::optional<PlayTestLevel>& playTest() const { return playTest_; }
    // The number of the level played: the player's current level, or the play-test's.
    int32_t LevelNumber() const;

    // --- during play ---
    void UpdateStars(int32_t levelStars);
    // Three stars fall to two at 2/3 and to one at 1/3 of the time cap; standing still in
    // PAUSE and once the level has ended.
    void RunStarTimer();
    bool GoalsMet() const;

    // --- the end ---
    // The goals are met: stars frozen; the result, the next level and the coins of the clear
    // (credited as the level-up sequence starts) committed together; then the sequence (the
    // clear, then the panel) runs on.
    void CompleteWithGoals();
    void OnGameOver();
    // The instant completions from the texts on: three stars, the event, the panel, the save;
    // `pay` (the skip's price) is committed with the result.
    void CompleteAtOnce(Completion kind, const std::function<void()>& pay = {});
    void SkipLevelDirect();
    void LoadNextLevel();

    // --- the level-end panels' rewards ---
    void ExtraChanceRewarded();
    void HundredCoinsLevelUpReward();

    // --- results ---
    // Writes the result of the level being completed: what `alongside` writes (the next level,
    // the coins of the level end) is committed with it before the file, the star total's rise
    // after it (board/level_result_commit.h), so a kill leaves all of it or what the next start
    // completes. False when the file could not be written (the star total is then left as it
    // was; the next start tries the file again).
    // In a play-test nothing is written; `alongside` still runs.
    bool SaveGame(const std::function<void()>& alongside = {});
    LevelSaveObject CreateLevelSaveObject() const;

private:
    void ShowLevelMessage(const std::string& message);
    void ShowLevelPanelTexts(int32_t level, int32_t stars);
    bool FinishLevel(const std::function<void()>& alongside);
    // The end of a completed level as the progress keeps it: SaveGame with the next level
    // advanced alongside; in a play-test only `alongside`.
    bool KeepCompletion(const std::function<void()>& alongside);
    // Where the level's events go: the analytics service, none in a play-test.
    Analytics* LevelAnalytics() const;
    // Two spawns (level 4: two 64s first), or the play-test's monsters.
    void PlaceStartingMonsters();
    Routine OnLevelUp();
    void MakeGoalIndicators();
    void PlaceBricks();

    Board& board_;
    const LevelFlowSceneFields& scene_;
    bool levelLoaded_ = false;
    bool levelHasBricks_ = false;
    std::string levelMessage_;  // why there is no level to play, shown once the panel exists
    LevelOutcome outcome_ = LevelOutcome::Playing;
    int32_t completedLevel_ = 0;
    bool extraCoinsTaken_ = false;
    RoutineHandle levelUpRoutine_;
    std::optional<PlayTestLevel> playTest_;
};

}  // namespace qb
