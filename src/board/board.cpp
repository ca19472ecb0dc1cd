#include "board/board.h"

#include <algorithm>

#include "board/game_button.h"
#include "board/node_object.h"
#include "board/small_monster_object.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/layout_group.h"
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
    if (Object* destination = coinAnimationDestination.get())
        targetPosition = destination->WorldPosition();
    CreateBoard();
    LoadGame();
}

void Board::Start() {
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
    CoinCheck();
}

// --- the cells ---

void Board::CreateBoard() {
    realNodeList.clear();
    nodeMap.fill(nullptr);
    nodeData.clear();
    Object* cellParent = emptyNodeRect.get();
    for (int32_t y = 0; y < col; ++y) {
        for (int32_t x = 0; x < row; ++x) {
            const GridPoint point{x, y};
            std::array<std::optional<GridPoint>, kDirectionCount> links = {};
            for (int32_t d = 0; d < kDirectionCount; ++d)
                links[static_cast<size_t>(d)] = Neighbour(point, static_cast<Direction>(d));
            auto node = std::make_unique<Node>(links);
            node->point = point;
            if (cellParent != nullptr && emptyNodeTemplate) {
                Object& background = emptyNodeTemplate(*cellParent);
                background.SetName(PointText(point));
                node->nodeRectObj = &background;
            }
            nodeMap[static_cast<size_t>(CellIndex(point))] = node.get();
            nodeData.push_back(std::move(node));
        }
    }
    if (cellParent != nullptr) {
        if (LayoutGroup* layout = cellParent->GetComponent<LayoutGroup>())
            layout->LayoutNow();
    }
    for (const auto& node : nodeData) {
        if (Object* background = node->nodeRectObj.get())
            node->position = background->localPosition.xy();
    }
}

Node* Board::NodeAt(GridPoint point) const {
    if (!IsOnGrid(point))
        return nullptr;
    return nodeMap[static_cast<size_t>(CellIndex(point))];
}

Cells Board::CellsSnapshot() const {
    Cells cells;
    for (const auto& node : nodeData) {
        const int32_t index = CellIndex(node->point);
        cells.value[static_cast<size_t>(index)] = node->value.value_or(kEmpty);
        cells.combined[static_cast<size_t>(index)] = node->combined;
    }
    return cells;
}

std::string Board::Picture() const {
    std::string picture;
    for (int32_t y = col - 1; y >= 0; --y) {
        for (int32_t x = 0; x < row; ++x) {
            const Node* node = NodeAt({x, y});
            if (node == nullptr || !node->value) {
                picture += "N";
            } else {
                picture += std::to_string(*node->value);
            }
            picture += " ";
        }
        picture += "\n";
    }
    return picture;
}

std::string Board::Show() const {
    std::string picture = Picture();
    Log::Info(picture);
    return picture;
}

// --- the state loop ---

void Board::UpdateState() {
    const bool settled =
        std::none_of(realNodeList.begin(), realNodeList.end(),
                     [](const Ref<NodeObject>& tile) { return tile && tile->target != nullptr; });
    if (settled && state == State::PROCESSING) {
        std::vector<Ref<NodeObject>> keep;
        for (const Ref<NodeObject>& tile : realNodeList) {
            if (!tile)
                continue;
            if (tile->needDestroy) {
                engine().Destroy(tile->object());
            } else {
                keep.push_back(tile);
            }
        }
        realNodeList = std::move(keep);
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

void Board::SettleTileValues() {
    // Two moves in one frame can leave a tile showing a value its cell no longer holds (the
    // receiver of a merge moved on, or was doubled twice): the cell is the truth.
    for (const auto& node : nodeData) {
        NodeObject* tile = node->realNodeObj.get();
        if (tile != nullptr && node->value && tile->value() != *node->value)
            tile->SetValue(*node->value);
    }
}

void Board::ClearMarks() {
    for (const auto& node : nodeData)
        node->combined = false;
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
    std::erase_if(tweens_, [](const Tween& t) { return !t.IsActive(); });
    tweens_.push_back(tween);
}

void Board::TrackRoutine(const RoutineHandle& routine) {
    std::erase_if(routines_, [](const RoutineHandle& r) { return !r.Running(); });
    routines_.push_back(routine);
}

bool Board::IsSettled() const {
    std::erase_if(tweens_, [](const Tween& t) { return !t.IsActive(); });
    std::erase_if(routines_, [](const RoutineHandle& r) { return !r.Running(); });
    return state == State::WAIT && pendingAnimationCompletions <= 0 && tweens_.empty() && routines_.empty();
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
