#pragma once
// Board: the controller of the classic level mode, on the scene object "NodeBoard".
//
// It stands on the play core (board/play): it is a PlayGrid (the 4 x 4 cells, the tiles and
// the steps of a move) and makes its FlyingCoins when it is created. On top it keeps the state
// machine and the per-frame loop that advances moves, spawns monsters and ends the level, and
// the operations the scene's buttons call. The classic-only parts are its two parts with
// their own state: LevelFlow (level_flow.h: the level from its start to its end, stars,
// results, the level-end panels and their rewards) and PowerUps (power_ups.h: the four
// power-ups, their buttons, prices, tutorials and panels, the shop). The operations of the
// same names on the board hand over to them.
//
// Creation (the constructor takes the scene's fields, because the work happens at once):
// progressBar = the scene's LevelProgressBar; the FlyingCoins with their landing point (the
// coin counter's world position); CreateBoard(); LoadGame() (the level definition, bricks,
// goals, the stored result, 3 stars, two spawns). Start: the pool and the labels of the coins,
// the message of a level that cannot be played, RefreshHintStatus(), the audio source of the
// board's object, the haptics service, the coin label, RefreshCoinTexts(), PrepareCoins().
//
// Frame step, in this order:
//   1. with no goal monster in flight and the state not PAUSE nor a level-end panel showing:
//      UpdateState(), one step of the state loop;
//   2. in WAIT: each arrow key released this frame makes a move, tested Right, Left, Up, Down
//      (so two keys in one frame make two moves, the second on the board the first left);
//   3. Space: Show(), the board's text picture, in every state;
//   4. the star timer (LevelFlow::RunStarTimer);
//   5. the coin check: the HUD coin label counts to the balance when no counting routine runs.
// The scene creates the swipe recogniser (TouchInputManager) after the board, so its frame
// step runs after this one.
//
// States: WAIT (moves accepted) -> PROCESSING (tiles travelling) -> END (merged tiles
// destroyed, marks cleared, one spawn) -> WAIT; SHUFFLING clears the marks without a spawn;
// PAUSE while a panel covers the board. A panel opened during a move remembers the state it
// interrupted and closing it returns there, so the move settles as usual. Once the level has
// ended (complete or lost) closing a panel leaves the board in PAUSE. Whenever the board is
// back in WAIT every tile shows its cell's value.
//
// Moves: MoveTo plans the move with the pure rules (move_rules.h: the visiting order, the
// walk, the merge marks) and applies the steps to the cells and tiles in order through the
// grid's Move and Combine. A merge that makes a goal monster lowers the goal count at once and
// sends the monster flying to its goal indicator; the flight keeps a handle to its own tile,
// so it removes that tile wherever it stands by then, and always releases the state loop. A
// monster on its way to its goal counts for no power-up (IsLeaving).
//
// Finding the board: Board::Instance() is the one way (the live board of the current engine's
// scene, or null); the swipe recogniser, the navigation, tests and tools all ask it.
//
// For tests and the scenario runner: CellsSnapshot(), NodeAt(), IsSettled(), StateName() and
// the placement operations; see also board_probe.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_scene_fields.h"
#include "board/level_flow.h"
#include "board/play/flying_coins.h"
#include "board/play/play_grid.h"
#include "board/power_ups.h"
#include "platform/core/instance.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "services/ads/reward_receivers.h"

namespace qb {

class NodeObject;
class AudioSource;

class Board : public Component, public PlayGrid, public BoardSceneFields {
public:
    enum class State : int32_t { WAIT = 0, PROCESSING = 1, END = 2, PAUSE = 3, SHUFFLING = 4 };
    using LevelOutcome = qb::LevelOutcome;

    static constexpr float kGoalPunchStrength = 0.32f;
    static constexpr float kGoalPunchSeconds = 0.3f;
    static constexpr float kGoalShrinkSeconds = 0.5f;
    static constexpr float kGoalFlightSeconds = 0.35f;
    static constexpr int32_t kGoalCoins = 10;
    static constexpr Color kUnaffordablePrice = Color::Hex(0xFF5C54);

