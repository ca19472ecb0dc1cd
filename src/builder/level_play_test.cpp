/*
 * Turns the editor's board into a play-test and switches to the game scene. StartPlayTest runs its
 * steps in order: record present, level playable, layout saved, test handed over, scene requested.
 * A failure at one step returns its faults and skips the rest.
 */
#include "builder/level_play_test.h"

#include "board/level_format/level_rules.h"
#include "builder/level_builder_board.h"
#include "builder/level_edits.h"
#include "builder/level_export.h"
#include "platform/core/engine.h"
#include "progress/scene_names.h"

namespace qb {

PlayTestLevel MakePlayTest(const LevelBuilderBoard& board, int32_t level) {
    PlayTestLevel test;
    // Without a record the definition stays at its defaults; StartPlayTest rules that case out
    // before calling.
    if (board.levelData)
        test.definition = ExportedLevel(*board.levelData, level);
    for (const BuilderMonster& m : board.Monsters())
        test.tiles.push_back({m.value, m.pointX, m.pointY});
    test.returnScene = std::string(scene_names::kLevelBuilder);
    return test;
}

PlayTestStart StartPlayTest(LevelBuilderBoard& board, int32_t level) {
    PlayTestStart start;
    if (!board.levelData) {
        start.faults.push_back("The level record could not be read, so there is no level to play");
        return start;
    }
    PlayTestLevel test = MakePlayTest(board, level);
    start.faults = FindPlayFaults(test.definition, BareFileName(level));
    if (!start.faults.empty())
        return start;
    // Saving comes after the play check, so a layout refused there is not written by this call.
    if (!board.SaveGame()) {
        start.faults.push_back("The layout could not be saved, so the editor stays open");
        return start;
    }
    // The test is moved away here and must not be used afterwards.
    HandOverPlayTest(board.engine(), std::move(test));
    board.engine().LoadScene(std::string(scene_names::kGame));
    return start;
}

}  // namespace qb
