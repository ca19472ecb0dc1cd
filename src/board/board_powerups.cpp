// Board: the four power-ups (trash, shuffle, brick break, skip level), their locks by level,
// tutorials and introductory coins, and the shop that opens when one cannot be paid.
#include "board/board.h"
#include "board/board_helpers.h"
#include "board/play/node_object.h"
#include "board/play/tile_style_holder.h"
#include "board/rules/monster_values.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progress/levels_manager.h"

namespace qb {

using namespace board_detail;

namespace {

constexpr float kTrashToastSeconds = 1.85f;

void LogEvent(std::string_view name) {
    Services::GetAnalytics().LogEvent(name);
}

void HideIfShowing(const Ref<Object>& object) {
    if (IsShowing(object))
        SetActive(object, false);
}

}  // namespace

bool Board::Affordable(int32_t price) const {
    return CoinBalance() >= price;
}

bool Board::PowerUpsAllowed() const {
    // A level that has ended (or never started) takes no power-up: the clear, the panels and
    // the result are already under way.
    return levelLoaded_ && levelOutcome_ == LevelOutcome::Playing;
}

// Takes the price from the current balance and then recolours the price tags. trash and
// DestroyBrick reach it only after finding a cell to remove, so a press with nothing to remove
// costs nothing.
void Board::Charge(int32_t price) {
    StartCoinRoutine(DecreaseCoins(CoinBalance(), price, kCountSeconds));
    RefreshCoinTexts();
}

// --- locks, tutorials and introductory coins ---

void Board::DisablePowerup(const Ref<Object>& powerupButton) {
    Object* button = powerupButton.get();
    if (button == nullptr)
        return;
    if (Image* image = button->GetComponent<Image>())
        image->sprite = lockedHint;
    if (Button* b = button->GetComponent<Button>())
        b->interactable = false;
    // The first child is hidden with the lock and shown again by EnablePowerup; a button without
    // children is left at that.
    if (button->ChildCount() > 0)
        button->Child(0).SetActive(false);
}

void Board::EnablePowerup(const Ref<Object>& powerupButton, const std::string& sprite) {
    Object* button = powerupButton.get();
    if (button == nullptr)
        return;
    if (Image* image = button->GetComponent<Image>())
        image->sprite = sprite;
    if (Button* b = button->GetComponent<Button>())
        b->interactable = true;
    if (button->ChildCount() > 0)
        button->Child(0).SetActive(true);
}

// Gives coins only when the balance is below the given amount, which callers set to the price of
// the power-up being introduced. A player who can already pay gets nothing.
void Board::GiveIntroductoryCoins(int32_t coins) {
    const int32_t balance = CoinBalance();
    if (balance < coins)
        StartCoinRoutine(IncreaseCoins(balance, coins, kCountSeconds));
}

void Board::RefreshHintStatus() {
    const int32_t level = CurrentLevel();
    // Each line locks what the level has not reached. At level 6 skip and brick break are locked,
    // while shuffle and trash keep whatever state they already had; opening them is left to the
    // switch below.
    if (level <= 9)
        DisablePowerup(skipButton);
    if (level <= 7)
        DisablePowerup(brickBreakButton);
    if (level <= 5)
        DisablePowerup(shuffleButton);
    if (level <= 3)
        DisablePowerup(trashButton);
    switch (level) {
        case 1:
            SetActive(MainTutorial, true);
            break;
        case kTrashUnlockLevel:
            EnablePowerup(trashButton, DefaultTrashSprite);
            GiveIntroductoryCoins(TrashCoins);
            SetActive(TrashTutorial, true);
            break;
        case kShuffleUnlockLevel:
            EnablePowerup(shuffleButton, DefaultShuffleSprite);
            SetActive(ShuffleTutorial, true);
            GiveIntroductoryCoins(ShuffleCoins);
            break;
        case kBrickBreakUnlockLevel:
            SetActive(BrickBreakTutorial, true);
            GiveIntroductoryCoins(BricksBreakCoins);
            break;
        case kSkipUnlockLevel:
            EnablePowerup(skipButton, DeafultSkipSprite);
            break;
        default:
            HideAllTutorialsIfActive();
            break;
    }
    // Brick break follows the level and its bricks at every call, so a level with bricks
    // after one without opens it again.
    if (level >= kBrickBreakUnlockLevel && levelHasBricks_) {
        EnablePowerup(brickBreakButton, DefaultBrickBreakSprite);
    } else {
        DisablePowerup(brickBreakButton);
    }
    // Runs last because the switch above may just have shown a tutorial, which must not cover the
    // message of a level that cannot be played.
    if (!levelLoaded_)
        HideAllTutorialsIfActive();
}

// --- trash ---

void Board::ShowTrashPanel() {
    if (!PowerUpsAllowed())
        return;
    // The board is paused before anything is decided. The shop and the trash panel keep that pause
    // until they are closed; the toast branch at the end lifts it itself.
    EnterPause();
    HideIfShowing(TrashTutorial);
    if (!Affordable(TrashCoins)) {
        LogEvent("no_coins_trash");
        ShopDialog();
        return;
    }
    LogEvent("trash_panel_open");
    // The entries must be refreshed before the buttons are drawn. They are monster positions, not
    // values, and index the tile styles directly; -1 marks an unused entry and hides its button.
    UpdateTrashPanelValues();
    const TileStyleHolder* styles = TileStyleHolder::instance();
    for (size_t i = 0; i < trashPanelMonsterButtons.size(); ++i) {
        const int32_t entry = currentTrashValues[i];
        Object* button = trashPanelMonsterButtons[i].get();
        if (button == nullptr)
            continue;
        if (entry == -1) {
            button->SetActive(false);
            continue;
        }
        if (Image* image = button->GetComponent<Image>(); image != nullptr && styles != nullptr)
            image->sprite = styles->circleMonsterTiles[static_cast<size_t>(entry)].monsterSprite;
        button->SetActive(true);
    }
    // Entries fill from the front with different positions, so testing the first two asks for at
    // least two kinds of monster. A board holding only 2s has 0 and -1 there and gets the toast
    // instead of the panel.
    if (currentTrashValues[0] != -1 && currentTrashValues[1] != -1) {
        SetActive(trashPanel, true);
        return;
    }
    // The flag stays up until HideTrashToastText clears it after 1.85 s, so repeated presses
    // neither restart the animation nor start a second hiding routine.
    if (!trashToastShowing) {
        SetActive(trashToastTextObject, true);
        if (Animator* anim = trashToastAnim.get())
            anim->Play("TextFadeMoveDownLong");
        trashToastShowing = true;
        TrackRoutine(StartRoutine(HideTrashToastText()));
    }
    LeavePause();
}

Routine Board::HideTrashToastText() {
    co_await Wait(kTrashToastSeconds);
    SetActive(trashToastTextObject, false);
    trashToastShowing = false;
}

// Counts the tiles of each monster position afresh. Empty cells, bricks, goal monsters in flight
// and values without a position are left out, so they are never offered on a button.
void Board::UpdateTrashPanelValues() {
    currentTrashValues.fill(-1);
    std::array<int32_t, kMonsterPositionCount> counts = {};
    for (const auto& node : nodeData) {
        if (!node->value || *node->value == 0 || IsLeaving(*node))
            continue;
        if (const std::optional<int32_t> position = getArrayPositionFromMonsterValue(*node->value))
            counts[static_cast<size_t>(*position)] += 1;
    }
    for (int32_t p = 0; p < kMonsterPositionCount; ++p) {
        const int32_t count = counts[static_cast<size_t>(p)];
        if (count == 0)
            continue;
        // Positions are visited from the lowest up, so free entries are taken in order of monster
        // value.
        auto freeEntry = std::find(currentTrashValues.begin(), currentTrashValues.end(), -1);
        if (freeEntry != currentTrashValues.end()) {
            *freeEntry = p;
            continue;
        }
        for (int32_t& entry : currentTrashValues) {
            if (counts[static_cast<size_t>(entry)] < count) {
                entry = p;
                break;
            }
        }
    }
}

// The argument is the button's index, not a monster position. The entry behind it holds the
// position, so an entry of 3 stands for the value 16 and trash(16) is called.
void Board::TrashMonsterButtonOnClick(int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(currentTrashValues.size()))
        return;
    const int32_t entry = currentTrashValues[static_cast<size_t>(position)];
    if (entry == -1)
        return;
    LogEvent("trash_complete");
    trash(getMonsterValueFromArrayPosition(entry));
}