    explicit Board(BoardSceneFields scene);
    ~Board() override;

    static Board* Instance() { return _inst.Get(); }

    // --- the state loop ---
    State state = State::WAIT;
    Ref<AudioSource> audio;
    int32_t pendingAnimationCompletions = 0;  // goal flights still under way
    bool showingPanel = false;                // a level-end panel (or its sequence) is up

    void CreateBoard();
    // Writes the text picture (Picture()) to the log, one line of output, and returns it.
    std::string Show() const;
    void UpdateState();
    // A panel covers the board / is closed again. Closing returns to the state the panel
    // interrupted (a move under way settles normally), WAIT otherwise.
    void EnterPause();
    void LeavePause();
    // A fresh level on the same board: WAIT, no panel, nothing interrupted.
    void ResetStateLoop();
    State interruptedState() const { return interruptedState_; }

    // --- the parts ---
    LevelFlow& level() { return level_; }
    const LevelFlow& level() const { return level_; }
    PowerUps& powerUps() { return powerUps_; }
    FlyingCoins& coins() const { return *coins_; }

    // --- moves and spawns ---
    void MoveTo(Direction dir);
    // The grid's merge, with its sound and vibration and the goal it may count.
    void Combine(Node* from, Node* to) override;
    // No move can change the board. A cell without a value (empty, or its tile on its way
    // out) counts as free.
    bool IsGameOver() const;
    // A goal monster on its way to its indicator: no power-up touches it.
    bool IsLeaving(const Node& node) const;
    // 2 -> 0 ... 65536 -> 15; none for a value without a position (it must never count as a 2).
    static std::optional<int32_t> getArrayPositionFromMonsterValue(int32_t value);
    // 0 -> 2 ... 15 -> 65536; 0 for any other position.
    static int32_t getMonsterValueFromArrayPosition(int32_t position);
    void CreateRandom();
    void CreateBlock(int32_t x, int32_t y);
    void CreateSpecificBlock(int32_t x, int32_t y, int32_t savedValue);
    void CreateMonsterAtRandomPosition(int32_t value);
    void CreateValueBlockAtRandomPosition(int32_t savedValue);
    void CreateSpecificBrick(int32_t x, int32_t y);
    void DestroyWithoutAnimation(NodeObject* nodeObject);
    // The poof removal of one cell's tile: its value leaves at once, the tile shrinks after
    // waitMultiplier x 0.1 s under a puff in the value's colour and is gone 0.5 s later. Without
    // isTrash the removal earns 5 coins, credited at once and flown from the cell.
    void ShowAnimationThenDestroy(Node* nodeObject, int32_t waitMultiplier, bool isTrash);
    // The tiles, goal indicators and flights go; the cells stay.
    void ClearTilesForNextLevel();
    void PlayClip(const std::string& clip, float volume);

    // --- buttons of the scene ---
    void PauseMenu();
    void UnpauseGame();
    void Gohome();
    void LevelsScene();
    // The game-over panel's restart: the scene loads again and sets the level up afresh (a
    // play-test: the same test, handed over again; its won panel plays again this way too).
    void RestartGameOverPanel();
    // A play-test's way back: the scene it came from (the level editor). Nothing otherwise.
    void LeavePlayTest();
    // Each asks the rewarded-video service whether a video is available and, if so, shows one
    // under its placement; otherwise nothing happens. Only the service's rewarded event grants.
    void ShowExtraChanceRewarded();  // "Continue_Game_Over"
    void ShowExtraCoinRewarded();    // "Extra_Coins"

