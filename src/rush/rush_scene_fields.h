#pragma once
// RushSceneFields: what the "RushMode" scene sets on its RushBoard: the game-over clip, the
// panels and buttons, the score, best-score and countdown labels, and the two boost prices.
//
// The board builds its cells when it is created, so the scene fills one of these and hands it
// to the constructor. The grid, the puff and the flying coins come from the play core's two
// records. Any field may be left empty; the board then skips what it would have done with it.

#include <array>
#include <string>

#include "board/play/play_scene_fields.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_text.h"

namespace qb {

class Animator;
class Text;

// The heads of the game-over panel's lines, "SCORE:" then the score and "BEST:" then the best
// (no blank after the colon), shown in the player's language through `translate`.
inline constexpr UiText kRushScoreLineHead{"rush.score_line", "SCORE:"};
inline constexpr UiText kRushBestLineHead{"rush.best_line", "BEST:"};

struct RushSceneFields : PlaySceneFields, CoinSceneFields {
    std::string gameOverSound;

    Ref<Object> shopPanel, menuPanel, congratsPanel;
    Ref<Object> gameOverPanel, gameOverAdButton;
    // Each boost button's price label is the second child of the button's first child.
    Ref<Object> ExtraSecondsButton, FreezeButton;

    Ref<Text> scoreText, highScoreText;
    Ref<Text> gameOverScoreText, gameOverHighScoreText;
    TextLookup translate;  // the language table; English when unset
    // The player's best rush scores with their dates, under a title; the block stays hidden
    // while the leaderboard has none.
    Ref<Object> gameOverTopScores;
    std::array<Ref<Text>, 5> gameOverTopScoreTexts;
    Ref<Text> countDownText;
    Ref<Animator> countDownAnim;

    int FreezeCoins = 600;
    int ExtraTimeCoins = 400;
};

}  // namespace qb
