/*
 * Carries a level from loading, through the star countdown, to a win, a loss or a skip, and stores
 * the result. LoadGame fills the board, RunStarTimer lowers the stars during play, and OnGameOver
 * or one of the completing methods ends the level. They share outcome_: Playing turns into Lost or
 * Completed, Lost can still turn into Completed, and LoadNextLevel sets it back to Playing.
 * Completions go through KeepCompletion and SaveGame, which run the accompanying work but store
 * nothing for a play-test.
 */
#include "board/level_flow.h"

#include "board/board.h"
#include "board/board_helpers.h"
#include "board/level_format/level_rules.h"
#include "board/level_result_commit.h"
#include "board/play_test_level.h"
#include "board/power_ups.h"
#include "board/small_monster_object.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/level_progress_bar.h"
#include "progress/levels_manager.h"
#include "progress/prefs.h"
#include "progress/star_count_manager.h"

namespace qb {

namespace {

// True for 11, 15, 20, 25 and so on; 10 and 12 give false.
bool AsksForReview(int32_t level) {
    return level == 11 || (level > 11 && level % 5 == 0);
}

// A failed level passes withStars as false, so its event carries no stars entry at all rather than
// a zero.
std::vector<AnalyticsParameter> EndParameters(int32_t level, float timeLeft, int32_t stars, bool withStars) {
    std::vector<AnalyticsParameter> parameters = {AnalyticsParameter::Integer("level", level),
                                                  AnalyticsParameter::Double("time_left", timeLeft),
                                                  AnalyticsParameter::Integer("coins_left", CoinBalance())};
    if (withStars)
        parameters.push_back(AnalyticsParameter::Integer("stars", stars));
    return parameters;
}

}  // namespace

LevelFlow::LevelFlow(Board& board, const LevelFlowSceneFields& scene) : board_(board), scene_(scene) {}

// --- start ---

void LevelFlow::LoadGame() {
    LoadLevel();
    // Cleared first, so a play-test runs with no stored result instead of the one from an earlier
    // load.
    loadedSave.reset();
    if (!TestRun()) {
        const LevelResultRead read = ReadLevelResult(board_.engine(), CurrentLevel());
        if (!read.error.empty())
            Log::Warning("Level result ignored, the level counts as not yet passed: " + read.error);
        loadedSave = read.save;
    }
    // Each level starts at three stars; RunStarTimer only takes them away.
    SetLevelStars(3);
    UpdateStars(3);
    // A level that did not load gets no monsters: its message is showing and the board is paused.
    if (!levelLoaded_)
        return;
    PlaceStartingMonsters();
}

void LevelFlow::PlaceStartingMonsters() {
    // A play-test that lists tiles gets exactly those. One without a list falls through to the two
    // random tiles below.
    if (TestRun() && !playTest_->tiles.empty()) {
        for (const PlayTestTile& tile : playTest_->tiles)
            board_.CreateSpecificBlock(tile.x, tile.y, tile.value);
        return;
    }
    // This level asks for four tiles in all: two of the fixed value here, then the usual two
    // random ones.
    if (!TestRun() && CurrentLevel() == kLevelWithStartingSixtyFours) {
        board_.CreateMonsterAtRandomPosition(kStartingSixtyFour);
        board_.CreateMonsterAtRandomPosition(kStartingSixtyFour);
    }
    board_.CreateRandom();
    board_.CreateRandom();
}

void LevelFlow::LoadLevel() {
    // A play-test handed over for this board is taken once; the board keeps it for the run.
    if (std::optional<PlayTestLevel> handed = TakePlayTest(board_.engine())) {
        // Replaced only when a new play-test was handed over, so loading again without one keeps
        // the earlier playTest_ and TestRun() stays as it was.
        playTest_ = std::move(handed);
        OpenCoinPurse(board_.engine());
    }
    const int32_t level = LevelNumber();
    if (!TestRun() && AsksForReview(level))
        AskForReview();

    const LevelDataRead read = TestRun() ? ReadPlayTestLevel(*playTest_, levelData)
                                         : ReadLevelData(board_.engine(), level, levelData);
    levelLoaded_ = read.Ok();
    if (!levelLoaded_) {
        // The rest of this method still runs after a failure, so it gets a default definition to
        // work on.
        levelData = LevelData{};
        Log::Error("Cannot load level " + std::to_string(level) + ": " + read.error);
        // Kept in a member because ShowPendingMessage may have to show it again later.
        levelMessage_ =
            read.missing
                ? "Hooray! You have played every level so far!\nNew levels are on their way."
                : "Oops! Level " + std::to_string(level) + " cannot be played:\nits file is damaged.";
        ShowLevelMessage(levelMessage_);
    } else {
        levelMessage_.clear();
        SetActive(scene_.levelMessagePanel, false);
    }

    MakeGoalIndicators();
    PlaceBricks();

    // The countdown starts from the full cap of the definition just read, so this has to follow
    // the read above.
    timeLeft = levelData.timeCap;
    // Past the last level there is no level to name: the HUD behind the message stays blank.
    SetText(scene_.LevelNumberText, levelLoaded_   ? std::to_string(levelData.level)
                                    : read.missing ? ""
                                                   : std::to_string(level));
    SetActive(scene_.levelUpAdButton, true);
    extraCoinsTaken_ = false;
    board_.powerUps().FollowBricks();

    if (Analytics* analytics = LevelAnalytics()) {
        analytics->LogEvent("load_level", "level", level);
        analytics->LogEvent("level_" + std::to_string(level));
    }
}

int32_t LevelFlow::LevelNumber() const {
    return TestRun() ? playTest_->definition.level : CurrentLevel();
}

// Count and type at the same index k form one goal; a zero in either marks the slot as unused. The
// list holds only indicators that were really made, so its positions need not match k.
void LevelFlow::MakeGoalIndicators() {
    smallMonsterObjectsList.clear();
    Object* container = scene_.smallMonstersContainer.get();
    for (size_t k = 0; k < levelData.monsterCount.size(); ++k) {
        if (levelData.monsterCount[k] == 0 || levelData.monsterTypes[k] == 0)
            continue;
        if (container == nullptr || !scene_.smallMonsterTemplate)
            continue;
        Object& indicatorObject = scene_.smallMonsterTemplate(*container);
        indicatorObject.localScale = Vec3::One();
        SmallMonsterObject* indicator = indicatorObject.GetComponent<SmallMonsterObject>();
        if (indicator == nullptr)
            continue;
        indicator->SetValue(levelData.monsterTypes[k]);
        indicator->SetCount(levelData.monsterCount[k]);
        smallMonsterObjectsList.push_back(indicator);
    }
}

void LevelFlow::PlaceBricks() {
    levelHasBricks_ = false;
    for (int32_t x = 0; x < board_.row; ++x) {
        const LevelData::CellColumn& column = levelData.Column(x);
        // Stops at the smaller of the board's height and the definition's column length, so the
        // column is not read past its end.
        for (int32_t i = 0; i < board_.col && i < kLevelCellsPerColumn; ++i) {
            if (column[static_cast<size_t>(i)] == LevelData::kBrickCode) {
                board_.CreateSpecificBrick(x, i);
                levelHasBricks_ = true;
            }
        }
    }
}

void LevelFlow::ShowLevelMessage(const std::string& message) {
    SetText(scene_.levelMessageText, message);
    SetActive(scene_.levelMessagePanel, true);
    board_.state = Board::State::PAUSE;
}

// Does nothing for a level that loaded; otherwise it shows the text LoadLevel kept and pauses the
// board again.
void LevelFlow::ShowPendingMessage() {
    if (!levelLoaded_)
        ShowLevelMessage(levelMessage_);
}

// --- during play ---

void LevelFlow::UpdateStars(int32_t stars) {
    // A count outside 1 to 3 leaves the star images as they are.
    if (stars < 1 || stars > 3)
        return;
    SetStar(scene_.oneStar, true, true);
    SetStar(scene_.twoStar, stars >= 2, stars >= 2);
    SetStar(scene_.threeStar, stars >= 3, stars >= 3);
}

void LevelFlow::RunStarTimer() {
    // The stars are frozen once the level has ended: a resumed pause menu during the clear
    // must not take a star away from a level already saved.
    if (timeLeft <= 0 || board_.state == Board::State::PAUSE || outcome_ != LevelOutcome::Playing)
        return;
    // The last frame may take timeLeft below zero; the test above then ends the countdown.
    timeLeft -= board_.engine().time().deltaTime;
    if (LevelProgressBar* bar = progressBar.get())
        bar->UpdateProgress(timeLeft / levelData.timeCap);
    const float cap = levelData.timeCap;
    // With a cap of 90, three stars become two at 60 left and one at 30 left. The lower limit is
    // tested first, so one long frame can go straight from three to one. The LevelStars() tests
    // make each drop happen once.
    if (timeLeft <= cap / 3 && LevelStars() >= 2) {
        SetLevelStars(1);
        UpdateStars(1);
    } else if (timeLeft <= cap / 1.5f && LevelStars() >= 3) {
        SetLevelStars(2);
        UpdateStars(2);
    }
}

// A level that did not load is never won, whatever its counts say. A count below zero is met just
// like zero.
bool LevelFlow::GoalsMet() const {
    return levelLoaded_ && std::all_of(levelData.monsterCount.begin(), levelData.monsterCount.end(),
                                       [](int32_t c) { return c <= 0; });
}

// --- game over ---

void LevelFlow::OnGameOver() {
    // Only the first call in a level acts; a lost or completed level cannot be lost again.
    if (outcome_ != LevelOutcome::Playing)
        return;
    outcome_ = LevelOutcome::Lost;
    Prefs().Checkpoint();  // a level end: a quiet moment to keep the store's log small
    const int32_t level = LevelNumber();
    if (Analytics* analytics = LevelAnalytics())
        analytics->LogEvent("level_failed", EndParameters(level, timeLeft, 0, false));
    board_.EnterPause();
    SetText(scene_.GameOverLevelText, scene_.levelWord + " " + std::to_string(level));
    SetText(scene_.GameOverCoinText, std::to_string(CoinBalance()));
    SetActive(scene_.gameOverPanel, true);
    if (SwitchOn(Constants::PREFS_SOUND_ON)) {
        if (AudioSource* source = board_.audio.get()) {
            // Whatever the source is playing is cut off before the game-over clip starts.
            source->Stop();
            board_.PlayClip(scene_.gameOverSound, 1);
        }
    }
}

// --- completing the level ---

bool LevelFlow::FinishLevel(const std::function<void()>& alongside) {
    // A lost level passes this test; only a completed or unloaded one is refused. True means that
    // the level ended with this call, not that its result was stored.
    if (outcome_ == LevelOutcome::Completed || !levelLoaded_)
        return false;
    outcome_ = LevelOutcome::Completed;
    // Set before KeepCompletion, which may advance the current level: the record and the panel
    // must still name the level just played.
    completedLevel_ = LevelNumber();
    KeepCompletion(alongside);
    return true;
}

void LevelFlow::CompleteWithGoals() {
    // The level-up routine credits the coins of the clear as it starts: they belong to the win.
    FinishLevel([this] {
        // The handle is kept so that LoadNextLevel can stop the routine.
        levelUpRoutine_ = board_.StartRoutine(OnLevelUp());
        board_.TrackRoutine(levelUpRoutine_);
    });
}

void LevelFlow::ShowLevelPanelTexts(int32_t level, int32_t stars) {
    SetText(scene_.LevelText, scene_.levelWord + " " + std::to_string(level));
    SetText(scene_.LevelCoinText, std::to_string(board_.ShownCoinTarget()));
    if (stars >= 1 && stars <= 3) {
        SetStar(scene_.LevelUpStarOne, true, false);
        SetStar(scene_.LevelUpStarTwo, stars >= 2, false);
        SetStar(scene_.LevelUpStarThree, stars >= 3, false);
    }
}

Routine LevelFlow::OnLevelUp() {
    if (SwitchOn(Constants::PREFS_SOUND_ON))
        board_.PlayClip(scene_.levelUpSound, 1);
    board_.EnterPause();
    int32_t multiplier = 5;
    // Takes monsters only: empty cells, bricks (0) and tiles already leaving are skipped. The
    // multiplier rises just for the tiles taken, so three monsters get 5, 6 and 7.
    for (const auto& node : board_.nodeData) {
        if (node->value && *node->value >= 2 && !board_.IsLeaving(*node))
            board_.ShowAnimationThenDestroy(node.get(), multiplier++, false);
    }
    co_await Wait(kLevelPanelDelay);
    // Read after the wait, yet still the stars of the win, because RunStarTimer stops once
    // outcome_ is no longer Playing.
    const int32_t stars = LevelStars();
    ShowLevelPanelTexts(completedLevel_, stars);
    if (Analytics* analytics = LevelAnalytics())
        analytics->LogEvent("level_complete", EndParameters(completedLevel_, timeLeft, stars, true));
    SetActive(scene_.levelPanel, true);
}

// Ends the level without clearing tiles, always with three stars whatever the timer left. `pay`
// may be empty; when given, it runs with the saving of the result, before the panel shows its coin
// text.
void LevelFlow::CompleteAtOnce(Completion kind, const std::function<void()>& pay) {
    const int32_t level = LevelNumber();
    outcome_ = LevelOutcome::Completed;
    completedLevel_ = level;
    board_.state = Board::State::PAUSE;
    // Must come before KeepCompletion, since the record to be saved takes its stars from
    // LevelStars().
    SetLevelStars(3);
    // Captures locals by reference, so it has to run before this method returns.
    KeepCompletion([&] {
        if (pay)
            pay();
        ShowLevelPanelTexts(level, 3);
        const char* event = kind == Completion::Skipped ? "level_skipped" : "skip_level_game_over";
        if (Analytics* analytics = LevelAnalytics())
            analytics->LogEvent(event, EndParameters(level, timeLeft, 3, true));
        SetActive(scene_.levelPanel, true);
    });
    board_.RefreshCoinTexts();
    if (LevelsManager* levels = LevelsManager::instance(); levels != nullptr && !TestRun())
        levels->RefreshLevels();
}

void LevelFlow::SkipLevelDirect() {
    if (outcome_ == LevelOutcome::Completed || !levelLoaded_)
        return;
    CompleteAtOnce(Completion::Continued);
}

// --- the next level ---

void LevelFlow::LoadNextLevel() {
    // Only a completed level leads on; this also makes a second call during the next level do
    // nothing.
    if (outcome_ != LevelOutcome::Completed)
        return;
    // Stopped first, or a routine still waiting would open the level panel over the next level.
    levelUpRoutine_.Stop();
    board_.ClearTilesForNextLevel();
    SetActive(scene_.levelPanel, false);
    board_.ResetStateLoop();
    // Both are reset before LoadGame, so the new level can be lost or won and its record is not
    // made under the old number.
    outcome_ = LevelOutcome::Playing;
    completedLevel_ = 0;
    LoadGame();
    if (LevelsManager* levels = LevelsManager::instance(); levels != nullptr && !TestRun())
        levels->RefreshLevels();
    board_.powerUps().RefreshHintStatus();
}

// --- the level-end panels' rewards ---

void LevelFlow::ExtraChanceRewarded() {
    if (outcome_ != LevelOutcome::Lost) {
        Log::Info("A continue arrived for a level that is not lost; nothing to continue");
        return;
    }
    SetActive(scene_.gameOverAdButton, false);
    SetActive(scene_.gameOverPanel, false);
    board_.showingPanel = false;
    // Turns Lost into Completed, so a second continue for the same level is turned away above.
    SkipLevelDirect();
}

void LevelFlow::HundredCoinsLevelUpReward() {
    // One extra-coins reward per completed level: the offer hides with the first.
    if (outcome_ != LevelOutcome::Completed || extraCoinsTaken_) {
        Log::Info("Extra coins arrived with no level-complete offer open; nothing granted");
        return;
    }
    // Stays set until LoadLevel clears it for the next level.
    extraCoinsTaken_ = true;
    SetText(scene_.LevelCoinText, std::to_string(board_.ShownCoinTarget()));
    board_.StartCoinRoutine(board_.IncreaseCoins(CoinBalance(), kRewardCoins, FlyingCoins::kCountSeconds));
    SetActive(scene_.levelUpAdButton, false);
}

// --- results ---

LevelSaveObject LevelFlow::CreateLevelSaveObject() const {
    // The completed level comes first, because the current level may already have moved on when
    // the record is made.
    const int32_t level = completedLevel_ != 0 ? completedLevel_ : LevelNumber();
    LevelSaveObject record{level, 0, 0};
    const int32_t stored = loadedSave && loadedSave->levelNumber == level ? loadedSave->levelStars : 0;
    // A replay never lowers a result: with 3 stored and 2 earned now, 3 is written. A stored
    // record of another level counts as 0.
    record.levelStars = std::max(LevelStars(), stored);
    return record;
}

bool LevelFlow::KeepCompletion(const std::function<void()>& alongside) {
    if (TestRun()) {
        alongside();
        return true;
    }
    return SaveGame([&] {
        // Advancing goes with the commit of the result and comes before `alongside`, which
        // therefore must not rely on CurrentLevel() for the level just ended.
        if (LevelsManager* levels = LevelsManager::instance())
            levels->AdvanceLevel();
        alongside();
    });
}

Analytics* LevelFlow::LevelAnalytics() const {
    // Null during a play-test, so the callers' tests skip their events.
    return TestRun() ? nullptr : &Services::GetAnalytics();
}

bool LevelFlow::SaveGame(const std::function<void()>& alongside) {
    if (TestRun()) {
        // Nothing of a play-test is kept; what goes with the result still happens.
        if (alongside)
            alongside();
        return true;
    }
    const LevelSaveObject record = CreateLevelSaveObject();
    const int32_t stored =
        loadedSave && loadedSave->levelNumber == record.levelNumber ? loadedSave->levelStars : 0;
    const Status written = CommitLevelResult(board_.engine(), record, alongside, [&] {
        // Only the improvement is added to the total: going from 1 star to 3 adds 2, and an equal
        // result adds nothing.
        if (record.levelStars > stored) {
            if (StarCountManager* stars = StarCountManager::instance())
                stars->SetStarCount(stars->StarCount() + (record.levelStars - stored));
        }
    });
    if (!written.Ok()) {
        Log::Error("Cannot save the result of level " + std::to_string(record.levelNumber) + ": " +
                   written.error);
        return false;
    }
    // Updated only after a successful write. From then on, saving the same record again adds no
    // stars, while after a failure the old record still sets the difference.
    loadedSave = record;
    return true;
}

}  // namespace qb
