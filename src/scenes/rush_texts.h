#pragma once
// Rush mode's captions and panel texts, keyed "rush.*" (the scheme is in docs/ui.md). The
// numbers the board writes while playing and the countdown digit carry no key; the game-over
// lines' heads ("SCORE:", "BEST:") are the board's, looked up when the panel shows. The shop
// and congratulations use the "Game" scene's texts.

#include "platform/ui/ui_text.h"
#include "rush/rush_scene_fields.h"

namespace qb::rush_texts {

inline constexpr UiText kScoreCaption{"rush.score_caption", "SCORE"};
inline constexpr UiText kBestCaption{"rush.best_caption", "BEST"};

inline constexpr UiText kHome{"rush.home", "Home"};

inline constexpr UiText kGameOverTitle{"rush.game_over_title", "Time's up!"};
inline constexpr UiText kDoubleScore{"rush.double_score", "Score x2"};
inline constexpr UiText kPlayAgain{"rush.play_again", "Play again"};
inline constexpr UiText kTopScores{"rush.top_scores", "Your best scores"};
inline constexpr UiText kScoreLine = kRushScoreLineHead;
inline constexpr UiText kBestLine = kRushBestLineHead;

// The whole table, for translators and for the check that every keyed label is in it.
inline constexpr UiText kTable[] = {
    kScoreCaption, kBestCaption, kHome,      kGameOverTitle, kDoubleScore,
    kPlayAgain,    kTopScores,   kScoreLine, kBestLine,
};

}  // namespace qb::rush_texts
