/*
 * Connects the scenario verbs to the rush game's board. The board verbs act through an adapter
 * around the RushBoard, while `print score` and `print time` look the board up again on each call,
 * so they follow scene changes. Without a rush board the lookup gives null and the two print verbs
 * return an error, which ends the script.
 */
#include "app/scenario_rush.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/game_session.h"
#include "app/scenario_runner.h"
#include "app/scenario_verbs.h"
#include "board/play/node_object.h"
#include "platform/core/engine.h"
#include "rush/rush_board.h"

namespace qb {
namespace {

RushBoard* FindRushBoard(Engine& engine) {
    // Both conditions are needed: another scene may have an object of this name that carries no
    // RushBoard, and that counts as no rush board.
    if (Object* holder = engine.Find("NodeBoard")) {
        if (RushBoard* board = holder->GetComponent<RushBoard>())
            return board;
    }
    return nullptr;
}

std::string CellName(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

class RushScenarioBoard final : public ScenarioBoard {
public:
    explicit RushScenarioBoard(RushBoard& board) : board_(&board) {}

    std::string Place(int x, int y, int value) override {
        const Node* cell = board_->NodeAt({x, y});
        if (cell == nullptr)
            return "no cell " + CellName(x, y) + " on the board";
        // Tested before the taken check, so a value of 0 on a filled cell gets the message about
        // bricks.
        if (value == 0)
            return "the rush board has no bricks";
        if (cell->realNodeObj)
            return "cell " + CellName(x, y) + " is taken";
        board_->CreateSpecificBlock(x, y, value);
        // CreateSpecificBlock's outcome is read from the cell itself: if it still has no object,
        // no tile was made. This needs `cell` to stay valid across the call.
        return cell->realNodeObj ? "" : "the board has no tile template";
    }
    void Clear() override { board_->ClearCells(); }
    bool Settled() override { return board_->IsSettled(); }
    std::string Picture() override { return board_->Picture(); }
    std::string StateName() override { return std::string(RushBoard::StateName(board_->state)); }

private:
    // Not owned, so the adapter must not be used once the board is gone.
    RushBoard* board_;
};

constexpr const char* kNoRushBoard = "no rush board in this scene";

}  // namespace

std::unique_ptr<ScenarioBoard> FindRushScenarioBoard(Engine& engine) {
    RushBoard* board = FindRushBoard(engine);
    if (board == nullptr)
        return nullptr;
    return std::make_unique<RushScenarioBoard>(*board);
}

void AddRushScenarioVerbs(ScenarioRunner& runner) {
    const ScenarioContext ctx = runner.context();
    Engine& engine = ctx.session.engine();
    runner.verbs().Add({"print score", "print score",
                        [ctx, &engine](const ScenarioLine&) -> std::string {
                            // The scores are static and can be read without a board. The check
                            // keeps a scene that has no rush game from printing them.
                            if (FindRushBoard(engine) == nullptr)
                                return kNoRushBoard;
                            ctx.out << "score " << RushBoard::score << " best " << RushBoard::highScore
                                    << "\n";
                            return "";
                        },
                        "`score N best M` (the rush game's score and the best score)."});
    runner.verbs().Add({"print time", "print time",
                        [ctx, &engine](const ScenarioLine&) -> std::string {
                            const RushBoard* board = FindRushBoard(engine);
                            if (board == nullptr)
                                return kNoRushBoard;
                            // A clock that has run out reads 0, not a sliver below it.
                            const double left = std::max(0.0, static_cast<double>(board->timeLeft));
                            char seconds[32];
                            std::snprintf(seconds, sizeof seconds, "%.3f", left);
                            ctx.out << "time " << seconds << "\n";
                            return "";
                        },
                        "`time S` (the rush timer's seconds left, three decimals)."});
}

}  // namespace qb