    // --- the level (LevelFlow) ---
    void LoadGame() { level_.LoadGame(); }
    void LoadLevel() { level_.LoadLevel(); }
    void UpdateStars(int32_t levelStars) { level_.UpdateStars(levelStars); }
    void OnGameOver() { level_.OnGameOver(); }
    void LoadNextLevel() { level_.LoadNextLevel(); }
    void SkipLevelDirect() { level_.SkipLevelDirect(); }
    // "Continue_Game_Over" watched: passes the lost level with three stars (only a lost one).
    void ExtraChanceRewarded() { level_.ExtraChanceRewarded(); }
    // "Extra_Coins" watched: 100 coins, counted; once per completed level.
    void HundredCoinsLevelUpReward() { level_.HundredCoinsLevelUpReward(); }
    bool SaveGame() { return level_.SaveGame(); }
    LevelSaveObject CreateLevelSaveObject() const { return level_.CreateLevelSaveObject(); }
    bool levelLoaded() const { return level_.levelLoaded(); }
    LevelOutcome levelOutcome() const { return level_.outcome(); }

    // --- power-ups (PowerUps) ---
    void RefreshHintStatus() { powerUps_.RefreshHintStatus(); }
    void DisablePowerup(const Ref<Object>& powerupButton) { powerUps_.SetPowerupOpen(powerupButton, false); }
    void HideAllTutorialsIfActive() { powerUps_.HideAllTutorialsIfActive(); }
    void ShowTrashPanel() { powerUps_.ShowTrashPanel(); }
    void UpdateTrashPanelValues() { powerUps_.UpdateTrashPanelValues(); }
    void TrashMonsterButtonOnClick(int32_t position) { powerUps_.TrashMonsterButtonOnClick(position); }
    void trash(int32_t value) { powerUps_.trash(value); }
    void HideTrashPanel() { powerUps_.HideTrashPanel(); }
    void Shuffle() { powerUps_.Shuffle(); }
    void DestroyBrick() { powerUps_.DestroyBrick(); }
    void SkipLevelConfirmation() { powerUps_.SkipLevelConfirmation(); }
    void HideSkipLevelConfirmationPanel() { powerUps_.HideSkipLevelConfirmationPanel(); }
    void SkipLevel() { powerUps_.SkipLevel(); }
    void ShopDialog() { powerUps_.ShopDialog(); }
    void HideShopDialog() { powerUps_.HideShopDialog(); }
    void HundredCoinsReward() { powerUps_.HundredCoinsReward(); }
    void CloseCongrats() { powerUps_.CloseCongrats(); }
    // The price tags of the power-ups: white when affordable, red otherwise.
    void RefreshCoinTexts() { powerUps_.RefreshCoinTexts(); }

    // --- coins (FlyingCoins) ---
    void PrepareCoins();
    void AnimateCoins(Vec3 collectedCoinPos, int32_t amount);
    Routine IncreaseCoins(int32_t start, int32_t coins, float duration);
    Routine DecreaseCoins(int32_t start, int32_t coins, float duration);
    void StartCoinRoutine(Routine routine);
    int32_t ShownCoinTarget() const;
    int32_t coinsLanding() const;

    // --- for tests, tools and the scenario runner ---
    void TrackTween(const Tween& tween);
    void TrackRoutine(const RoutineHandle& routine);
    // WAIT, no goal monster in flight, no tween or routine of the board running.
    bool IsSettled() const;
    static std::string_view StateName(State state);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Node* RandomEmptyCell();
    void StartGoalFlight(NodeObject* tile, int32_t slot);
    Routine GoalFlight(Ref<NodeObject> tile, int32_t slot);

    static InstanceSlot<Board> _inst;
    State interruptedState_ = State::WAIT;
    LevelFlow level_;
    PowerUps powerUps_;
    FlyingCoins* coins_ = nullptr;  // on the board's object, made with the board
    std::vector<Ref<NodeObject>> flyingTiles_;
    std::vector<RoutineHandle> flights_;
    // The rewarded videos this board pays out, registered while it is active.
    RewardReceiverHandle extraCoinsReceiver_;
    RewardReceiverHandle continueReceiver_;
};

}  // namespace qb
