#pragma once
// The level builder's captions, keyed "builder.*" (the scheme is in docs/ui.md). The score
// lines the ScoreTracker writes carry no key.

#include "platform/ui/ui_text.h"

namespace qb::builder_texts {

inline constexpr UiText kTitle{"builder.title", "Level builder"};

// The whole table, for translators and for the check that every keyed label is in it.
inline constexpr UiText kTable[] = {
    kTitle,
};

}  // namespace qb::builder_texts
