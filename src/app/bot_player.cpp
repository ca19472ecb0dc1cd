/*
 * Chooses the bot's next move by looking one move ahead and nothing further. The live board is
 * turned into its text picture, the picture is parsed into a separate set of cells, and the four
 * directions are planned on that copy, so choosing never plays a move on the board itself.
 */
#include "app/bot_player.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "board/board_probe.h"

namespace qb {
namespace {

// Reads the board's text picture (top row first; "N" empty, "0" brick) back into cells.
Cells CellsOfPicture(const std::string& picture) {
    Cells cells;
    std::istringstream rows(picture);
    std::string row;
    // The picture's first row lands at the highest y. Here kCol bounds y and kRow bounds x.
    for (int y = kCol - 1; y >= 0 && std::getline(rows, row); --y) {
        std::istringstream tokens(row);
        std::string token;
        for (int x = 0; x < kRow && tokens >> token; ++x) {
            cells.SetValue({x, y}, token == "N" ? kEmpty : std::atoi(token.c_str()));
        }
    }
    return cells;
}

std::optional<Direction> ChooseMoveOn(const Cells& cells) {
    std::optional<Direction> best;
    int bestScore = -1;
    for (Direction dir : {Direction::DOWN, Direction::LEFT, Direction::RIGHT, Direction::UP}) {
        const MoveResult result = PlanMove(cells, dir);
        if (!result.Moved())
            continue;
        // Ten points a merge keep the corner bonus a mere tie-break: one merge left scores 11 and
        // beats one merge up (10), but two merges up (20) beat both.
        int score = result.mergeCount * 10;
        if (dir == Direction::DOWN || dir == Direction::LEFT)
            score += 1;
        // Strictly greater, so on equal scores the direction listed first stays: down before left,
        // right before up. Starting from -1 lets a move without merges, which scores 0 or 1, still
        // be taken.
        if (score > bestScore) {
            bestScore = score;
            best = dir;
        }
    }
    return best;
}

}  // namespace

std::optional<Direction> ChooseBotMove(const Board& board) {
    return ChooseMoveOn(CellsOfPicture(BoardPicture(board)));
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

}  // namespace qb
