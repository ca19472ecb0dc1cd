// Board: starting a level, its goals, stars and timer, and how it ends.
#include "board/board.h"
#include "board/node_object.h"
#include "board/punch.h"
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

namespace {

int32_t CurrentLevel() {
    const LevelsManager* levels = LevelsManager::instance();
    return levels != nullptr ? levels->currentLevel : 1;
}

int32_t LevelStars() {
    const LevelsManager* levels = LevelsManager::instance();
    return levels != nullptr ? levels->LevelStars() : 3;
}

void SetLevelStars(int32_t stars) {
    if (LevelsManager* levels = LevelsManager::instance())
        levels->SetLevelStars(stars);
}

int32_t CoinBalance() {
    const CoinManager* coins = CoinManager::instance();
    return coins != nullptr ? coins->Coins() : 0;
}

void SetText(const Ref<Text>& label, std::string text) {
    if (Text* t = label.get())
        t->text = std::move(text);
}

void SetActive(const Ref<Object>& object, bool active) {
    if (Object* o = object.get())
        o->SetActive(active);
}

void SetStar(const Ref<Image>& star, bool filled, bool punch) {
    Image* image = star.get();
    const SpriteManager* sprites = SpriteManager::instance();
    if (image == nullptr)
        return;
    if (sprites != nullptr)
        image->sprite = filled ? sprites->starFill : sprites->starEmpty;
    if (punch)
        PunchFromRest(image->object(), Board::kStarPunchStrength, Board::kStarPunchSeconds, 1);
}

}  // namespace

void Board::LoadGame() {
    LoadLevel();
    loadedSave = LevelSaveObject{CurrentLevel(), 0, 0};
    SetLevelStars(3);
    UpdateStars(3);
    CreateRandom();
    CreateRandom();
}

void Board::LoadLevel() {
    const int32_t level = CurrentLevel();
    // The review prompt of levels 11, 15, 20, 25 ... is asked of the review component, which
    // the game does not have yet; with no instance there is no one to ask.

    LevelData loaded;
    const Status read = ReadLevelData(engine(), level, loaded);
    levelLoaded_ = read.Ok();
    if (!levelLoaded_)
        Log::Error("Cannot load level " + std::to_string(level) + ": " + read.error);
    levelData = loaded;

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

    bool anyBrick = false;
    for (int32_t x = 0; x < row; ++x) {
        const std::array<int32_t, 4>& column = levelData.Column(x);
        for (int32_t i = 0; i < col && i < 4; ++i) {
            if (column[static_cast<size_t>(i)] == LevelData::kBrickCode) {
                CreateSpecificBrick(x, i);
                anyBrick = true;
            }
        }
    }
    if (level == 4) {
        CreateMonsterAtRandomPosition(64);
        CreateMonsterAtRandomPosition(64);
    }

    timeLeft = levelData.timeCap;
    SetText(LevelNumberText, std::to_string(levelData.level));
    SetActive(levelUpAdButton, true);
    // A level without bricks would lock the brick-break button; the power-ups are not on the
    // board yet, so there is nothing to lock.
    (void)anyBrick;

    Analytics& analytics = Services::GetAnalytics();
    analytics.LogEvent("load_level", "level", level);
    analytics.LogEvent("level_" + std::to_string(level));
}

void Board::UpdateStars(int32_t stars) {
    if (stars < 1 || stars > 3)
        return;
    SetStar(oneStar, true, true);
    SetStar(twoStar, stars >= 2, stars >= 2);
    SetStar(threeStar, stars >= 3, stars >= 3);
}

void Board::RunStarTimer() {
    if (timeLeft <= 0 || state == State::PAUSE)
        return;
    timeLeft -= engine().time().deltaTime;
    if (LevelProgressBar* bar = progressBar.get())
        bar->UpdateProgress(timeLeft / levelData.timeCap);
    const float cap = levelData.timeCap;
    if (timeLeft <= cap / 3 && LevelStars() >= 2) {
        SetLevelStars(1);
        UpdateStars(1);
    } else if (timeLeft <= cap / 1.5f && LevelStars() >= 3) {
        SetLevelStars(2);
        UpdateStars(2);
    }
}

void Board::OnGameOver() {
    const int32_t level = CurrentLevel();
    Services::GetAnalytics().LogEvent(
        "level_failed",
        {AnalyticsParameter::Integer("level", level), AnalyticsParameter::Double("time_left", timeLeft),
         AnalyticsParameter::Integer("coins_left", CoinBalance())});
    EnterPause();
    SetText(GameOverLevelText, "Level " + std::to_string(level));
    SetText(GameOverCoinText, std::to_string(CoinBalance()));
    SetActive(gameOverPanel, true);
    if (SwitchOn(Constants::PREFS_SOUND_ON)) {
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

Routine Board::OnLevelUp() {
    if (SwitchOn(Constants::PREFS_SOUND_ON))
        PlayClip(levelUpSound, 1);
    EnterPause();
    co_await Wait(2.0f);
    const int32_t level = CurrentLevel();
    SetText(LevelText, "Level " + std::to_string(level));
    SetText(LevelCoinText, std::to_string(CoinBalance()));
    const int32_t stars = LevelStars();
    if (stars >= 1 && stars <= 3) {
        SetStar(LevelUpStarOne, true, false);
        SetStar(LevelUpStarTwo, stars >= 2, false);
        SetStar(LevelUpStarThree, stars >= 3, false);
    }
    Services::GetAnalytics().LogEvent(
        "level_complete",
        {AnalyticsParameter::Integer("level", level), AnalyticsParameter::Double("time_left", timeLeft),
         AnalyticsParameter::Integer("coins_left", CoinBalance()),
         AnalyticsParameter::Integer("stars", stars)});
    SetActive(levelPanel, true);
    if (LevelsManager* levels = LevelsManager::instance())
        levels->AdvanceLevel();
}

void Board::LoadNextLevel() {
    for (const Ref<SmallMonsterObject>& indicator : smallMonsterObjectsList) {
        if (SmallMonsterObject* i = indicator.get())
            engine().Destroy(i->object());
    }
    smallMonsterObjectsList.clear();
    for (RoutineHandle& flight : flights_)
        flight.Stop();
    flights_.clear();
    pendingAnimationCompletions = 0;
    for (const auto& node : nodeData) {
        if (node->realNodeObj)
            removeSpecificNode(node.get());
    }
    for (const Ref<NodeObject>& leftover : realNodeList) {
        if (NodeObject* tile = leftover.get())
            engine().Destroy(tile->object());
    }
    realNodeList.clear();
    ClearMarks();
    LoadGame();
    SetActive(levelPanel, false);
    showingPanel = false;
    state = State::WAIT;
    interruptedState_ = State::WAIT;
    if (LevelsManager* levels = LevelsManager::instance())
        levels->RefreshLevels();
}

void Board::AnimateCoins(Vec3 /*from*/, int32_t count) {
    if (CoinManager* coins = CoinManager::instance())
        coins->SetCoins(coins->Coins() + count);
}

}  // namespace qb
