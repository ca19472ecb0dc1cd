#pragma once
// Rush mode's captions and panel texts, keyed "rush.*" (the scheme is in docs/ui.md). The
// numbers the board writes while playing ("SCORE:" and "BEST:" lines included) and the
// countdown digit carry no key; the shop and congratulations use the "Game" scene's texts.

#include "platform/ui/ui_text.h"

namespace qb::rush_texts {

inline constexpr UiText kScoreCaption{"rush.score_caption", "SCORE"};
inline constexpr UiText kBestCaption{"rush.best_caption", "BEST"};

inline constexpr UiText kHome{"rush.home", "Home"};

inline constexpr UiText kGameOverTitle{"rush.game_over_title", "Time's up!"};
inline constexpr UiText kDoubleScore{"rush.double_score", "Score x2"};
inline constexpr UiText kPlayAgain{"rush.play_again", "Play again"};
inline constexpr UiText kTopScores{"rush.top_scores", "Your best scores"};

// The whole table, for translators and for the check that every keyed label is in it.
inline constexpr UiText kTable[] = {
    kScoreCaption, kBestCaption, kHome, kGameOverTitle, kDoubleScore, kPlayAgain, kTopScores,
};

}  // namespace qb::rush_texts
