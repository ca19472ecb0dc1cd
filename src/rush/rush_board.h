#pragma once
// RushBoard: the timed score board of the "RushMode" scene, on the scene object "NodeBoard".
//
// It stands on the play core (board/play): the cells and tiles, the planned move's slides and
// merges, the spawn punch, the timed removal under a puff and the flying coins. On top of that
// it has its own state loop, an eight-second timer that merges push back, the score and the
// stored best score, two boosts bought with coins, and the game-over sequence and panel.
//
// Creation (the constructor takes the scene's fields, because the cells are built at once):
// progressBar = the scene's TimerProgress; the coins' landing point; the cells; 0 stored under
// "highscore_rush" when the key is absent; `score` back to 0. Start: the labels (score "0",
// the stored best, the balance), the boost price colours, two spawns, the coin pool.
//
// Frame step, in this order:
//   1. PAUSE: the timer's tick stops and steps 2, 3 and 5 are skipped;
//   2. the settle step: when a move's tiles have all arrived, the merged tiles go, the marks
//      clear and one monster (2 or 4, even odds) spawns on a random free cell;
//   3. in WAIT: each arrow key released this frame makes a move, tested Right, Left, Up, Down
//      (the state is read once, so two keys make two moves, the second on the board the first
//      left);
//   4. Space: Show(), the board's text picture, in every state;
//   5. the timer: timeLeft falls by the frame time while it is in (0, 8] and not frozen; the
//      countdown digit shows 4, 3, 2, 1 and 0 as the time falls below 5, 4, 3, 2 and 1; the bar
//      follows; at 0 or below the game ends;
//   6. the coin check: the coin label counts to the balance when no count runs.
// The swipe recogniser (TouchInputManagerRush) is made after the board and steps after it.
//
// A merge scores the value of one of the two monsters it joins (two 8s score 8) and, when the
// timer is not frozen and the result stays at or below 8 s, adds one second (a merge at 7.5 s
// keeps 7.5). The best score follows the score once passed and is stored at that moment.
//
// The game ends once: when the timer reaches 0, or when a move attempt or a spawn finds the
// board stuck. The tiles then vanish one by one in cell order, 0.1 s apart from 0.5 s on, each
// flying 10 coins to the counter (every second one pays, credited as it takes off, so leaving
// the scene while they fly loses nothing); "rush_game_over" is logged; 2 s later the panel
// shows the score and the best, the board pauses and the best score goes to the "RushMode"
// leaderboard. From the moment the sequence starts, moves, spawns and boosts do nothing.
//
// Boosts: a freeze (600 coins) stops the clock and the merge seconds for five move attempts
// (a move that changes nothing counts); extra seconds (400 coins) add 4, never above 8. Either
// one without the coins opens the shop. Neither does anything while the board is paused or
// once the game is over. The price labels are red while the balance cannot pay them and turn
// white again when a landing coin brings the shown balance up to the price.
//
// Panels pause the board. One opened during a move remembers it: closing returns to the move,
// which settles as usual (merged tiles gone, marks cleared, one spawn); otherwise to WAIT.
//
// The double-score reward ("Double_Score_Rush_mode", registered while the board is active)
// doubles the game's score once, after the game-over panel showed, and raises, stores and
// submits the best score when the doubled score passes it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/play/play_grid.h"
#include "board/rules/grid.h"
#include "platform/core/component.h"
#include "platform/core/instance.h"
#include "platform/core/routine.h"
#include "rush/rush_scene_fields.h"
#include "services/ads/reward_receivers.h"

namespace qb {

class AudioSource;
class FlyingCoins;
class NodeObject;
class Text;
class TimerProgress;

class RushBoard : public Component, public PlayGrid, public RushSceneFields {
public:
    enum class State : int32_t { WAIT = 0, PROCESSING = 1, END = 2, PAUSE = 3 };

    explicit RushBoard(RushSceneFields scene) : RushSceneFields(std::move(scene)) {}
    ~RushBoard() override;

    static RushBoard* Instance() { return _inst.Get(); }

