#pragma once
// Board: the controller of the classic level mode, on the scene object "NodeBoard".
//
// It owns the 4 x 4 cells (Node), the tiles that show the monsters (NodeObject), the state
// machine and the per-frame loop that advances moves, spawns monsters and ends the level.
//
// Creation (the constructor takes the scene's fields, because the work happens at once):
// progressBar = the scene's LevelProgressBar; targetPosition = the coin counter's world
// position; CreateBoard(); LoadGame() (the level definition, bricks, goals, 3 stars, two
// spawns). Start: the audio source of the board's object, the haptics service, the coin label.
//
// Frame step, in this order:
//   1. with no goal monster in flight and the state not PAUSE nor a level-end panel showing:
//      UpdateState(), one step of the state loop;
//   2. in WAIT: each arrow key released this frame makes a move, tested Right, Left, Up, Down
//      (so two keys in one frame make two moves, the second on the board the first left);
//   3. Space: Show(), the board's text picture, in every state;
//   4. the star timer (timeLeft, the time bar, three stars falling to two at 2/3 and to one at
//      1/3 of the time cap), standing still in PAUSE;
//   5. the HUD coin label follows the balance.
// The scene creates the swipe recogniser (TouchInputManager) after the board, so its frame
// step runs after this one.
//
// States: WAIT (moves accepted) -> PROCESSING (tiles travelling) -> END (merged tiles
// destroyed, marks cleared, one spawn) -> WAIT; SHUFFLING clears the marks without a spawn;
// PAUSE while a panel covers the board. A panel opened during a move remembers the state it
// interrupted and closing it returns there, so the move settles as usual. Whenever the board
// is back in WAIT every tile shows its cell's value.
//
// Moves: MoveTo plans the move with the pure rules (move_rules.h: the visiting order, the
// walk, the merge marks) and applies the steps to the cells and tiles in order through
// Move and Combine. A merge that makes a goal monster lowers the goal count at once and sends
// the monster flying to its goal indicator; the flight keeps a handle to its own tile, so it
// removes that tile wherever it stands by then, and always releases the state loop.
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
#include "board/node.h"
#include "board/rules/grid.h"
#include "board/rules/move_rules.h"
#include "platform/core/instance.h"
#include "platform/core/routine.h"
#include "platform/core/tween.h"

namespace qb {

class NodeObject;
class SmallMonsterObject;
class AudioSource;
class LevelProgressBar;

class Board : public Component, public BoardSceneFields {
public:
    enum class State : int32_t { WAIT = 0, PROCESSING = 1, END = 2, PAUSE = 3, SHUFFLING = 4 };

    explicit Board(BoardSceneFields scene) : BoardSceneFields(std::move(scene)) {}
    ~Board() override;

    static Board* Instance() { return _inst.Get(); }

    // --- state (declaration order of the board's fields) ---
    State state = State::WAIT;
    std::optional<LevelSaveObject> loadedSave;
    Ref<AudioSource> audio;
    int32_t pendingAnimationCompletions = 0;
    std::vector<Ref<SmallMonsterObject>> smallMonsterObjectsList;
    std::vector<Ref<NodeObject>> realNodeList;
    std::vector<std::unique_ptr<Node>> nodeData;  // creation order
    std::array<Node*, kCellCount> nodeMap = {};   // the same cells by point (CellIndex)
    int32_t col = kCol;
    int32_t row = kRow;
    std::queue<Ref<Object>> coinsAnimationQueue;
    Vec3 targetPosition;
    bool showingPanel = false;
    std::array<int32_t, 4> currentTrashValues = {};
    bool trashToastShowing = false;
    bool CurrentlyAnimatingCoins = false;
    Ref<LevelProgressBar> progressBar;
    float timeLeft = 30;
    LevelData levelData;
    RoutineHandle currentCoinAnimationRoutine;

    // --- the board ---
    void CreateBoard();
    // Writes the text picture to the log (one line of output) and returns it: rows from the
    // top, each cell "0" (brick), its value or "N" (empty) followed by a blank, "\n" per row.
    std::string Show() const;
    // The same text picture, without writing it to the log.
    std::string Picture() const;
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
    void Move(Node* from, Node* to);
    void Combine(Node* from, Node* to);
    void removeSpecificNode(Node* removeThis);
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

    // --- the level ---
    void LoadGame();
    void LoadLevel();
    void UpdateStars(int32_t levelStars);
    void OnGameOver();
    // The game-over panel's restart: the scene loads again and sets the level up afresh.
    void RestartGameOverPanel();
    void LoadNextLevel();
    void HideAllTutorialsIfActive();
    // Coins earned at a screen object; they go straight to the balance for now.
    void AnimateCoins(Vec3 from, int32_t count);
    // The level definition was read; without one the goals are not tested.
    bool levelLoaded() const { return levelLoaded_; }

    // --- for tests, tools and the scenario runner ---
    Cells CellsSnapshot() const;
    Node* NodeAt(GridPoint point) const;
    void TrackTween(const Tween& tween);
    void TrackRoutine(const RoutineHandle& routine);
    // WAIT, no goal monster in flight, no tween or routine of the board running.
    bool IsSettled() const;
    static std::string_view StateName(State state);
    // The interrupted state a closed panel returns to.
    State interruptedState() const { return interruptedState_; }

    static constexpr float kSpawnPunchStrength = 0.32f;
    static constexpr float kSpawnPunchSeconds = 0.15f;
    static constexpr float kGoalPunchStrength = 0.32f;
    static constexpr float kGoalPunchSeconds = 0.3f;
    static constexpr float kGoalShrinkSeconds = 0.5f;
    static constexpr float kGoalFlightSeconds = 0.35f;
    static constexpr float kStarPunchStrength = 0.5f;
    static constexpr float kStarPunchSeconds = 0.35f;
    static constexpr int32_t kGoalCoins = 10;

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    Node* RandomEmptyCell();
    NodeObject* PlaceTile(int32_t x, int32_t y);
    void SettleTileValues();
    void ClearMarks();
    void RunStarTimer();
    void FollowCoinBalance();
    void StartGoalFlight(NodeObject* tile, int32_t slot);
    Routine GoalFlight(Ref<NodeObject> tile, int32_t slot);
    Routine OnLevelUp();
    void PlayClip(const std::string& clip, float volume);
    void RemoveTile(NodeObject& tile);

    static InstanceSlot<Board> _inst;
    State interruptedState_ = State::WAIT;
    bool levelLoaded_ = false;
    mutable std::vector<Tween> tweens_;
    mutable std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> flights_;
};

}  // namespace qb
