#pragma once
// BoardSceneFields: what the "Game" scene sets on its Board: clips, templates, containers,
// panels, labels, stars, power-up buttons and prices.
//
// The board needs some of them while it is being created (it builds its cells and loads the
// level in its creation step), so the scene fills one of these and hands it to the board's
// constructor; the rest (panels, buttons) it sets on the board right after. The record is
// split by who reads it: the play core (PlaySceneFields, CoinSceneFields), the level flow
// (LevelFlowSceneFields) and the power-ups (PowerUpSceneFields), each of which sees only its
// own part. Fields keep the names the scene data knows them by. Any of them may be left
// empty: the board then skips what it would have done with it.

#include <array>
#include <string>

#include "board/play/play_scene_fields.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace qb {

class Image;
class Text;
class Animator;

struct LevelFlowSceneFields {
    std::string gameOverSound, levelUpSound;

    Ref<Object> gameOverPanel, levelPanel;
    Ref<Object> levelUpAdButton, gameOverAdButton;
    // A message over the board when there is no level to play: every level so far is done, or
    // the level's definition is broken.
    Ref<Object> levelMessagePanel;
    Ref<Text> levelMessageText;

    Ref<Text> GameOverLevelText, GameOverCoinText, LevelText, LevelCoinText, LevelNumberText;
    // The word before the number on the won and lost panels ("Level 7"), in the player's language.
    std::string levelWord = "Level";

    ObjectTemplate smallMonsterTemplate;  // a goal indicator; its root carries a SmallMonsterObject
    Ref<Object> smallMonstersContainer;

    Ref<Image> LevelUpStarOne, LevelUpStarTwo, LevelUpStarThree;
    Ref<Image> oneStar, twoStar, threeStar;
};

struct PowerUpSceneFields {
    Ref<Object> shopPanel, congratsPanel;
    Ref<Object> MainTutorial, TrashTutorial, ShuffleTutorial, BrickBreakTutorial;

    Ref<Object> trashButton, skipButton, shuffleButton, brickBreakButton;
    std::string lockedHint;
    Ref<Object> skipConfirmationPanel, trashPanel;
    std::array<Ref<Object>, 4> trashPanelMonsterButtons;
    Ref<Object> trashToastTextObject;
    Ref<Animator> trashToastAnim;

    std::string DefaultTrashSprite, DefaultShuffleSprite, DefaultBrickBreakSprite, DeafultSkipSprite;
    int TrashCoins = 400, ShuffleCoins = 500, BricksBreakCoins = 700, SkipLevelCoins = 1000;
};

struct BoardSceneFields : PlaySceneFields, CoinSceneFields, LevelFlowSceneFields, PowerUpSceneFields {
    std::string flySound;  // a goal monster taking off
    Ref<Object> menuPanel;
};

}  // namespace qb
