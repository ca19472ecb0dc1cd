#include "app/demo.h"

#include <cstdio>
#include <sstream>

#include "app/game_session.h"
#include "board/board.h"
#include "board/board_probe.h"
#include "board/rules/move_rules.h"
#include "progress/coin_manager.h"
#include "progress/scene_names.h"

namespace qb {
namespace {

constexpr int kDemoMoves = 60;

// Reads the board's text picture (top row first; "N" empty, "0" brick) back into cells.
Cells CellsOfPicture(const std::string& picture) {
    Cells cells;
    std::istringstream rows(picture);
    std::string row;
    for (int y = kCol - 1; y >= 0 && std::getline(rows, row); --y) {
        std::istringstream tokens(row);
        std::string token;
        for (int x = 0; x < kRow && tokens >> token; ++x) {
            cells.SetValue({x, y}, token == "N" ? kEmpty : std::atoi(token.c_str()));
        }
    }
    return cells;
}

// The greedy bot: the move that merges most, preferring down and left to keep big monsters in
// a corner; none when nothing moves.
std::optional<Direction> ChooseMove(const Cells& cells) {
    std::optional<Direction> best;
    int bestScore = -1;
    for (Direction dir : {Direction::DOWN, Direction::LEFT, Direction::RIGHT, Direction::UP}) {
        const MoveResult result = PlanMove(cells, dir);
        if (!result.Moved())
            continue;
        int score = result.mergeCount * 10;
        if (dir == Direction::DOWN || dir == Direction::LEFT)
            score += 1;
        if (score > bestScore) {
            bestScore = score;
            best = dir;
        }
    }
    return best;
}

Key KeyOf(Direction dir) {
    switch (dir) {
        case Direction::RIGHT:
            return Key::Right;
        case Direction::DOWN:
            return Key::Down;
        case Direction::LEFT:
            return Key::Left;
        case Direction::UP:
            return Key::Up;
    }
    return Key::Down;
}

}  // namespace

int RunDemo(const AppOptions& options) {
    GameSession session(options, GameSession::Drawing::Offscreen);
    if (!session.error().empty()) {
        std::fprintf(stderr, "quibblox: %s\n", session.error().c_str());
        return 2;
    }
    session.engine().LoadSceneNow(options.scene.value_or(std::string(scene_names::kGame)));
    session.Frame();
    Board* board = FindBoard(session.engine());
    if (board == nullptr) {
        std::fprintf(stderr, "quibblox: the demo needs a board, and this scene has none\n");
        return 2;
    }

    int moves = 0;
    const int coinsBefore = CoinManager::instance() ? CoinManager::instance()->Coins() : 0;
    for (; moves < kDemoMoves; ++moves) {
        for (int frame = 0; frame < 600 && !IsSettled(*board); ++frame)
            session.Frame();
        if (StateName(*board) != "WAIT")
            break;  // a panel: the level ended
        const std::optional<Direction> move = ChooseMove(CellsOfPicture(BoardPicture(*board)));
        if (!move)
            break;
        session.world().ReleaseKeys({KeyOf(*move)});
        session.Frame();
        board = FindBoard(session.engine());
        if (board == nullptr)
            break;
    }
    for (int frame = 0; frame < 180; ++frame)
        session.Frame();  // let the last move play out

    const std::string shot = options.screenshot.value_or((session.dataDir() / "demo.png").string());
    const std::string error = session.Screenshot(shot);
    board = FindBoard(session.engine());
    std::printf("demo: %d moves by the bot; state %s; coins %d -> %d\n", moves,
                board ? StateName(*board).c_str() : "none", coinsBefore,
                CoinManager::instance() ? CoinManager::instance()->Coins() : 0);
    if (board != nullptr)
        std::printf("%s", BoardPicture(*board).c_str());
    if (error.empty()) {
        std::printf("demo: screenshot written to %s\n", shot.c_str());
    } else {
        std::fprintf(stderr, "quibblox: %s\n", error.c_str());
    }
    return 0;
}

}  // namespace qb
