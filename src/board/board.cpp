/*
 * Drives the board through a state loop: a move puts it in PROCESSING, and once the tiles stop
 * sliding, Update takes it through END back to WAIT, where arrow keys are read again. Panels hold
 * the loop through PAUSE and showingPanel, and clearing animations through
 * pendingAnimationCompletions. Level rules, power-ups and flying coins live in helper objects that
 * the board creates and calls. Tweens and routines handed to the motion watch let IsSettled tell
 * when the board is at rest.
 */
#include "board/board.h"

#include <algorithm>

#include "board/game_button.h"
#include "board/play/coin_balance.h"
#include "board/play/coloured_puffs.h"
#include "board/play/motion_watch.h"
#include "board/play/node_object.h"
#include "board/small_monster_object.h"
#include "effects/poof_animation.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/level_progress_bar.h"
#include "progress/scene_names.h"

namespace qb {

InstanceSlot<Board> Board::_inst;

// The base takes over the scene fields before the members are built, so both helpers get their
// part from *this; the parameter has been moved from by then.
Board::Board(BoardSceneFields scene)
    : BoardSceneFields(std::move(scene)),
      level_(*this, static_cast<const LevelFlowSceneFields&>(*this)),
      powerUps_(*this, static_cast<const PowerUpSceneFields&>(*this)) {}

Board::~Board() = default;

// --- lifecycle ---

void Board::OnCreate() {
    _inst.Set(this);
    level_.progressBar = engine().FindObjectOfType<LevelProgressBar>();
    coins_ = &AddFlyingCoins(object(), *this);
    // The callback holds a Ref and looks the board up at each call, so a call after the board is
    // gone does nothing.
    Ref<Board> self(this);
    coins_->onShownChange = [self] {
        if (Board* board = self.get())
            board->RefreshCoinTexts();
    };
    CreateBoard();
    LoadGame();
}

void Board::OnDestroy() {
    // A play-test's coins go with its board.
    if (level_.TestRun())
        CloseCoinPurse(engine());
}

void Board::Start() {
    // The scene sets the pool and the panels' coin amounts after the board is made.
    coins_->scene = static_cast<const CoinSceneFields&>(*this);
    coins_->labels = {coinText, GameOverCoinText, LevelCoinText};
    level_.ShowPendingMessage();
    RefreshHintStatus();
    audio = object().GetComponent<AudioSource>();
    Services::GetHaptics().Initialize();
    if (Text* label = coinText.get()) {
        if (CoinManager::instance() != nullptr)
            label->text = std::to_string(CoinBalance());
    }
    RefreshCoinTexts();
    PrepareCoins();
}

void Board::Update() {
    const Input& input = engine().input();
    // Runs before the keys are read, so a slide that ends in this frame can be followed by a new
    // move in the same frame.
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
    // The star timer and the coin check are called in each state, PAUSE included; whatever must
    // stop them has to be tested inside them.
    level_.RunStarTimer();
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
    // A finished slide passes through both blocks in one call: merged tiles go, values settle, END
    // is set, and the next block clears the marks and adds the new tile.
    if (!AnySliding() && state == State::PROCESSING) {
        DestroyMerged();
        SettleTileValues();
        state = State::END;
    }
    if (state == State::END) {
        ClearMarks();
        // WAIT is set before CreateRandom, so the new tile is made with the board already out of
        // the move.
        state = State::WAIT;
        CreateRandom();
    } else if (state == State::SHUFFLING) {
        // A shuffle is not a move, so it ends without a new tile.
        ClearMarks();
        state = State::WAIT;
    }
    if (level_.outcome() != LevelOutcome::Playing)
        return;
    // Goals are tested before game over, so a last move that meets them on a stuck board wins.
    // showingPanel goes up first, which keeps later frames from ending the level again.
    if (!showingPanel && level_.GoalsMet()) {
        showingPanel = true;
        HideAllTutorialsIfActive();
        level_.CompleteWithGoals();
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
    // A second pause on top of the first must not store PAUSE as the state to return to.
    if (state != State::PAUSE)
        interruptedState_ = state;
    state = State::PAUSE;
}

void Board::LeavePause() {
    if (!level_.Playing()) {
        // The level has ended (or there is none): nothing may move behind its panels.
        state = State::PAUSE;
        return;
    }
    // A move cut short by the pause has to finish: interrupted in PROCESSING, the board returns
    // there and UpdateState still removes the merged tiles. Going straight to WAIT would leave
    // them unmerged.
    const bool moveUnderway = interruptedState_ == State::PROCESSING || interruptedState_ == State::END ||
                              interruptedState_ == State::SHUFFLING;
    state = moveUnderway ? interruptedState_ : State::WAIT;
    interruptedState_ = State::WAIT;
}

// Unlike LeavePause, this goes to WAIT without asking whether the level is being played, and
// forgets an interrupted move.
void Board::ResetStateLoop() {
    showingPanel = false;
    interruptedState_ = State::WAIT;
    state = State::WAIT;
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

void Board::RestartGameOverPanel() {
    state = State::WAIT;
    // The level under test is handed over before the scene is loaded again, so the restart can
    // play the same one.
    if (const std::optional<PlayTestLevel>& test = level_.playTest())
        HandOverPlayTest(engine(), *test);
    engine().LoadScene(std::string(scene_names::kGame));
}

void Board::LeavePlayTest() {
    if (const std::optional<PlayTestLevel>& test = level_.playTest())
        engine().LoadScene(test->returnScene);
}

// --- tiles leaving ---

void Board::DestroyWithoutAnimation(NodeObject* nodeObject) {
    if (nodeObject != nullptr)
        RemoveTile(*nodeObject);
}

// Coins and removal are split: the balance grows at once, while the tile goes in a routine after
// its delay. Trash gives no coins, and its empty flyCoins tells the routine so.
void Board::ShowAnimationThenDestroy(Node* nodeObject, int32_t waitMultiplier, bool isTrash) {
    if (nodeObject == nullptr)
        return;
    std::function<void(Node&)> flyCoins;
    if (!isTrash) {
        // Credited now, flown later: leaving during the clear keeps these coins.
        coins_->Credit(LevelFlow::kClearCoins);
        Ref<Board> self(this);
        flyCoins = [self](Node& node) {
            Board* board = self.get();
            if (board == nullptr)
                return;
            // Coins start from the cell's background, or from the board itself when that is gone.
            const Object* background = node.nodeRectObj.get();
            const Vec3 from = background ? background->WorldPosition() : board->object().WorldPosition();
            board->coins_->FlyCoins(from, LevelFlow::kClearCoins);
        };
    }
    // The multiplier staggers a row of puffs: 0 starts at once, 3 waits three steps.
    const float delay = static_cast<float>(waitMultiplier) * kPoofStepSeconds;
    TrackRoutine(
        StartRoutine(PoofAway(nodeObject, delay, std::move(flyCoins), ColouredPuffs(poofAnimationObject))));
}

// Flights are stopped before their handles and tiles are dropped, and the cells are cleared last,
// so no routine is left working on a removed tile.
void Board::ClearTilesForNextLevel() {
    for (const Ref<SmallMonsterObject>& indicator : level_.smallMonsterObjectsList) {
        if (SmallMonsterObject* i = indicator.get())
            engine().Destroy(i->object());
    }
    level_.smallMonsterObjectsList.clear();
    for (RoutineHandle& flight : flights_)
        flight.Stop();
    flights_.clear();
    flyingTiles_.clear();
    // Zeroed by hand: a count left above 0 would keep Update from running the state loop and
    // IsSettled from turning true.
    pendingAnimationCompletions = 0;
    ClearCells();
}

// --- frame step helpers ---

bool Board::IsLeaving(const Node& node) const {
    // An empty cell is not leaving; otherwise the tile is looked up by identity among those in
    // flight.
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

// All three must hold, as the state can be WAIT while a tracked tween or puff still runs. A paused
// board does not count as settled.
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
    // Reached only by a value outside the enumerators above.
    return "UNKNOWN";
}

}  // namespace qb
