#pragma once
// Board: the controller of the classic level mode, on the scene object "NodeBoard".
//
// It owns the 4 x 4 cells (Node), the tiles that show the monsters (NodeObject), the state
// machine and the per-frame loop that advances moves, spawns monsters and ends the level; the
// level flow (complete, game over, next level, continue), the four power-ups, the coins on the
// board and the level results.
//
// Creation (the constructor takes the scene's fields, because the work happens at once):
// progressBar = the scene's LevelProgressBar; targetPosition = the coin counter's world
// position; CreateBoard(); LoadGame() (the level definition, bricks, goals, the stored result,
// 3 stars, two spawns). Start: RefreshHintStatus(), the audio source of the board's object,
// the haptics service, the coin label, RefreshCoinTexts(), PrepareCoins().
//
// Frame step, in this order:
//   1. with no goal monster in flight and the state not PAUSE nor a level-end panel showing:
//      UpdateState(), one step of the state loop;
//   2. in WAIT: each arrow key released this frame makes a move, tested Right, Left, Up, Down
//      (so two keys in one frame make two moves, the second on the board the first left);
//   3. Space: Show(), the board's text picture, in every state;
//   4. the star timer (timeLeft, the time bar, three stars falling to two at 2/3 and to one at
//      1/3 of the time cap), standing still in PAUSE and once the level has ended;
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
// walk, the merge marks) and applies the steps to the cells and tiles in order through
// Move and Combine. A merge that makes a goal monster lowers the goal count at once and sends
// the monster flying to its goal indicator; the flight keeps a handle to its own tile, so it
// removes that tile wherever it stands by then, and always releases the state loop. A monster
// on its way to its goal counts for no power-up: trash, shuffle and the trash panel pass it by.
//
// The level ends once per start (LevelOutcome). When the goals are met the stars are frozen,
// the result file written and the level advanced at once (so leaving during the clear keeps
// the level); the clear for coins, the panel texts of the completed level, "level_complete"
// and the panel follow 2 s later. A skip, the continue after a game over and SkipLevelDirect
// complete the level the same way at once; whichever comes first wins and the others do
// nothing. A lost level (game over) can still be passed by the continue.
//
// Coins: every coin the game awards is added to
// the balance (and stored) the moment it is awarded; flying coins only move the labels, one
// coin per landing, so a flight cut short (a restart, leaving the scene) loses nothing, and
// coins that find no idle coin object show at once. ShownCoinTarget() is what the labels head
// for: the balance minus the coins still landing.
//
// Results: LoadGame reads the level's result file (a missing, damaged or foreign file reads as
// no result, 0 stars, with one log line for a bad one); SaveGame writes the better of the
// stored and the running stars atomically and raises the star total by the improvement only
// when the write succeeded.
//
// A level without a definition (past the last one) or with a broken one is not played: the
// board stays in PAUSE and `levelMessagePanel` tells the player why.
//
// For tests and the scenario runner: CellsSnapshot(), NodeAt(), IsSettled(), StateName() and
// the placement operations; see also board_probe.h.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_scene_fields.h"
#include "board/level_data.h"
#include "board/level_save_object.h"
#include "board/play/flying_coins.h"
#include "board/play/play_grid.h"
#include "board/rules/grid.h"
#include "board/rules/move_rules.h"
#include "platform/core/instance.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"
#include "services/ads/reward_receivers.h"

namespace qb {

class FlyingCoins;
class NodeObject;
class SmallMonsterObject;
class AudioSource;
class LevelProgressBar;

class Board : public Component, public PlayGrid, public BoardSceneFields {
public:
    enum class State : int32_t { WAIT = 0, PROCESSING = 1, END = 2, PAUSE = 3, SHUFFLING = 4 };
    // How the level of this start stands: played, completed (goals, skip or continue; once),
    // or lost (game over; the continue can still complete it).
    enum class LevelOutcome { Playing, Completed, Lost };

    explicit Board(BoardSceneFields scene) : BoardSceneFields(std::move(scene)) {}
    ~Board() override;

    static Board* Instance() { return _inst.Get(); }

    // --- state (declaration order of the board's fields) ---
    State state = State::WAIT;
    std::optional<LevelSaveObject> loadedSave;
    Ref<AudioSource> audio;
    int32_t pendingAnimationCompletions = 0;
    std::vector<Ref<SmallMonsterObject>> smallMonsterObjectsList;
    bool showingPanel = false;
    std::array<int32_t, 4> currentTrashValues = {};
    bool trashToastShowing = false;
    Ref<LevelProgressBar> progressBar;
    float timeLeft = 30;
    LevelData levelData;

