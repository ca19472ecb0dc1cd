#pragma once
// The editor's play-test: the layout played as a level on the classic board, then back to
// the editor.
//
// StartPlayTest saves the layout first (the snapshot and the level record, as the pause
// does), so closing the window during the test loses nothing and the editor comes back to
// exactly this layout. It then makes the definition the export would write (ExportedLevel),
// checks it with the play rules the board applies to every level, and hands it to the
// classic board with the monsters on the editor's board (board/play_test_level.h), to come
// back to "LevelBuilder"; the "Game" scene loads at the end of the frame. A layout with a play
// fault, or one that could not be saved, does not leave: the faults say why, one a line.

#include <cstdint>
#include <string>
#include <vector>

#include "board/play_test_level.h"

namespace qb {

class LevelBuilderBoard;

struct PlayTestStart {
    std::vector<std::string> faults;  // empty: handed over, "Game" on its way
    bool Ok() const { return faults.empty(); }
};

// The test the layout makes as level `level`: the exported definition, the board's monsters,
// the way back to the builder.
PlayTestLevel MakePlayTest(const LevelBuilderBoard& board, int32_t level);

PlayTestStart StartPlayTest(LevelBuilderBoard& board, int32_t level);

}  // namespace qb
