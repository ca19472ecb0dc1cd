/*
 * Lets a script fill, clear and tap the level builder's board. The board verbs go through an
 * adapter that calls LevelBuilderBoard directly, while `press` taps a cell by its name through the
 * session's world. Both ask LevelBuilderBoard::Instance() for the board when they are used, not
 * when the verbs are added. An empty string returned means success, other text is the error.
 */
#include "app/scenario_builder.h"

#include <string>

#include "app/game_session.h"
#include "app/scenario_runner.h"
#include "app/scenario_verbs.h"
#include "board/play/node.h"
#include "builder/level_builder_board.h"
#include "platform/core/engine.h"
#include "platform/headless/headless_world.h"

namespace qb {
namespace {

constexpr const char* kNoBuilderBoard = "no builder board in this scene";

class BuilderScenarioBoard final : public ScenarioBoard {
public:
    explicit BuilderScenarioBoard(LevelBuilderBoard& board) : board_(&board) {}

    // The checks run in this order, so a taken cell is reported as taken even when the value is 0.
    // A refusal leaves the board as it was.
    std::string Place(int x, int y, int value) override {
        const LevelBuilderNode* cell = board_->NodeAt({x, y});
        if (cell == nullptr)
            return "no cell " + PointText({x, y}) + " on the board";
        if (cell->realNodeObj)
            return "cell " + PointText({x, y}) + " is taken";
        if (value == 0)
            return "the builder places bricks in its brick mode";
        board_->CreateSpecificBlock(x, y, value);
        return "";
    }
    void Clear() override {
        // Walks the board's own nodeData, so RemoveBlock must not add or drop entries there. It is
        // called for empty cells too.
        for (const auto& node : board_->nodeData)
            board_->RemoveBlock(node->point.x, node->point.y);
    }
    bool Settled() override { return true; }
    std::string Picture() override { return board_->Picture(); }
    std::string StateName() override { return "WAIT"; }

private:
    LevelBuilderBoard* board_;
};

}  // namespace

std::unique_ptr<ScenarioBoard> FindBuilderScenarioBoard(Engine& /*engine*/) {
    LevelBuilderBoard* board = LevelBuilderBoard::Instance();
    if (board == nullptr)
        return nullptr;
    return std::make_unique<BuilderScenarioBoard>(*board);
}

void AddBuilderScenarioVerbs(ScenarioRunner& runner) {
    GameSession& session = runner.context().session;
    runner.verbs().Add({"press", "press X Y [TIMES]",
                        [&session](const ScenarioLine& line) -> std::string {
                            const std::optional<int> x = ParseNumber<int>(line.Arg(0));
                            const std::optional<int> y = ParseNumber<int>(line.Arg(1));
                            // `press 2 3` taps once and `press 2 3 4` four times; a count of 0
                            // gets the usage line.
                            const std::optional<int> times =
                                line.ArgCount() > 2 ? ParseNumber<int>(line.Arg(2)) : std::optional<int>(1);
                            if (!x || !y || !times || *times < 1)
                                return "usage: press X Y [TIMES]";
                            if (LevelBuilderBoard::Instance() == nullptr)
                                return kNoBuilderBoard;
                            // The cell's object is found by the text PointText makes of its
                            // coordinates. If a later tap fails, the earlier ones are not undone.
                            for (int i = 0; i < *times; ++i) {
                                if (!session.world().Tap(PointText({*x, *y})))
                                    return "no cell " + PointText({*x, *y}) + " on the builder board";
                            }
                            return "";
                        },
                        "Tap the builder board's cell (X, Y), TIMES times (default 1).", 2, 3});
}

}  // namespace qb
