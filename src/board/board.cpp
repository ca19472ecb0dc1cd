#include "board/board.h"

#include <algorithm>

#include "board/game_button.h"
#include "board/play/motion_watch.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/level_progress_bar.h"

namespace qb {

InstanceSlot<Board> Board::_inst;

Board::~Board() = default;

// --- lifecycle ---

void Board::OnCreate() {
    _inst.Set(this);
    progressBar = engine().FindObjectOfType<LevelProgressBar>();
    coins_ = &object().AddComponent<FlyingCoins>();
    coins_->Configure(*this);
    coins_->motion = sharedMotion();
    Ref<Board> self(this);
    coins_->onShownChange = [self] {
        if (Board* board = self.get())
            board->RefreshCoinTexts();
    };
    CreateBoard();
    LoadGame();
}

void Board::Start() {
    // The scene sets the pool and the panels' coin amounts after the board is made.
    coins_->scene = static_cast<const CoinSceneFields&>(*this);
    coins_->labels = {coinText, GameOverCoinText, LevelCoinText};
    if (!levelLoaded_)
        ShowLevelMessage(levelMessage_);
    RefreshHintStatus();
    audio = object().GetComponent<AudioSource>();
    Services::GetHaptics().Initialize();
    if (Text* label = coinText.get()) {
        if (const CoinManager* coins = CoinManager::instance())
            label->text = std::to_string(coins->Coins());
    }
    RefreshCoinTexts();
    PrepareCoins();
}

void Board::Update() {
    const Input& input = engine().input();
    if (pendingAnimationCompletions <= 0 && state != State::PAUSE && !showingPanel)
        UpdateState();
    if (state == State::WAIT) {
        if (input.KeyReleased(Key::Right))
            MoveTo(Direction::RIGHT);
        if (input.KeyReleased(Key::Left))
            MoveTo(Direction::LEFT);
        if (input.KeyReleased(Key::Up))
            MoveTo(Direction::UP);
        if (input.KeyReleased(Key::Down))
            MoveTo(Direction::DOWN);
    }
    if (input.KeyReleased(Key::Space))
        Show();
    RunStarTimer();
    coins_->CoinCheck();
}

// --- the cells ---

void Board::CreateBoard() {
    CreateCells(engine(), *this);
}

std::string Board::Show() const {
    std::string picture = Picture();
    Log::Info(picture);
    return picture;
}

// --- the state loop ---

void Board::UpdateState() {
    if (!AnySliding() && state == State::PROCESSING) {
        DestroyMerged();
        SettleTileValues();
        state = State::END;
    }
    if (state == State::END) {
        ClearMarks();
        state = State::WAIT;
        CreateRandom();
    } else if (state == State::SHUFFLING) {
        ClearMarks();
        state = State::WAIT;
    }
    if (levelOutcome_ != LevelOutcome::Playing)
        return;
    if (!showingPanel && GoalsMet()) {
        showingPanel = true;
        HideAllTutorialsIfActive();
        if (FinishLevel()) {
            levelUpRoutine_ = StartRoutine(OnLevelUp());
            TrackRoutine(levelUpRoutine_);
        }
        return;
    }
    if (!showingPanel && IsGameOver()) {
        showingPanel = true;
        HideAllTutorialsIfActive();
        OnGameOver();
    }
}

// --- panels ---

void Board::EnterPause() {
    if (state != State::PAUSE)
        interruptedState_ = state;
    state = State::PAUSE;
}

void Board::LeavePause() {
    if (levelOutcome_ != LevelOutcome::Playing || !levelLoaded_) {
        // The level has ended (or there is none): nothing may move behind its panels.
        state = State::PAUSE;
        return;
    }
    const bool moveUnderway = interruptedState_ == State::PROCESSING || interruptedState_ == State::END ||
                              interruptedState_ == State::SHUFFLING;
    state = moveUnderway ? interruptedState_ : State::WAIT;
    interruptedState_ = State::WAIT;
}

void Board::PauseMenu() {
    if (Object* panel = menuPanel.get())
        panel->SetActive(true);
    EnterPause();
}

void Board::UnpauseGame() {
    if (Object* panel = menuPanel.get())
        panel->SetActive(false);
    LeavePause();
}

void Board::Gohome() {
    if (GameButton* buttons = GameButton::instance())
        buttons->GoHome();
}

void Board::LevelsScene() {
    if (GameButton* buttons = GameButton::instance())
        buttons->LevelsScene();
}

void Board::HideAllTutorialsIfActive() {
    for (const Ref<Object>* tutorial :
         {&MainTutorial, &TrashTutorial, &ShuffleTutorial, &BrickBreakTutorial}) {
        if (Object* o = tutorial->get(); o != nullptr && o->activeSelf())
            o->SetActive(false);
    }
}

// --- frame step helpers ---

bool Board::GoalsMet() const {
    return levelLoaded_ && std::all_of(levelData.monsterCount.begin(), levelData.monsterCount.end(),
                                       [](int32_t c) { return c <= 0; });
}

bool Board::IsLeaving(const Node& node) const {
    const NodeObject* tile = node.realNodeObj.get();
    if (tile == nullptr)
        return false;
    return std::any_of(flyingTiles_.begin(), flyingTiles_.end(),
                       [tile](const Ref<NodeObject>& flying) { return flying.get() == tile; });
}

void Board::PlayClip(const std::string& clip, float volume) {
    if (AudioSource* source = audio.get(); source != nullptr && !clip.empty())
        source->PlayOneShot(clip, volume);
}

// --- bookkeeping for the settled test ---

void Board::TrackTween(const Tween& tween) {
    motion().Track(tween);
}

void Board::TrackRoutine(const RoutineHandle& routine) {
    motion().Track(routine);
}

bool Board::IsSettled() const {
    return state == State::WAIT && pendingAnimationCompletions <= 0 && motion().Idle();
}

std::string_view Board::StateName(State s) {
    switch (s) {
        case State::WAIT:
            return "WAIT";
        case State::PROCESSING:
            return "PROCESSING";
        case State::END:
            return "END";
        case State::PAUSE:
            return "PAUSE";
        case State::SHUFFLING:
            return "SHUFFLING";
    }
    return "UNKNOWN";
}

}  // namespace qb