// Removes every tile of one value for a single price. Value 0 is refused because it marks bricks,
// and goal monsters in flight are spared.
void Board::trash(int32_t value) {
    if (!PowerUpsAllowed())
        return;
    std::vector<Node*> cells;
    for (const auto& node : nodeData) {
        if (node->value == value && value != 0 && !IsLeaving(*node))
            cells.push_back(node.get());
    }
    if (cells.empty())
        return;
    // The first tile goes at once and each further one a step later. isTrash is true, so the
    // removal earns no coins.
    int32_t multiplier = 0;
    for (Node* cell : cells)
        ShowAnimationThenDestroy(cell, multiplier++, true);
    Charge(TrashCoins);
    // Closing the panel also lifts the pause that ShowTrashPanel set.
    HideTrashPanel();
}

void Board::HideTrashPanel() {
    SetActive(trashPanel, false);
    LeavePause();
}

// --- shuffle ---

void Board::DestroyWithoutAnimation(NodeObject* nodeObject) {
    if (nodeObject != nullptr)
        RemoveTile(*nodeObject);
}

// Takes all loose monsters off the board and puts the same values back in random cells: 2, 2 and 8
// come back as 2, 2 and 8. Bricks and goal monsters in flight stay where they are.
void Board::Shuffle() {
    if (!PowerUpsAllowed())
        return;
    HideIfShowing(ShuffleTutorial);
    if (!Affordable(ShuffleCoins)) {
        ShopDialog();
        LogEvent("no_coins_shuffle");
        return;
    }
    // Tiles still sliding or merging belong to a move that has not landed: a shuffle then
    // would scatter monsters the move is about to join. It waits for the slide (0.25 s at most).
    if (AnySliding() || state == State::PAUSE)
        return;
    // SHUFFLING lets the state loop clear the marks without the spawn that ends a normal move.
    state = State::SHUFFLING;
    // The move the shuffle ends has settled: its merged tiles go now.
    DestroyMerged();

    // The values are gathered while the cells are emptied, and nothing is placed until the loop is
    // done, so the vacated cells are free for the new tiles too.
    std::vector<int32_t> values;
    for (const auto& node : nodeData) {
        if (!node->value || *node->value == 0 || IsLeaving(*node))
            continue;
        values.push_back(*node->value);
        // A cell can hold a value without a tile. There is nothing to remove then, so the value is
        // reset directly, or the monster would be on the board twice.
        if (NodeObject* tile = node->realNodeObj.get()) {
            tile->destroyOnTrash = true;
            DestroyWithoutAnimation(tile);
        } else {
            node->value.reset();
        }
    }
    for (const int32_t value : values)
        CreateValueBlockAtRandomPosition(value);
    Charge(ShuffleCoins);
    LogEvent("shuffled");
}