    // --- the board ---
    void CreateBoard();
    // Writes the text picture (Picture()) to the log, one line of output, and returns it.
    std::string Show() const;
    void UpdateState();
    void PauseMenu();
    void UnpauseGame();
    void Gohome();
    void LevelsScene();

    // A panel covers the board / is closed again. Closing returns to the state the panel
    // interrupted (a move under way settles normally), WAIT otherwise.
    void EnterPause();
    void LeavePause();

    // --- moves ---
    void MoveTo(Direction dir);
    // The grid's merge, with its sound and vibration and the goal it may count.
    void Combine(Node* from, Node* to) override;
    // No move can change the board. A cell without a value (empty, or its tile on its way
    // out) counts as free.
    bool IsGameOver() const;
    // 2 -> 0 ... 65536 -> 15; none for a value without a position (it must never count as a 2).
    static std::optional<int32_t> getArrayPositionFromMonsterValue(int32_t value);
    // 0 -> 2 ... 15 -> 65536; 0 for any other position.
    static int32_t getMonsterValueFromArrayPosition(int32_t position);

    // --- spawns ---
    void CreateRandom();
    void CreateBlock(int32_t x, int32_t y);
    void CreateSpecificBlock(int32_t x, int32_t y, int32_t savedValue);
    void CreateMonsterAtRandomPosition(int32_t value);
    void CreateValueBlockAtRandomPosition(int32_t savedValue);
    void CreateSpecificBrick(int32_t x, int32_t y);

    // --- the level (board_level.cpp) ---
    void LoadLevel();
    void UpdateStars(int32_t levelStars);
    void OnGameOver();
    // The game-over panel's restart: the scene loads again and sets the level up afresh.
    void RestartGameOverPanel();
    // The next button: the following level on the same board, or the message that every level
    // so far is done when it has no definition. Only after the level was completed.
    void LoadNextLevel();
    void HideAllTutorialsIfActive();
    // Completes the level with three stars at no cost (the continue after a game over).
    void SkipLevelDirect();
    void CloseCongrats();
    // The poof removal of one cell's tile: its value leaves at once, the tile shrinks after
    // waitMultiplier x 0.1 s under a puff in the value's colour and is gone 0.5 s later. Without
    // isTrash the removal earns 5 coins, credited at once and flown from the cell.
    void ShowAnimationThenDestroy(Node* nodeObject, int32_t waitMultiplier, bool isTrash);
    // The level definition was read and checked; without one the goals are not tested.
    bool levelLoaded() const { return levelLoaded_; }
    LevelOutcome levelOutcome() const { return levelOutcome_; }

    // --- rewarded videos and their rewards (board_rewards.cpp) ---
    // Each asks the rewarded-video service whether a video is available and, if so, shows one
    // under its placement; otherwise nothing happens. Only the service's rewarded event grants.
    void ShowExtraChanceRewarded();  // "Continue_Game_Over"
    void ShowExtraCoinRewarded();    // "Extra_Coins"
    // "Continue_Game_Over" watched: hides the game-over offer and panel and passes the lost
    // level with three stars. Does nothing unless the level was lost (a repeated reward).
    void ExtraChanceRewarded();
    // "Extra_Coins" watched: 100 coins, counted; once per completed level.
    void HundredCoinsLevelUpReward();
    // The 100-coin gift: hides the shop, counts 100 coins in, shows the congratulations.
    void HundredCoinsReward();

    // --- power-ups (board_powerups.cpp) ---
    void RefreshHintStatus();
    void DisablePowerup(const Ref<Object>& powerupButton);
    void ShowTrashPanel();
    void UpdateTrashPanelValues();
    void TrashMonsterButtonOnClick(int32_t position);
    void trash(int32_t value);
    void HideTrashPanel();
    void Shuffle();
    void DestroyWithoutAnimation(NodeObject* nodeObject);
    void DestroyBrick();
    void SkipLevelConfirmation();
    void HideSkipLevelConfirmationPanel();
    void SkipLevel();
    void ShopDialog();
    void HideShopDialog();
    static constexpr int32_t kTrashUnlockLevel = 4;
    static constexpr int32_t kShuffleUnlockLevel = 6;
    static constexpr int32_t kBrickBreakUnlockLevel = 8;
    static constexpr int32_t kSkipUnlockLevel = 10;

