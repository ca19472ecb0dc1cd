#pragma once
// The level builder's captions, keyed "builder.*" (the scheme is in docs/ui.md). The score
// lines the ScoreTracker writes carry no key.

#include "platform/ui/ui_text.h"

namespace qb::builder_texts {

inline constexpr UiText kTitle{"builder.title", "Level builder"};
inline constexpr UiText kUndo{"builder.undo", "Undo"};
inline constexpr UiText kNothingToUndo{"builder.nothing_to_undo", "Nothing to undo"};
inline constexpr UiText kCheck{"builder.check", "Check"};
inline constexpr UiText kExport{"builder.export", "Export"};
inline constexpr UiText kPlayTest{"builder.play_test", "Play"};
inline constexpr UiText kSpawns{"builder.spawns", "Spawns"};
inline constexpr UiText kTimeCap{"builder.time_cap", "Time"};

// The whole table, for translators and for the check that every keyed label is in it.
inline constexpr UiText kTable[] = {
    kTitle, kUndo, kNothingToUndo, kCheck, kExport, kPlayTest, kSpawns, kTimeCap,
};

}  // namespace qb::builder_texts
