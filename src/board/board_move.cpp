// Board: one move (MoveTo, Move, Combine), goal flights, removal and the stuck test.
#include <algorithm>

#include "board/board.h"
#include "board/node_object.h"
#include "board/punch.h"
#include "board/rules/goal_rules.h"
#include "board/rules/monster_values.h"
#include "board/small_monster_object.h"
#include "platform/core/engine.h"
#include "platform/core/tween.h"
#include "platform/services/services.h"
#include "progress/constants.h"
#include "progress/levels_manager.h"
#include "progress/prefs.h"

namespace qb {

void Board::MoveTo(Direction dir) {
    const LevelsManager* levels = LevelsManager::instance();
    if (levels != nullptr && levels->currentLevel == 1) {
        if (Object* tutorial = MainTutorial.get(); tutorial != nullptr && tutorial->activeSelf())
            tutorial->SetActive(false);
    }
    const MoveResult plan = PlanMove(CellsSnapshot(), dir);
    for (const MoveStep& step : plan.Steps()) {
        Node* from = NodeAt(step.from);
        Node* to = NodeAt(step.to);
        if (step.combine) {
            Combine(from, to);
        } else {
            Move(from, to);
        }
    }
    // Tiles of an earlier move in this frame still travelling start again too: the list is
    // walked whole, as one move's tiles.
    const std::vector<Ref<NodeObject>> tiles = realNodeList;
    for (const Ref<NodeObject>& tile : tiles) {
        if (tile && tile->target != nullptr) {
            state = State::PROCESSING;
            tile->StartMoveAnimation();
        }
    }
}

void Board::Move(Node* from, Node* to) {
    to->value = from->value;
    from->value.reset();
    if (NodeObject* tile = from->realNodeObj.get()) {
        tile->MoveToNode(from, to);
        to->realNodeObj = tile;
        from->realNodeObj.Reset();
    }
}

void Board::Combine(Node* from, Node* to) {
    to->value = to->value.value_or(0) * 2;
    if (SwitchOn(Constants::PREFS_SOUND_ON))
        PlayClip(mergeSound, 1);
    if (SwitchOn(Constants::PREFS_VIBRATE_ON))
        Services::GetHaptics().Pop();
    from->value.reset();
    if (NodeObject* tile = from->realNodeObj.get()) {
        tile->CombineToNode(from, to);
        from->realNodeObj.Reset();
        to->combined = true;
    }

    LevelGoals goals{levelData.monsterTypes, levelData.monsterCount};
    const std::optional<int32_t> slot = CountGoalMerge(goals, *to->value);
    if (!slot)
        return;
    levelData.monsterCount = goals.monsterCount;
    pendingAnimationCompletions += 1;
    // Without a tile in the cell the goal still counts, and the flight's spawn still comes.
    StartGoalFlight(to->realNodeObj.get(), *slot);
}

void Board::StartGoalFlight(NodeObject* tile, int32_t slot) {
    if (tile != nullptr)
        flyingTiles_.push_back(Ref<NodeObject>(tile));
    RoutineHandle flight = StartRoutine(GoalFlight(Ref<NodeObject>(tile), slot));
    flights_.push_back(flight);
    TrackRoutine(flight);
}

Routine Board::GoalFlight(Ref<NodeObject> tile, int32_t slot) {
    if (NodeObject* t = tile.get()) {
        const Tween punch = PunchFromRest(t->object(), kGoalPunchStrength, kGoalPunchSeconds, 3);
        TrackTween(punch);
        while (punch.IsActive())
            co_await NextFrame();
    }
    if (NodeObject* t = tile.get()) {
        t->object().SetAsLastSibling();  // flies over the other tiles
        TrackTween(TweenScale(t->object(), 0.0f, kGoalShrinkSeconds));
        if (SwitchOn(Constants::PREFS_SOUND_ON))
            PlayClip(flySound, 0.5f);
        if (SwitchOn(Constants::PREFS_VIBRATE_ON))
            Services::GetHaptics().Peek();
        Vec3 destination = t->object().WorldPosition();
        if (static_cast<size_t>(slot) < smallMonsterObjectsList.size()) {
            if (SmallMonsterObject* indicator = smallMonsterObjectsList[static_cast<size_t>(slot)].get()) {
                if (Object* picture = indicator->smallMonsterObject.get())
                    destination = picture->WorldPosition();
            }
        }
        const Tween flight = TweenMoveWorld(t->object(), destination, kGoalFlightSeconds);
        TrackTween(flight);
        while (flight.IsActive())
            co_await NextFrame();
    }

    if (static_cast<size_t>(slot) < smallMonsterObjectsList.size()) {
        if (SmallMonsterObject* indicator = smallMonsterObjectsList[static_cast<size_t>(slot)].get()) {
            indicator->SetCount(indicator->count() - 1);
            if (indicator->count() == 0) {
                const Object* picture = indicator->smallMonsterObject.get();
                AnimateCoins(picture ? picture->WorldPosition() : indicator->object().WorldPosition(),
                             kGoalCoins);
            }
        }
    }
    if (NodeObject* t = tile.get())
        RemoveTile(*t);
    std::erase_if(flyingTiles_, [](const Ref<NodeObject>& t) { return !t; });
    pendingAnimationCompletions -= 1;
    CreateRandom();
}

void Board::RemoveTile(NodeObject& tile) {
    // Whichever cell the tile stands in by now (a second move may have taken it elsewhere).
    for (const auto& node : nodeData) {
        if (node->realNodeObj.get() == &tile) {
            node->value.reset();
            node->realNodeObj.Reset();
        }
    }
    tile.needDestroy = true;
    tile.from = nullptr;
    tile.target = nullptr;
    tile.TrashThis();
    std::erase_if(realNodeList, [&tile](const Ref<NodeObject>& t) { return !t || t.get() == &tile; });
    engine().Destroy(tile.object());
}

void Board::removeSpecificNode(Node* removeThis) {
    if (removeThis == nullptr)
        return;
    NodeObject* tile = removeThis->realNodeObj.get();
    removeThis->value.reset();
    removeThis->realNodeObj.Reset();
    if (tile != nullptr)
        RemoveTile(*tile);
}

bool Board::IsGameOver() const {
    return qb::IsGameOver(CellsSnapshot());
}

std::optional<int32_t> Board::getArrayPositionFromMonsterValue(int32_t value) {
    return ArrayPositionOfMonsterValue(value);
}

int32_t Board::getMonsterValueFromArrayPosition(int32_t position) {
    return MonsterValueOfArrayPosition(position).value_or(0);
}

}  // namespace qb