    // --- coins: the board's FlyingCoins (play/flying_coins.h) ---
    FlyingCoins& coins() const { return *coins_; }
    void PrepareCoins();
    // The price tags of the power-ups: white when affordable, red otherwise.
    void RefreshCoinTexts();
    void AnimateCoins(Vec3 collectedCoinPos, int32_t amount);
    Routine IncreaseCoins(int32_t start, int32_t coins, float duration);
    Routine DecreaseCoins(int32_t start, int32_t coins, float duration);
    void StartCoinRoutine(Routine routine);
    int32_t ShownCoinTarget() const;
    int32_t coinsLanding() const;
    static constexpr Color kUnaffordablePrice = Color::Hex(0xFF5C54);

    // --- level results (board_results.cpp) ---
    void LoadGame();
    // Writes the result of the level being completed; false when the file could not be
    // written (the star total is then left as it was).
    bool SaveGame();
    LevelSaveObject CreateLevelSaveObject() const;

    // --- for tests, tools and the scenario runner ---
    void TrackTween(const Tween& tween);
    void TrackRoutine(const RoutineHandle& routine);
    // WAIT, no goal monster in flight, no tween or routine of the board running.
    bool IsSettled() const;
    static std::string_view StateName(State state);
    // The interrupted state a closed panel returns to.
    State interruptedState() const { return interruptedState_; }

    static constexpr float kGoalPunchStrength = 0.32f;
    static constexpr float kGoalPunchSeconds = 0.3f;
    static constexpr float kGoalShrinkSeconds = 0.5f;
    static constexpr float kGoalFlightSeconds = 0.35f;
    static constexpr float kStarPunchStrength = 0.5f;
    static constexpr float kStarPunchSeconds = 0.35f;
    static constexpr int32_t kGoalCoins = 10;
    static constexpr int32_t kClearCoins = 5;
    static constexpr float kLevelPanelDelay = 2.0f;
    static constexpr float kCountSeconds = FlyingCoins::kCountSeconds;
    static constexpr int32_t kRewardCoins = 100;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Completion { Cleared, Skipped, Continued };

    Node* RandomEmptyCell();
    void RunStarTimer();
    void StartGoalFlight(NodeObject* tile, int32_t slot);
    Routine GoalFlight(Ref<NodeObject> tile, int32_t slot);
    void PlayClip(const std::string& clip, float volume);
    // A goal monster on its way to its indicator: no power-up touches it.
    bool IsLeaving(const Node& node) const;
    bool GoalsMet() const;

    // The level flow.
    void ShowLevelMessage(const std::string& message);
    // Freezes the stars, writes the result, advances the level: at once, once per start.
    // False when the level was already completed.
    bool FinishLevel();
    Routine OnLevelUp();
    // The instant completions (skip, continue, SkipLevelDirect) from the texts on.
    void CompleteAtOnce(Completion kind);
    void ShowLevelPanelTexts(int32_t level, int32_t stars);
    void ClearTilesForNextLevel();
    PuffMaker MakePuff() const;

    // Power-ups.
    bool Affordable(int32_t price) const;
    bool PowerUpsAllowed() const;
    void EnablePowerup(const Ref<Object>& powerupButton, const std::string& sprite);
    void GiveIntroductoryCoins(int32_t coins);
    Routine HideTrashToastText();
    void Charge(int32_t price);

    static InstanceSlot<Board> _inst;
    State interruptedState_ = State::WAIT;
    bool levelLoaded_ = false;
    bool levelHasBricks_ = false;
    std::string levelMessage_;  // why there is no level to play, shown once the panel exists
    LevelOutcome levelOutcome_ = LevelOutcome::Playing;
    int32_t completedLevel_ = 0;
    bool extraCoinsTaken_ = false;
    bool giftTaken_ = false;
    FlyingCoins* coins_ = nullptr;  // on the board's object, made with the board
    RoutineHandle levelUpRoutine_;
    std::vector<Ref<NodeObject>> flyingTiles_;
    std::vector<RoutineHandle> flights_;
    // The rewarded videos this board pays out, registered while it is active.
    RewardReceiverHandle extraCoinsReceiver_;
    RewardReceiverHandle continueReceiver_;
};

}  // namespace qb
