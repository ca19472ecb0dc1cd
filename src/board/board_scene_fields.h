#pragma once
// BoardSceneFields: what the "Game" scene sets on its Board: clips, templates, containers,
// panels, labels, stars, power-up buttons and prices.
//
// The board needs them while it is being created (it builds its cells and loads the level in
// its creation step), so the scene fills one of these and hands it to the board's
// constructor. Fields keep the names the scene data knows them by. Any of them may be left
// empty: the board then skips what it would have done with it.

#include <array>
#include <functional>
#include <string>

#include "board/play/play_scene_fields.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace qb {

class Image;
class Text;
class Animator;

// The play core's part (grid, puff, flying coins) comes from its two bases.
struct BoardSceneFields : PlaySceneFields, CoinSceneFields {
    std::string flySound, gameOverSound, levelUpSound;

    Ref<Object> gameOverPanel, levelPanel, shopPanel, menuPanel;
    Ref<Object> MainTutorial, TrashTutorial, ShuffleTutorial, BrickBreakTutorial;
    Ref<Object> congratsPanel;
    Ref<Object> levelUpAdButton, gameOverAdButton;
    // A message over the board when there is no level to play: every level so far is done, or
    // the level's definition is broken.
    Ref<Object> levelMessagePanel;
    Ref<Text> levelMessageText;

    Ref<Text> GameOverLevelText, GameOverCoinText, LevelText, LevelCoinText, LevelNumberText;

    Ref<Object> trashButton, skipButton, shuffleButton, brickBreakButton;
    std::string lockedHint;
    Ref<Object> skipConfirmationPanel, trashPanel;
    std::array<Ref<Object>, 4> trashPanelMonsterButtons;
    Ref<Object> trashToastTextObject;
    Ref<Animator> trashToastAnim;

    ObjectTemplate smallMonsterTemplate;  // a goal indicator; its root carries a SmallMonsterObject
    Ref<Object> smallMonstersContainer;

    Ref<Image> LevelUpStarOne, LevelUpStarTwo, LevelUpStarThree;
    Ref<Image> oneStar, twoStar, threeStar;

    std::string DefaultTrashSprite, DefaultShuffleSprite, DefaultBrickBreakSprite, DeafultSkipSprite;
    int TrashCoins = 400, ShuffleCoins = 500, BricksBreakCoins = 700, SkipLevelCoins = 1000;
};

}  // namespace qb
