/*
 * Passes a play-test level from one scene to the next through a single optional held by the
 * engine, and checks its definition before it is played.
 */
#include "board/play_test_level.h"

#include "board/level_format/level_rules.h"
#include "platform/core/engine.h"

namespace qb {

namespace {

struct PlayTestHandOver {
    std::optional<PlayTestLevel> waiting;
};

}  // namespace

void HandOverPlayTest(Engine& engine, PlayTestLevel test) {
    engine.Shared<PlayTestHandOver>().waiting = std::move(test);
}

std::optional<PlayTestLevel> TakePlayTest(Engine& engine) {
    std::optional<PlayTestLevel> taken;
    // Swapping with an empty optional clears the slot; moving out of it would leave it still
    // holding a value.
    taken.swap(engine.Shared<PlayTestHandOver>().waiting);
    return taken;
}

bool PlayTestWaiting(Engine& engine) {
    return engine.Shared<PlayTestHandOver>().waiting.has_value();
}

LevelDataRead ReadPlayTestLevel(const PlayTestLevel& test, LevelData& out) {
    LevelDataRead read;
    const std::string name = "the play-tested " + LevelResourceName(test.definition.level);
    // On a fault `out` stays untouched and only the first fault is reported.
    if (const std::vector<std::string> faults = FindPlayFaults(test.definition, name); !faults.empty()) {
        read.error = faults.front();
        return read;
    }
    out = test.definition;
    return read;
}

}  // namespace qb