// --- brick break ---

void Board::DestroyBrick() {
    if (!PowerUpsAllowed())
        return;
    HideIfShowing(BrickBreakTutorial);
    if (!Affordable(BricksBreakCoins)) {
        LogEvent("no_coins_brick_destroy");
        ShopDialog();
        return;
    }
    LogEvent("brick_destroyed");
    std::vector<Node*> bricks;
    // A brick is the value 0 and an empty cell has no value at all, so this comparison does not
    // match empty cells.
    for (const auto& node : nodeData) {
        if (node->value == 0)
            bricks.push_back(node.get());
    }
    if (bricks.empty())
        return;
    // All bricks go for one price, one step apart, and as trash they earn no coins.
    int32_t multiplier = 0;
    for (Node* brick : bricks)
        ShowAnimationThenDestroy(brick, multiplier++, true);
    Charge(BricksBreakCoins);
}

// --- skip level ---

void Board::SkipLevelConfirmation() {
    if (!PowerUpsAllowed())
        return;
    // Paused before the price is checked, so the board stands still behind either panel, the shop
    // or the confirmation.
    EnterPause();
    if (!Affordable(SkipLevelCoins)) {
        ShopDialog();
        LogEvent("no_coins_skip_level");
        return;
    }
    SetActive(skipConfirmationPanel, true);
    LogEvent("skip_level_open");
}

void Board::HideSkipLevelConfirmationPanel() {
    SetActive(skipConfirmationPanel, false);
    LeavePause();
}

void Board::SkipLevel() {
    SetActive(skipConfirmationPanel, false);
    // The level may have ended since the confirmation opened. The panel is already hidden, so the
    // pause is released and nothing is charged.
    if (!PowerUpsAllowed()) {
        LeavePause();
        return;
    }
    // The balance is tested again at the moment of paying; the confirmation only tested it when it
    // opened.
    if (!Affordable(SkipLevelCoins)) {
        ShopDialog();
        return;
    }
    state = State::PAUSE;
    // Charge is not used here because CompleteAtOnce refreshes the price tags itself once the
    // level is saved.
    StartCoinRoutine(DecreaseCoins(CoinBalance(), SkipLevelCoins, kCountSeconds));
    CompleteAtOnce(Completion::Skipped);
}

// --- the shop ---

void Board::ShopDialog() {
    // Pauses by itself, so callers that have not paused, such as Shuffle and DestroyBrick, need
    // not do so. HideShopDialog is its counterpart and releases the board.
    SetActive(shopPanel, true);
    EnterPause();
}

void Board::HideShopDialog() {
    SetActive(shopPanel, false);
    LeavePause();
}

}  // namespace qb