    static constexpr float kFullTime = 8;
    static constexpr float kMergeSeconds = 1;
    static constexpr float kExtraSeconds = 4;
    static constexpr int32_t kFreezeMoves = 5;
    static constexpr int32_t kCoinsPerTile = 10;
    static constexpr int32_t kFirstRemovalStep = 5;  // x 0.1 s after the game over
    static constexpr float kPanelDelay = 2;
    static constexpr float kCountSeconds = 0.5f;
    static constexpr int32_t kGiftCoins = 100;
    static constexpr std::string_view kLeaderboard = "RushMode";
    static constexpr std::string_view kCountDownState = "TextFadeMoveDown";

    // --- state ---
    State state = State::WAIT;
    Ref<AudioSource> audio;
    bool frozenTime = false;
    int32_t swipeCount = kFreezeMoves;
    Ref<TimerProgress> progressBar;
    float timeLeft = kFullTime;
    // Class-wide, so they outlive a scene load; a new board sets `score` back to 0 and reads
    // the best score again from the preference store when it starts.
    static inline int32_t score = 0;
    static inline int32_t highScore = 0;

    // --- the board ---
    void CreateRushBoard();
    // Writes the text picture to the log and returns it: rows from the top, each cell its
    // value or "N" and a blank.
    std::string Show() const;
    void MoveTo(Direction dir);
    void Combine(Node* from, Node* to) override;
    void UpdateState();
    bool IsGameOver() const;
    void CreateRandom();
    void CreateBlock(int32_t x, int32_t y);
    // A monster of `value` in an empty cell (tests and scenarios lay boards out with it).
    void CreateSpecificBlock(int32_t x, int32_t y, int32_t value);
    void OnGameOver();
    void ShowAnimationThenDestroy(Node* cell, int32_t waitMultiplier);
    bool gameOver() const { return gameOver_; }

    // --- panels and navigation ---
    void PauseMenu();
    void UnpauseGame();
    void GoHome();
    void ContinueOnGameOver();
    void ShopDialog();
    void HideShopDialog();
    void HundredCoinsReward();
    void CloseCongrats();

    // --- boosts ---
    void FreezeTime();
    void UnFreezeTime();
    void AddExtraSeconds();

    // --- the end of a game ---
    void GameOverPanel();
    void ShowDoubleScoreRewarded();
    void DoubleScoreReward();

    // --- coins: the board's FlyingCoins ---
    FlyingCoins& coins() const { return *coins_; }
    void AnimateCoins(Vec3 collectedCoinPos, int32_t amount);

    // --- for tests and the scenario runner ---
    // WAIT and nothing of the board moving.
    bool IsSettled() const;
    static std::string_view StateName(State state);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    // The double-score reward is taken while the board is active.
    void OnEnable() override;
    void OnDisable() override;

private:
    void TimerStep();
    void ShowCountDown(int32_t digit);
    NodeObject* PlaceMonster(GridPoint point, int32_t value);
    Routine PanelAfterGameOver();
    // Boosts act only while a game is being played and nothing covers the board.
    bool BoostsOpen() const;
    bool CanPay(int32_t price) const;
    void Pay(int32_t price);
    void PaintPrice(const Ref<Object>& button, bool affordable);
    void PriceReached();
    void PaintUnaffordable();
    void RaiseBest(int32_t candidate);
    void SubmitBest() const;
    void ShowTopScores();
    void Pause();
    void Resume();
    // Shows a panel over the board and pauses it / hides it and resumes.
    void Cover(const Ref<Object>& panel);
    void Uncover(const Ref<Object>& panel);
    void PlayClip(const std::string& clip);

    static InstanceSlot<RushBoard> _inst;
    State resumeState_ = State::WAIT;
    bool gameOver_ = false;
    bool panelShown_ = false;
    bool scoreDoubled_ = false;
    bool giftTaken_ = false;
    FlyingCoins* coins_ = nullptr;  // on the board's object, made with the board
    RoutineHandle panelRoutine_;
    RewardReceiverHandle doubleScoreReceiver_;
};

}  // namespace qb
