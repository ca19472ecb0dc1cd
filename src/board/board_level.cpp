// Board: starting a level, its goals, stars and timer, and how it ends: complete (with the
// clear for coins), game over, the next level, the continue, the instant completions.
#include "board/board.h"
#include "board/board_helpers.h"
#include "board/play/node_object.h"
#include "board/play/punch.h"
#include "board/poof_animation.h"
#include "board/small_monster_object.h"
#include "board/sprite_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "progress/level_progress_bar.h"
#include "progress/levels_manager.h"
#include "progress/prefs.h"

namespace qb {

using namespace board_detail;

namespace {

// Level 11 asks, then each multiple of five above it: 15, 20, 25. Levels 5 and 10 do not, because
// the second test needs a level above 11.
bool AsksForReview(int32_t level) {
    return level == 11 || (level > 11 && level % 5 == 0);
}

// With withStars false the stars argument is ignored and the event carries no star count, as for a
// lost level. The coin balance is read at the moment of the call.
std::vector<AnalyticsParameter> EndParameters(int32_t level, float timeLeft, int32_t stars, bool withStars) {
    std::vector<AnalyticsParameter> parameters = {AnalyticsParameter::Integer("level", level),
                                                  AnalyticsParameter::Double("time_left", timeLeft),
                                                  AnalyticsParameter::Integer("coins_left", CoinBalance())};
    if (withStars)
        parameters.push_back(AnalyticsParameter::Integer("stars", stars));
    return parameters;
}

}  // namespace

void Board::LoadLevel() {
    const int32_t level = CurrentLevel();
    if (AsksForReview(level))
        AskForReview();

    const LevelDataRead read = ReadLevelData(engine(), level, levelData);
    levelLoaded_ = read.Ok();
    if (!levelLoaded_) {
        // A failed read may have left something in levelData; resetting it keeps the goal and
        // brick loops below from working on half a level.
        levelData = LevelData{};
        Log::Error("Cannot load level " + std::to_string(level) + ": " + read.error);
        levelMessage_ =
            read.missing
                ? "Hooray! You have played every level so far!\nNew levels are on their way."
                : "Oops! Level " + std::to_string(level) + " cannot be played:\nits file is damaged.";
        ShowLevelMessage(levelMessage_);
    } else {
        levelMessage_.clear();
        SetActive(levelMessagePanel, false);
    }

    // This drops only the handles. On the way to a next level ClearTilesForNextLevel has already
    // destroyed the indicator objects themselves.
    smallMonsterObjectsList.clear();
    Object* container = smallMonstersContainer.get();
    for (size_t k = 0; k < levelData.monsterCount.size(); ++k) {
        if (levelData.monsterCount[k] == 0 || levelData.monsterTypes[k] == 0)
            continue;
        if (container == nullptr || !smallMonsterTemplate)
            continue;
        Object& indicatorObject = smallMonsterTemplate(*container);
        indicatorObject.localScale = Vec3::One();
        SmallMonsterObject* indicator = indicatorObject.GetComponent<SmallMonsterObject>();
        if (indicator == nullptr)
            continue;
        indicator->SetValue(levelData.monsterTypes[k]);
        indicator->SetCount(levelData.monsterCount[k]);
        smallMonsterObjectsList.push_back(indicator);
    }

    levelHasBricks_ = false;
    for (int32_t x = 0; x < row; ++x) {
        const std::array<int32_t, 4>& column = levelData.Column(x);
        // The bound of 4 belongs to the column array, so the index stays inside it even if the
        // grid's col were larger.
        for (int32_t i = 0; i < col && i < 4; ++i) {
            if (column[static_cast<size_t>(i)] == LevelData::kBrickCode) {
                CreateSpecificBrick(x, i);
                levelHasBricks_ = true;
            }
        }
    }
    // Level 4 gets two extra 64 monsters. They come after the brick loop, so their random cells
    // are picked on a board that already holds its bricks.
    if (level == 4 && levelLoaded_) {
        CreateMonsterAtRandomPosition(64);
        CreateMonsterAtRandomPosition(64);
    }

    timeLeft = levelData.timeCap;
    // A loaded level shows the number from its own data; one that failed to load has none, so the
    // player's current level is shown instead.
    SetText(LevelNumberText, std::to_string(levelLoaded_ ? levelData.level : level));
    SetActive(levelUpAdButton, true);
    extraCoinsTaken_ = false;
    // The brick-break button follows the level: open from its unlock level on, on levels that
    // have bricks (a level without bricks locks it, and a later level with bricks opens it).
    if (!levelHasBricks_ || level < kBrickBreakUnlockLevel) {
        DisablePowerup(brickBreakButton);
    } else {
        EnablePowerup(brickBreakButton, DefaultBrickBreakSprite);
    }

    Analytics& analytics = Services::GetAnalytics();
    analytics.LogEvent("load_level", "level", level);
    analytics.LogEvent("level_" + std::to_string(level));
}

// Sets PAUSE directly, so no interrupted state is recorded: there is no move to go back to on a
// level that cannot be played.
void Board::ShowLevelMessage(const std::string& message) {
    SetText(levelMessageText, message);
    SetActive(levelMessagePanel, true);
    state = State::PAUSE;
}

// With 2, the first two stars are filled and punched and the third is emptied without a punch. A
// count outside 1 to 3 leaves all three pictures as they are.
void Board::UpdateStars(int32_t stars) {
    if (stars < 1 || stars > 3)
        return;
    SetStar(oneStar, true, true);
    SetStar(twoStar, stars >= 2, stars >= 2);
    SetStar(threeStar, stars >= 3, stars >= 3);
}

void Board::RunStarTimer() {
    // The stars are frozen once the level has ended: a resumed pause menu during the clear
    // must not take a star away from a level already saved.
    if (timeLeft <= 0 || state == State::PAUSE || levelOutcome_ != LevelOutcome::Playing)
        return;
    // LoadLevel starts timeLeft at timeCap, so a level with a cap of 0 has already returned at the
    // guard above and the division below never sees a zero cap.
    timeLeft -= engine().time().deltaTime;
    if (LevelProgressBar* bar = progressBar.get())
        bar->UpdateProgress(timeLeft / levelData.timeCap);
    const float cap = levelData.timeCap;
    // With a cap of 90 s the third star goes at 60 s left and the second at 30 s. The lower limit
    // is tested first, so one long frame that crosses both goes straight to one star. The
    // LevelStars() tests make each loss happen once, not on every later frame.
    if (timeLeft <= cap / 3 && LevelStars() >= 2) {
        SetLevelStars(1);
        UpdateStars(1);
    } else if (timeLeft <= cap / 1.5f && LevelStars() >= 3) {
        SetLevelStars(2);
        UpdateStars(2);
    }
}

// --- game over and restart ---

void Board::OnGameOver() {
    if (levelOutcome_ != LevelOutcome::Playing)
        return;
    // Set before anything else, so a second call returns at the guard and the star timer stops. A
    // level that is no longer Playing also takes no power-up.
    levelOutcome_ = LevelOutcome::Lost;
    const int32_t level = CurrentLevel();
    Services::GetAnalytics().LogEvent("level_failed", EndParameters(level, timeLeft, 0, false));
    EnterPause();
    SetText(GameOverLevelText, "Level " + std::to_string(level));
    SetText(GameOverCoinText, std::to_string(CoinBalance()));
    SetActive(gameOverPanel, true);
    if (SwitchOn(Constants::PREFS_SOUND_ON)) {
        // Whatever the source is playing is cut off first, so the game-over clip is heard alone.
        if (AudioSource* source = audio.get()) {
            source->Stop();
            PlayClip(gameOverSound, 1);
        }
    }
}

void Board::RestartGameOverPanel() {
    state = State::WAIT;
    engine().LoadScene("Game");
}

// --- completing the level ---

bool Board::FinishLevel() {
    // Returns true once per level: a second call finds it Completed and neither saves nor advances
    // again. A level that did not load can never be finished.
    if (levelOutcome_ == LevelOutcome::Completed || !levelLoaded_)
        return false;
    levelOutcome_ = LevelOutcome::Completed;
    // Recorded before AdvanceLevel, because OnLevelUp labels its panel and its event with this
    // number after the level counter has been told to move on.
    completedLevel_ = CurrentLevel();
    SaveGame();
    if (LevelsManager* levels = LevelsManager::instance())
        levels->AdvanceLevel();
    return true;
}

void Board::ShowLevelPanelTexts(int32_t level, int32_t stars) {
    SetText(LevelText, "Level " + std::to_string(level));
    SetText(LevelCoinText, std::to_string(ShownCoinTarget()));
    // The stars are set without a punch here. A count outside 1 to 3 still writes the two texts
    // but leaves the star pictures alone.
    if (stars >= 1 && stars <= 3) {
        SetStar(LevelUpStarOne, true, false);
        SetStar(LevelUpStarTwo, stars >= 2, false);
        SetStar(LevelUpStarThree, stars >= 3, false);
    }
}

Routine Board::OnLevelUp() {
    if (SwitchOn(Constants::PREFS_SOUND_ON))
        PlayClip(levelUpSound, 1);
    EnterPause();
    // The clear starts at step 5 and adds one step per tile, so with steps of 0.1 s the first tile
    // goes after 0.5 s, the second after 0.6 s. Bricks (value 0), empty cells and goal monsters in
    // flight are passed over and earn nothing.
    int32_t multiplier = 5;
    for (const auto& node : nodeData) {
        if (node->value && *node->value >= 2 && !IsLeaving(*node))
            ShowAnimationThenDestroy(node.get(), multiplier++, false);
    }
    // The panel waits for the clear to play. LoadNextLevel stops this routine, so a panel still
    // pending cannot open over the next level.
    co_await Wait(kLevelPanelDelay);
    const int32_t stars = LevelStars();
    ShowLevelPanelTexts(completedLevel_, stars);
    Services::GetAnalytics().LogEvent("level_complete",
                                      EndParameters(completedLevel_, timeLeft, stars, true));
    SetActive(levelPanel, true);
}

// Completes the level without the tile clear and always with three stars. The stars are set before
// SaveGame and the level advances after it, so the save runs while the finished level is still the
// current one.
void Board::CompleteAtOnce(Completion kind) {
    const int32_t level = CurrentLevel();
    levelOutcome_ = LevelOutcome::Completed;
    completedLevel_ = level;
    state = State::PAUSE;
    SetLevelStars(3);
    ShowLevelPanelTexts(level, 3);
    const char* event = kind == Completion::Skipped ? "level_skipped" : "skip_level_game_over";
    Services::GetAnalytics().LogEvent(event, EndParameters(level, timeLeft, 3, true));
    SetActive(levelPanel, true);
    SaveGame();
    RefreshCoinTexts();
    if (LevelsManager* levels = LevelsManager::instance()) {
        levels->AdvanceLevel();
        levels->RefreshLevels();
    }
}

// Only a completed or unloaded level is refused. A Lost one passes, which is what lets the
// continue turn a game over into a completed level.
void Board::SkipLevelDirect() {
    if (levelOutcome_ == LevelOutcome::Completed || !levelLoaded_)
        return;
    CompleteAtOnce(Completion::Continued);
}

void Board::CloseCongrats() {
    SetActive(congratsPanel, false);
    // The gift came from the shop, which paused the board: closing the congratulations takes
    // the board back to play (a level that has ended stays in PAUSE).
    LeavePause();
}

// --- the poof removal ---

void Board::ShowAnimationThenDestroy(Node* nodeObject, int32_t waitMultiplier, bool isTrash) {
    if (nodeObject == nullptr)
        return;
    std::function<void(Node&)> flyCoins;
    if (!isTrash) {
        // Credited now, flown later: leaving during the clear keeps these coins.
        coins_->Credit(kClearCoins);
        // The callback runs after the delay, when the board may be gone. The Ref then gives null
        // and no coins fly, but the credit above has already been made.
        Ref<Board> self(this);
        flyCoins = [self](Node& node) {
            if (Board* board = self.get()) {
                const Object* background = node.nodeRectObj.get();
                board->coins_->FlyCoins(
                    background ? background->WorldPosition() : board->object().WorldPosition(), kClearCoins);
            }
        };
    }
    // A multiplier of 0 starts at once, and callers that count it up make the tiles vanish one
    // after another instead of together.
    const float delay = static_cast<float>(waitMultiplier) * kPoofStepSeconds;
    TrackRoutine(StartRoutine(PoofAway(nodeObject, delay, std::move(flyCoins), MakePuff())));
}

PlayGrid::PuffMaker Board::MakePuff() const {
    // The template is captured by value, so the maker can outlive this call without reaching back
    // into the board. If no puff could be made it returns an empty handle.
    return [puffTemplate = poofAnimationObject](Object& parent, int32_t value) -> Ref<Object> {
        Object* made = Instantiate(puffTemplate, parent);
        if (made == nullptr)
            return {};
        if (PoofAnimation* poof = made->GetComponent<PoofAnimation>())
            poof->SetColor(value);
        return made;
    };
}

// --- the next level ---

void Board::ClearTilesForNextLevel() {
    for (const Ref<SmallMonsterObject>& indicator : smallMonsterObjectsList) {
        if (SmallMonsterObject* i = indicator.get())
            engine().Destroy(i->object());
    }
    smallMonsterObjectsList.clear();
    // Flights are stopped before the cells are cleared. One that ran on would lower an indicator,
    // lower the pending count and spawn a monster on the next level's board.
    for (RoutineHandle& flight : flights_)
        flight.Stop();
    flights_.clear();
    flyingTiles_.clear();
    // A stopped flight never reaches its own decrement, so the count is zeroed by hand; a leftover
    // would keep the state loop waiting.
    pendingAnimationCompletions = 0;
    ClearCells();
}

void Board::LoadNextLevel() {
    if (levelOutcome_ != LevelOutcome::Completed)
        return;
    levelUpRoutine_.Stop();
    ClearTilesForNextLevel();
    SetActive(levelPanel, false);
    showingPanel = false;
    levelOutcome_ = LevelOutcome::Playing;
    completedLevel_ = 0;
    // Both states are reset before LoadGame, because loading a level that cannot be played sets
    // PAUSE, and a later reset would undo it.
    interruptedState_ = State::WAIT;
    state = State::WAIT;
    LoadGame();
    if (LevelsManager* levels = LevelsManager::instance())
        levels->RefreshLevels();
    // Comes after LoadGame because it reads levelLoaded_ and levelHasBricks_, which LoadLevel sets
    // for the new level.
    RefreshHintStatus();
}

}  // namespace qb
