// Board: one move (MoveTo and the classic merge), goal flights and the stuck test.
#include <algorithm>

#include "board/board.h"
#include "board/play/node_object.h"
#include "board/play/punch.h"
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

// The whole move is planned on a snapshot and applied to the cells at once; the slides only show
// it. If nothing slides the state stays as it was, so a swipe against a full edge costs no turn
// and brings no spawn.
void Board::MoveTo(Direction dir) {
    powerUps_.HideMoveTutorial();
    ApplyMove(PlanMove(CellsSnapshot(), dir));
    if (StartSlides())
        state = State::PROCESSING;
}

void Board::Combine(Node* from, Node* to) {
    // The base merge must run first: the goal test below reads the merged value from the target
    // cell.
    PlayGrid::Combine(from, to);
    if (SwitchOn(Constants::PREFS_SOUND_ON))
        PlayClip(mergeSound, 1);
    if (SwitchOn(Constants::PREFS_VIBRATE_ON))
        Services::GetHaptics().Pop();

    LevelData& levelData = level_.levelData;
    LevelGoals goals{levelData.monsterTypes, levelData.monsterCount};
    const std::optional<int32_t> slot = CountGoalMerge(goals, *to->value);
    if (!slot)
        return;
    levelData.monsterCount = goals.monsterCount;
    // A goal met earns its coins now, with the merge; the flight only shows them. So a level
    // won by this merge commits them with its result.
    if (levelData.monsterCount[static_cast<size_t>(*slot)] == 0)
        coins_->Credit(kGoalCoins);
    // Raised once per goal merge and lowered by the matching flight, so a move that makes two goal
    // monsters holds the state loop until both have landed.
    pendingAnimationCompletions += 1;
    // Without a tile in the cell the goal still counts, and the flight's spawn still comes.
    StartGoalFlight(to->realNodeObj.get(), *slot);
}

void Board::StartGoalFlight(NodeObject* tile, int32_t slot) {
    if (tile != nullptr)
        flyingTiles_.push_back(Ref<NodeObject>(tile));
    RoutineHandle flight = StartRoutine(GoalFlight(Ref<NodeObject>(tile), slot));
    // The kept handle lets ClearTilesForNextLevel stop the flight; tracking it keeps the board
    // from counting as settled while it runs.
    flights_.push_back(flight);
    TrackRoutine(flight);
}

// Punch first, then shrink and fly. The tile can disappear during any wait, so its handle is asked
// again after each one; the counting at the end runs with or without it.
Routine Board::GoalFlight(Ref<NodeObject> tile, int32_t slot) {
    if (NodeObject* t = tile.get()) {
        const Tween punch = PunchFromRest(t->object(), kGoalPunchStrength, kGoalPunchSeconds, 3);
        TrackTween(punch);
        while (punch.IsActive())
            co_await NextFrame();
    }
    if (NodeObject* t = tile.get()) {
        t->object().SetAsLastSibling();  // flies over the other tiles
        // The shrink takes 0.5 s and the flight 0.35 s, so the tile is removed on landing before
        // it has shrunk to nothing.
        TrackTween(TweenScale(t->object(), 0.0f, kGoalShrinkSeconds));
        if (SwitchOn(Constants::PREFS_SOUND_ON))
            PlayClip(flySound, 0.5f);
        if (SwitchOn(Constants::PREFS_VIBRATE_ON))
            Services::GetHaptics().Peek();
        // Without an indicator the tile's own position is the target: it stays in place, but the
        // tween still times the wait.
        Vec3 destination = t->object().WorldPosition();
        if (static_cast<size_t>(slot) < level_.smallMonsterObjectsList.size()) {
            if (SmallMonsterObject* indicator =
                    level_.smallMonsterObjectsList[static_cast<size_t>(slot)].get()) {
                if (Object* picture = indicator->smallMonsterObject.get())
                    destination = picture->WorldPosition();
            }
        }
        const Tween flight = TweenMoveWorld(t->object(), destination, kGoalFlightSeconds);
        TrackTween(flight);
        while (flight.IsActive())
            co_await NextFrame();
    }

    if (static_cast<size_t>(slot) < level_.smallMonsterObjectsList.size()) {
        if (SmallMonsterObject* indicator = level_.smallMonsterObjectsList[static_cast<size_t>(slot)].get()) {
            // The level's own count fell at the merge; the indicator follows only now, on landing.
            // At 0 it releases the coins that Combine has already credited, so they are only flown
            // here.
            indicator->SetCount(indicator->count() - 1);
            if (indicator->count() == 0) {
                const Object* picture = indicator->smallMonsterObject.get();
                coins_->FlyCoins(picture ? picture->WorldPosition() : indicator->object().WorldPosition(),
                                 kGoalCoins);
            }
        }
    }
    if (NodeObject* t = tile.get())
        RemoveTile(*t);
    // Removed tiles leave empty handles behind, which are dropped here.
    std::erase_if(flyingTiles_, [](const Ref<NodeObject>& t) { return !t; });
    pendingAnimationCompletions -= 1;
    CreateRandom();
}

bool Board::IsGameOver() const {
    return qb::IsGameOver(CellsSnapshot());
}

std::optional<int32_t> Board::getArrayPositionFromMonsterValue(int32_t value) {
    return ArrayPositionOfMonsterValue(value);
}

// A position without a value becomes 0, which trash() refuses, so it can never select the bricks.
int32_t Board::getMonsterValueFromArrayPosition(int32_t position) {
    return MonsterValueOfArrayPosition(position).value_or(0);
}

}  // namespace qb
