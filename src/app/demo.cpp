/*
 * Plays a bounded number of bot moves in an offscreen session, then saves a picture and prints the
 * result. Each turn steps frames until the board settles, stops unless the board waits for input,
 * asks the bot for a direction and sends its arrow key to the world. A session that cannot start
 * or a scene without a board ends with status 2.
 */
#include "app/demo.h"

#include <cstdio>

#include "app/bot_player.h"
#include "app/game_session.h"
#include "board/board.h"
#include "board/board_probe.h"
#include "progress/coin_manager.h"
#include "progress/scene_names.h"

namespace qb {
namespace {

constexpr int kDemoMoves = 60;

}  // namespace

int RunDemo(const AppOptions& options) {
    GameSession session(options, GameSession::Drawing::Offscreen);
    if (!session.error().empty()) {
        std::fprintf(stderr, "quibblox: %s\n", session.error().c_str());
        return 2;
    }
    session.engine().LoadSceneNow(options.scene.value_or(std::string(scene_names::kGame)));
    // The board is looked up only after this first frame of the new scene.
    session.Frame();
    Board* board = Board::Instance();
    if (board == nullptr) {
        std::fprintf(stderr, "quibblox: the demo needs a board, and this scene has none\n");
        return 2;
    }

    int moves = 0;
    // Without a coin manager both coin figures print as 0.
    const int coinsBefore = CoinManager::instance() ? CoinManager::instance()->Coins() : 0;
    for (; moves < kDemoMoves; ++moves) {
        // At most 600 frames a move, 10 seconds of play at 1/60 s each, so a board that never
        // settles cannot hang the demo.
        for (int frame = 0; frame < 600 && !IsSettled(*board); ++frame)
            session.Frame();
        if (StateName(*board) != "WAIT")
            break;  // a panel: the level ended
        const std::optional<Direction> move = ChooseBotMove(*board);
        // No direction moves anything, so more turns would change nothing.
        if (!move)
            break;
        session.world().ReleaseKeys({KeyOf(*move)});
        session.Frame();
        board = Board::Instance();
        if (board == nullptr)
            break;
    }
    // 180 frames are three seconds of play.
    for (int frame = 0; frame < 180; ++frame)
        session.Frame();  // let the last move play out

    const std::string shot = options.screenshot.value_or((session.dataDir() / "demo.png").string());
    const std::string error = session.Screenshot(shot);
    board = Board::Instance();
    std::printf("demo: %d moves by the bot; state %s; coins %d -> %d\n", moves,
                board ? StateName(*board).c_str() : "none", coinsBefore,
                CoinManager::instance() ? CoinManager::instance()->Coins() : 0);
    if (board != nullptr)
        std::printf("%s", BoardPicture(*board).c_str());
    // A failed screenshot is reported on standard error but leaves the exit status at 0.
    if (error.empty()) {
        std::printf("demo: screenshot written to %s\n", shot.c_str());
    } else {
        std::fprintf(stderr, "quibblox: %s\n", error.c_str());
    }
    return 0;
}

}  // namespace qb
