#pragma once
// The scenario verbs of the game: those that act on the active scene's board, the coin
// balance and the rewarded video.
//
// The board verbs (place, clear, settle, print board, print state) work on any board kind
// through ScenarioBoard; a board kind hands AddBoardVerbs() a finder for its board. A board
// kind whose verbs differ registers its own under the same names, after these.

#include <functional>
#include <string>

namespace qb {

class ScenarioRunner;

// What the scenario verbs that act on a board need of it.
class ScenarioBoard {
public:
    virtual ~ScenarioBoard() = default;
    // Empty on success, else why not. The value is already known to be 0 or a monster value.
    virtual std::string Place(int x, int y, int value) = 0;
    virtual void Clear() = 0;
    // Waiting for input, with no tween, flight or routine of the board running.
    virtual bool Settled() = 0;
    virtual std::string Picture() = 0;    // the Space key's text picture
    virtual std::string StateName() = 0;  // "WAIT", "PROCESSING", ...
};

// `find` answers the active scene's board afresh at every use, or null when it has none.
void AddBoardVerbs(ScenarioRunner& runner, std::function<ScenarioBoard*()> find);

// The classic board's verbs, `print coins` and the rewarded-video verbs.
void AddGameScenarioVerbs(ScenarioRunner& runner);

}  // namespace qb
