// RushBoard: creation, the frame step, moves, merges, the settle step and spawns.
#include "rush/rush_board.h"

#include <array>
#include <utility>

#include "board/play/coin_balance.h"
#include "board/play/flying_coins.h"
#include "board/play/motion_watch.h"
#include "board/play/node_object.h"
#include "board/play/scene_writes.h"
#include "board/rules/move_rules.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/prefs.h"
#include "rush/timer_progress.h"

namespace qb {

InstanceSlot<RushBoard> RushBoard::_inst;

namespace {

// New monsters are a 2 or a 4, even odds.
const std::vector<int32_t> kSpawnValues = {2, 4};

// The arrow keys in the order a frame tests them.
constexpr std::array<std::pair<Key, Direction>, 4> kArrowKeys = {
    std::pair{Key::Right, Direction::RIGHT}, std::pair{Key::Left, Direction::LEFT},
    std::pair{Key::Up, Direction::UP}, std::pair{Key::Down, Direction::DOWN}};

}  // namespace

RushBoard::~RushBoard() = default;

// --- lifecycle ---

void RushBoard::OnCreate() {
    _inst.Set(this);
    progressBar = engine().FindObjectOfType<TimerProgress>();
    coins_ = &AddFlyingCoins(object(), *this);
    Ref<RushBoard> self(this);
    coins_->onPayingCoinLanded = [self] {
        if (RushBoard* board = self.get())
            board->PriceReached();
    };
    // After every count (the end of a boost's count-down among them): a price the balance can
    // no longer pay turns red.
    coins_->onShownChange = [self] {
        if (RushBoard* board = self.get())
            board->PaintUnaffordable();
    };
    CreateRushBoard();
    if (!Prefs().HasKey(Constants::PREFS_HIGH_SCORE_RUSH))
        Prefs().SetInt(Constants::PREFS_HIGH_SCORE_RUSH, 0);
}

void RushBoard::Start() {
    // The scene sets the pool after the board is made.
    coins_->scene = static_cast<const CoinSceneFields&>(*this);
    coins_->labels = {coinText};
    Services::GetHaptics().Initialize();
    audio = object().GetComponent<AudioSource>();

    SetText(scoreText, "0");
    highScore = Prefs().GetInt(Constants::PREFS_HIGH_SCORE_RUSH);
    SetText(highScoreText, std::to_string(highScore));
    // The best-score line is laid out again for its new text.
    if (Text* best = highScoreText.get(); best != nullptr && best->object().parent() != nullptr) {
        if (LayoutGroup* line = best->object().parent()->GetComponent<LayoutGroup>())
            line->LayoutNow();
    }
    SetText(coinText, std::to_string(CoinBalance()));
    PaintUnaffordable();

    CreateRandom();
    CreateRandom();
    coins_->PrepareCoins();
}

void RushBoard::Update() {
    const Input& input = engine().input();
    if (state == State::PAUSE) {
        if (TimerProgress* bar = progressBar.get())
            bar->StopTick();
    } else {
        UpdateState();
        if (state == State::WAIT) {
            for (const auto& [key, dir] : kArrowKeys) {
                if (input.KeyReleased(key))
                    MoveTo(dir);
            }
        }
    }
    if (input.KeyReleased(Key::Space))
        Show();
    if (state != State::PAUSE)
        TimerStep();
    coins_->CoinCheck();
}

// --- the board ---

void RushBoard::CreateRushBoard() {
    score = 0;
    CreateCells(engine(), *this);
}

std::string RushBoard::Show() const {
    std::string picture = Picture();
    Log::Info(picture);
    return picture;
}

void RushBoard::MoveTo(Direction dir) {
    // Once the game is over nothing moves: the removal sequence owns the tiles.
    if (gameOver_)
        return;
    ApplyMove(PlanMove(CellsSnapshot(), dir));
    if (StartSlides())
        state = State::PROCESSING;
    // Every attempt uses up a freeze move, whether or not anything moved.
    if (frozenTime) {
        swipeCount -= 1;
        if (swipeCount == 0)
            UnFreezeTime();
    }
    if (IsGameOver())
        OnGameOver();
}

void RushBoard::Combine(Node* from, Node* to) {
    // The score takes the value before the merge: two 8s score 8.
    const int32_t merged = to->value.value_or(0);
    PlayGrid::Combine(from, to);
    score += merged;
    RaiseBest(score);
    if (SwitchOn(Constants::PREFS_SOUND_ON))
        PlayClip(mergeSound);
    if (SwitchOn(Constants::PREFS_VIBRATE_ON))
        Services::GetHaptics().Pop();
    SetText(scoreText, std::to_string(score));
    // A merge that would take the clock above 8 s adds nothing at all.
    if (!frozenTime && timeLeft + kMergeSeconds <= kFullTime)
        timeLeft += kMergeSeconds;
}

void RushBoard::UpdateState() {
    if (AnySliding()) {
        if (state != State::END)
            return;
    } else if (state == State::PROCESSING) {
        DestroyMerged();
        SettleTileValues();
        state = State::END;
    } else if (state != State::END) {
        return;
    }
    ClearMarks();
    state = State::WAIT;
    CreateRandom();
}

bool RushBoard::IsGameOver() const {
    return qb::IsGameOver(CellsSnapshot());
}

// --- spawns ---

void RushBoard::CreateRandom() {
    // The removal sequence empties cells one by one; nothing may land on them.
    if (gameOver_)
        return;
    if (Node* cell = RandomFreeCell()) {
        CreateBlock(cell->point.x, cell->point.y);
    } else if (IsGameOver()) {
        OnGameOver();
    }
}

void RushBoard::CreateBlock(int32_t x, int32_t y) {
    PlaceMonster({x, y}, 0);
}

void RushBoard::CreateSpecificBlock(int32_t x, int32_t y, int32_t value) {
    PlaceMonster({x, y}, value);
}

NodeObject* RushBoard::PlaceMonster(GridPoint point, int32_t value) {
    NodeObject* tile = PlaceTile(point);
    if (tile == nullptr)
        return nullptr;
    // The rush board's monsters always come from the default picture set.
    tile->followsMonsterTheme = false;
    if (value == 0) {
        tile->InitializeFirstValue(kSpawnValues);
    } else {
        tile->SetValue(value);
    }
    Occupy(*NodeAt(point), *tile);
    return tile;
}

// --- helpers ---

void RushBoard::PlayClip(const std::string& clip) {
    if (AudioSource* source = audio.get(); source != nullptr && !clip.empty())
        source->PlayOneShot(clip, 1);
}

bool RushBoard::IsSettled() const {
    return state == State::WAIT && motion().Idle();
}

std::string_view RushBoard::StateName(State s) {
    static constexpr std::array<std::string_view, 4> kNames = {"WAIT", "PROCESSING", "END", "PAUSE"};
    const auto index = static_cast<size_t>(s);
    return index < kNames.size() ? kNames[index] : "UNKNOWN";
}

}  // namespace qb
