/*
 * Connects scenario script verbs to the game's boards and coin balance. A verb that needs a board
 * calls a finder when its line runs, gets a ScenarioBoard adapter and works through that, so the
 * same handlers serve the classic, rush and builder boards. Handlers return an empty string on
 * success and a reason otherwise, and printed results go to the context's output. The finder keeps
 * one adapter in a shared slot, so an adapter pointer is good only until the next lookup.
 */
#include "app/scenario_board.h"

#include <memory>
#include <ostream>

#include "app/game_session.h"
#include "app/scenario_builder.h"
#include "app/scenario_maps.h"
#include "app/scenario_runner.h"
#include "app/scenario_rush.h"
#include "app/scenario_video.h"
#include "board/board.h"
#include "board/board_probe.h"
#include "board/rules/monster_values.h"
#include "platform/core/engine.h"
#include "progress/coin_manager.h"

namespace qb {
namespace {

// 600 steps at 60 frames a second. Two texts under settle name the 10 s and must change with it.
constexpr int kSettleLimitFrames = 600;  // 10 s

// Forwards each request to the free functions for Board. StateName needs its qb:: prefix, because
// the member of the same name hides the free function inside the class.
class ClassicScenarioBoard final : public ScenarioBoard {
public:
    explicit ClassicScenarioBoard(Board& board) : board_(&board) {}
    std::string Place(int x, int y, int value) override { return PlaceTile(*board_, x, y, value); }
    void Clear() override { ClearBoard(*board_); }
    bool Settled() override { return IsSettled(*board_); }
    std::string Picture() override { return BoardPicture(*board_); }
    std::string StateName() override { return qb::StateName(*board_); }

private:
    // Not owned, and valid only while the scene keeps this board; the finder makes a new adapter
    // at each lookup for that reason.
    Board* board_;
};

constexpr const char* kNoBoard = "no board in this scene";

}  // namespace

// The handlers outlive this call, so they hold their own copies of the finder and the context.
void AddBoardVerbs(ScenarioRunner& runner, std::function<ScenarioBoard*()> find) {
    ScenarioVerbs& verbs = runner.verbs();
    const ScenarioContext ctx = runner.context();
    // A handler that runs on the active scene's board, or says there is none.
    using BoardAction = std::function<std::string(ScenarioBoard&, const ScenarioLine&)>;
    // Wraps an action so that the board is looked up each time the line runs, not at registration.
    // A script can therefore change scenes between two verbs.
    auto onBoard = [find](BoardAction act) {
        return [find, act = std::move(act)](const ScenarioLine& line) -> std::string {
            ScenarioBoard* board = find();
            return board != nullptr ? act(*board, line) : kNoBoard;
        };
    };

    // Dereferences the parsed numbers without a test, so it may be called only after the checks in
    // the verb below.
    auto place = onBoard([](ScenarioBoard& board, const ScenarioLine& line) -> std::string {
        return board.Place(*ParseNumber<int>(line.Arg(0)), *ParseNumber<int>(line.Arg(1)),
                           *ParseNumber<int>(line.Arg(2)));
    });
    // Arguments are checked before the board is looked up, so a bad value is reported even in a
    // scene without a board.
    verbs.Add({"place", "place X Y VALUE",
               [place](const ScenarioLine& line) -> std::string {
                   auto value = ParseNumber<int>(line.Arg(2));
                   if (!ParseNumber<int>(line.Arg(0)) || !ParseNumber<int>(line.Arg(1)) || !value)
                       return "place takes three integers";
                   // Zero is let through on its own as the brick; other numbers must be monster
                   // values, so 3 is refused and 4 accepted.
                   if (*value != 0 && !ArrayPositionOfMonsterValue(*value))
                       return "not a monster value (2, 4, 8 ... 65536) nor 0 for a brick: " +
                              Printable(line.Arg(2));
                   return place(line);
               },
               "Put a tile of VALUE (0: a brick) in cell (X, Y) of the active scene's board.", 3, 3});
    verbs.Add({"clear", "clear", onBoard([](ScenarioBoard& board, const ScenarioLine&) -> std::string {
                   board.Clear();
                   return "";
               }),
               "Remove every tile of the active scene's board."});
    verbs.Add({"settle", "settle",
               onBoard([find, ctx](ScenarioBoard& first, const ScenarioLine&) -> std::string {
                   // A pointer, because the board can change from frame to frame. The next find()
                   // may destroy the adapter behind `first`, so that reference must not be used
                   // after the first step.
                   ScenarioBoard* board = &first;
                   // Settled is tested before the limit: a board at rest costs no frames, and one
                   // that comes to rest on the 600th step still passes.
                   for (int frame = 0; !board->Settled(); ++frame) {
                       if (frame >= kSettleLimitFrames)
                           return "the board did not settle within 10 s";
                       ctx.StepFrames(1);
                       board = find();
                       if (board == nullptr)
                           return "the board went away while settling";
                   }
                   return "";
               }),
               "Advance frames until the board waits for input and nothing of it moves (at most 10 s)."});
    verbs.Add({"print board", "print board",
               onBoard([ctx](ScenarioBoard& board, const ScenarioLine&) -> std::string {
                   ctx.out << board.Picture();
                   return "";
               }),
               "The board's text picture, exactly as the Space key writes it."});
    verbs.Add({"print state", "print state",
               onBoard([ctx](ScenarioBoard& board, const ScenarioLine&) -> std::string {
                   ctx.out << "state " << board.StateName() << "\n";
                   return "";
               }),
               "`state NAME` (for example `state WAIT`)."});
}

void AddGameScenarioVerbs(ScenarioRunner& runner) {
    Engine& engine = runner.context().session.engine();
    // One adapter at a time; it points at whichever board the scene has now: the classic
    // board, else the rush board.
    auto adapter = std::make_shared<std::unique_ptr<ScenarioBoard>>();
    // std::function needs a copyable callable, which a captured unique_ptr would prevent; through
    // the shared_ptr all copies of the finder use the same slot. The engine is held by reference
    // and must outlive the runner's verbs.
    AddBoardVerbs(runner, [&engine, adapter]() -> ScenarioBoard* {
        if (Board* board = Board::Instance()) {
            *adapter = std::make_unique<ClassicScenarioBoard>(*board);
        } else {
            *adapter = FindRushScenarioBoard(engine);
            // The builder board is tried last. If it is missing too, the slot is empty and get()
            // returns null, which the verbs report as no board.
            if (!*adapter)
                *adapter = FindBuilderScenarioBoard(engine);
        }
        return adapter->get();
    });
    // These follow the general board verbs, since a board kind whose verbs differ registers its
    // own under the same names afterwards.
    AddRushScenarioVerbs(runner);
    AddBuilderScenarioVerbs(runner);

    const ScenarioContext ctx = runner.context();
    runner.verbs().Add({"print coins", "print coins",
                        [ctx](const ScenarioLine&) -> std::string {
                            // Looked up when the line runs, so a coin counter created after
                            // registration is found; without one the line fails.
                            CoinManager* coins = CoinManager::instance();
                            if (coins == nullptr)
                                return "no coin counter in this run";
                            ctx.out << "coins " << coins->Coins() << "\n";
                            return "";
                        },
                        "`coins N` (the balance)."});

    AddRewardedVideoVerbs(runner.verbs(), runner.context().session.services().rewardedVideo);
    AddMapScenarioVerbs(runner);
}

}  // namespace qb
