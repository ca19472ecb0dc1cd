#pragma once
// PowerUps: the four power-ups of the classic level (trash, shuffle, brick break, skip level)
// with their buttons, price tags, locks by level, tutorials and introductory coins, their
// panels (the trash choice and its toast, the skip confirmation), and the shop with its gift
// that opens when one cannot be paid.
//
// Owned by the Board; the scene's buttons call it through the board's operations of the same
// names. Prices 400 / 500 / 700 / 1000. Locks: trash from level 4, shuffle from 6, brick break
// from 8 on levels that have bricks, skip from 10. Levels 4 and 6 show their tutorial and, when
// the balance is below the price, count the balance up to it; the brick-break tutorial (with its
// coins) waits for the first level from 8 on that has bricks. A level that cannot be played
// (past the last one, or broken) locks all four.
//
// A level that has ended (or never started) takes no power-up. A goal monster on its way to
// its indicator counts for none: the trash panel, trash and shuffle pass it by.

#include <array>
#include <cstdint>
#include <string>

#include "board/board_scene_fields.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class Board;
class NodeObject;

class PowerUps {
public:
    static constexpr int32_t kTrashUnlockLevel = 4;
    static constexpr int32_t kShuffleUnlockLevel = 6;
    static constexpr int32_t kBrickBreakUnlockLevel = 8;
    static constexpr int32_t kSkipUnlockLevel = 10;
    static constexpr float kTrashToastSeconds = 1.85f;
    static constexpr int32_t kGiftCoins = 100;

    PowerUps(Board& board, const PowerUpSceneFields& scene);

    std::array<int32_t, 4> currentTrashValues = {};
    bool trashToastShowing = false;

    // Locks, tutorials and introductory coins for the current level.
    void RefreshHintStatus();
    // The brick-break button for the level just loaded: open from its unlock level on levels
    // that have bricks.
    void FollowBricks();
    void HideAllTutorialsIfActive();
    // The first move of level 1 hides the tutorial that asks for it.
    void HideMoveTutorial();
    // A button's look and press: its picture (the lock when closed), whether it takes presses,
    // and its price tag.
    void SetPowerupOpen(const Ref<Object>& powerupButton, bool open, const std::string& sprite = {});
    // The price tags: white when affordable, red otherwise.
    void RefreshCoinTexts();

    void ShowTrashPanel();
    void UpdateTrashPanelValues();
    void TrashMonsterButtonOnClick(int32_t position);
    void trash(int32_t value);
    void HideTrashPanel();
    void Shuffle();
    void DestroyBrick();
    void SkipLevelConfirmation();
    void HideSkipLevelConfirmationPanel();
    void SkipLevel();

    void ShopDialog();
    void HideShopDialog();
    // The 100-coin gift: hides the shop, counts 100 coins in, shows the congratulations.
    void HundredCoinsReward();
    void CloseCongrats();

private:
    bool Affordable(int32_t price) const;
    void Charge(int32_t price);
    void GiveIntroductoryCoins(int32_t coins);
    // The first level from the brick break's unlock level on whose definition has bricks.
    bool FirstBrickLevel(int32_t level) const;
    Routine HideTrashToastText();

    Board& board_;
    const PowerUpSceneFields& scene_;
    bool giftTaken_ = false;
};

}  // namespace qb
