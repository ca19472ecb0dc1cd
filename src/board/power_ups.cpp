/*
 * Runs the classic level's paid helpers from button press to payment. A press is first checked
 * against the level still being played and the price against the balance; a short balance leads to
 * the shop, otherwise the board's tiles change or the level completes, and the coins are counted
 * down by a board coin routine. Panels keep the board paused while they are open, and their close
 * handlers release it. The trash choice spans two presses: opening the panel fills
 * currentTrashValues, and the button pressed later is looked up there.
 */
#include "board/power_ups.h"

#include <algorithm>

#include "board/board.h"
#include "board/board_helpers.h"
#include "board/play/node_object.h"
#include "board/play/price_label.h"
#include "board/play/tile_style_holder.h"
#include "board/rules/monster_values.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/levels_manager.h"

namespace qb {

namespace {

void LogEvent(std::string_view name) {
    Services::GetAnalytics().LogEvent(name);
}

void HideIfShowing(const Ref<Object>& object) {
    if (IsShowing(object))
        SetActive(object, false);
}

bool HasBricks(const LevelData& level) {
    for (int32_t x = 0; x < kLevelColumns; ++x) {
        for (int32_t y = 0; y < kLevelCellsPerColumn; ++y) {
            if (level.IsBrick(x, y))
                return true;
        }
    }
    return false;
}

}  // namespace

// Both arguments are kept as references, so the board and the scene fields must outlive this
// object.
PowerUps::PowerUps(Board& board, const PowerUpSceneFields& scene) : board_(board), scene_(scene) {}

bool PowerUps::Affordable(int32_t price) const {
    return CoinBalance() >= price;
}

// Checks nothing itself: shuffle and brick break ask Affordable just before, trash when its panel
// opens.
void PowerUps::Charge(int32_t price) {
    board_.StartCoinRoutine(board_.DecreaseCoins(CoinBalance(), price, FlyingCoins::kCountSeconds));
    RefreshCoinTexts();
}

void PowerUps::RefreshCoinTexts() {
    const int32_t balance = CoinBalance();
    const std::array<std::pair<const Ref<Object>*, int32_t>, 4> buttons = {
        std::pair{&scene_.trashButton, scene_.TrashCoins},
        std::pair{&scene_.shuffleButton, scene_.ShuffleCoins},
        std::pair{&scene_.brickBreakButton, scene_.BricksBreakCoins},
        std::pair{&scene_.skipButton, scene_.SkipLevelCoins}};
    for (const auto& [button, price] : buttons) {
        if (Text* label = PriceLabel(*button))
            label->color = balance >= price ? Color::White() : Board::kUnaffordablePrice;
    }
}

// --- locks, tutorials and introductory coins ---

void PowerUps::SetPowerupOpen(const Ref<Object>& powerupButton, bool open, const std::string& sprite) {
    Object* button = powerupButton.get();
    if (button == nullptr)
        return;
    // `sprite` is read only when opening, so the calls that close a button leave it out.
    if (Image* image = button->GetComponent<Image>())
        image->sprite = open ? sprite : scene_.lockedHint;
    if (Button* b = button->GetComponent<Button>())
        b->interactable = open;
    // The first child is the price tag, so a locked button shows no price.
    if (button->ChildCount() > 0)
        button->Child(0).SetActive(open);
}

void PowerUps::GiveIntroductoryCoins(int32_t coins) {
    const int32_t balance = CoinBalance();
    if (balance < coins)
        board_.StartCoinRoutine(board_.IncreaseCoins(balance, coins, FlyingCoins::kCountSeconds));
}

// Looks only at the levels before `level`; whether that level has bricks itself is the caller's
// test. Level 8 has nothing to look at and gives true, while level 10 gives false if 8 or 9 has
// bricks. A definition that cannot be read counts as one without bricks.
bool PowerUps::FirstBrickLevel(int32_t level) const {
    LevelData earlier;
    for (int32_t l = kBrickBreakUnlockLevel; l < level; ++l) {
        if (ReadLevelData(board_.engine(), l, earlier).Ok() && HasBricks(earlier))
            return false;
    }
    return true;
}

void PowerUps::FollowBricks() {
    const bool open = CurrentLevel() >= kBrickBreakUnlockLevel && board_.level().levelHasBricks();
    SetPowerupOpen(scene_.brickBreakButton, open, scene_.DefaultBrickBreakSprite);
}

// The order of the steps matters, since later ones override earlier ones: the locks by level, then
// the current level's own unlock and tutorial, then the bricks, and last the lock on everything
// when no level is loaded.
void PowerUps::RefreshHintStatus() {
    const int32_t level = CurrentLevel();
    if (level < kSkipUnlockLevel)
        SetPowerupOpen(scene_.skipButton, false);
    if (level < kBrickBreakUnlockLevel)
        SetPowerupOpen(scene_.brickBreakButton, false);
    if (level < kShuffleUnlockLevel)
        SetPowerupOpen(scene_.shuffleButton, false);
    if (level < kTrashUnlockLevel)
        SetPowerupOpen(scene_.trashButton, false);
    // A trash, shuffle or skip button is opened only on its unlock level. On later levels that can
    // be played it is not touched here and keeps the state it has.
    switch (level) {
        case 1:
            SetActive(scene_.MainTutorial, true);
            break;
        case kTrashUnlockLevel:
            SetPowerupOpen(scene_.trashButton, true, scene_.DefaultTrashSprite);
            GiveIntroductoryCoins(scene_.TrashCoins);
            SetActive(scene_.TrashTutorial, true);
            break;
        case kShuffleUnlockLevel:
            SetPowerupOpen(scene_.shuffleButton, true, scene_.DefaultShuffleSprite);
            SetActive(scene_.ShuffleTutorial, true);
            GiveIntroductoryCoins(scene_.ShuffleCoins);
            break;
        case kSkipUnlockLevel:
            SetPowerupOpen(scene_.skipButton, true, scene_.DeafultSkipSprite);
            break;
        default:
            // Level 8 comes through here, as it has no case of its own. This hides the brick-break
            // tutorial too, so the check that shows it has to follow the switch.
            HideAllTutorialsIfActive();
            break;
    }
    // The brick-break tutorial points at the button, so it waits for a level that opens it.
    const LevelFlow& flow = board_.level();
    if (level >= kBrickBreakUnlockLevel && flow.levelHasBricks() && FirstBrickLevel(level)) {
        SetActive(scene_.BrickBreakTutorial, true);
        GiveIntroductoryCoins(scene_.BricksBreakCoins);
    }
    // Brick break follows the level and its bricks at every call, so a level with bricks
    // after one without opens it again.
    FollowBricks();
    if (!flow.levelLoaded()) {
        // Nothing to play (past the last level, or a broken one): nothing may look usable.
        HideAllTutorialsIfActive();
        for (const Ref<Object>* button :
             {&scene_.trashButton, &scene_.shuffleButton, &scene_.brickBreakButton, &scene_.skipButton})
            SetPowerupOpen(*button, false);
    }
}

void PowerUps::HideAllTutorialsIfActive() {
    for (const Ref<Object>* tutorial :
         {&scene_.MainTutorial, &scene_.TrashTutorial, &scene_.ShuffleTutorial, &scene_.BrickBreakTutorial})
        HideIfShowing(*tutorial);
}

void PowerUps::HideMoveTutorial() {
    const LevelsManager* levels = LevelsManager::instance();
    if (levels != nullptr && levels->currentLevel == 1)
        HideIfShowing(scene_.MainTutorial);
}

// --- trash ---

void PowerUps::ShowTrashPanel() {
    if (!board_.level().Playing())
        return;
    // Pauses before the price check because the shop and the choice panel both need the board held
    // until they are closed. The toast path opens neither, so it releases the pause itself.
    board_.EnterPause();
    HideIfShowing(scene_.TrashTutorial);
    if (!Affordable(scene_.TrashCoins)) {
        LogEvent("no_coins_trash");
        ShopDialog();
        return;
    }
    LogEvent("trash_panel_open");
    UpdateTrashPanelValues();
    const TileStyleHolder* styles = TileStyleHolder::instance();
    for (size_t i = 0; i < scene_.trashPanelMonsterButtons.size(); ++i) {
        // Button i offers entry i, and -1 marks an entry with no monster. Other entries are array
        // positions, not monster values, so they index the disc pictures without conversion.
        const int32_t entry = currentTrashValues[i];
        Object* button = scene_.trashPanelMonsterButtons[i].get();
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
    // Entries are filled from the front, so two used ones at the start mean at least two different
    // monsters on the board. With one kind or none the toast appears instead of the panel.
    if (currentTrashValues[0] != -1 && currentTrashValues[1] != -1) {
        SetActive(scene_.trashPanel, true);
        return;
    }
    // A press while the toast is still up neither restarts its animation nor starts a second
    // timer, whose end would hide a later toast too early.
    if (!trashToastShowing) {
        SetActive(scene_.trashToastTextObject, true);
        if (Animator* anim = scene_.trashToastAnim.get())
            anim->Play("TextFadeMoveDownLong");
        trashToastShowing = true;
        board_.TrackRoutine(board_.StartRoutine(HideTrashToastText()));
    }
    board_.LeavePause();
}

Routine PowerUps::HideTrashToastText() {
    co_await Wait(kTrashToastSeconds);
    SetActive(scene_.trashToastTextObject, false);
    trashToastShowing = false;
}

void PowerUps::UpdateTrashPanelValues() {
    // Unused entries are -1 because 0 is a valid array position.
    currentTrashValues.fill(-1);
    std::array<int32_t, kMonsterPositionCount> counts = {};
    for (const auto& node : board_.nodeData) {
        // Empty cells and bricks (value 0) offer nothing to trash.
        if (!node->value || *node->value == 0 || board_.IsLeaving(*node))
            continue;
        if (const std::optional<int32_t> position = ArrayPositionOfMonsterValue(*node->value))
            counts[static_cast<size_t>(*position)] += 1;
    }
    for (int32_t p = 0; p < kMonsterPositionCount; ++p) {
        const int32_t count = counts[static_cast<size_t>(p)];
        if (count == 0)
            continue;
        auto freeEntry = std::find(currentTrashValues.begin(), currentTrashValues.end(), -1);
        if (freeEntry != currentTrashValues.end()) {
            *freeEntry = p;
            continue;
        }
        // With all four entries taken, a position replaces the first entry that has a lower count;
        // on equal counts the earlier one stays. Counts of 1, 3, 2, 1, 2 for positions 0 to 4
        // first give entries 0, 1, 2, 3; position 4 then beats position 0, which leaves 4, 1, 2,
        // 3.
        for (int32_t& entry : currentTrashValues) {
            if (counts[static_cast<size_t>(entry)] < count) {
                entry = p;
                break;
            }
        }
    }
}

void PowerUps::TrashMonsterButtonOnClick(int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(currentTrashValues.size()))
        return;
    const int32_t entry = currentTrashValues[static_cast<size_t>(position)];
    if (entry == -1)
        return;
    LogEvent("trash_complete");
    // The entry is turned back from an array position into a monster value. One without a value
    // becomes 0, for which trash() does nothing.
    trash(MonsterValueOfArrayPosition(entry).value_or(0));
}

void PowerUps::trash(int32_t value) {
    if (!board_.level().Playing())
        return;
    std::vector<Node*> cells;
    for (const auto& node : board_.nodeData) {
        // An empty cell's optional equals no number, so it never matches; the test on `value`
        // keeps 0 from selecting the bricks.
        if (node->value == value && value != 0 && !board_.IsLeaving(*node))
            cells.push_back(node.get());
    }
    // The cells are gathered before any is destroyed, so a value with no tile left ends here
    // without a charge.
    if (cells.empty())
        return;
    int32_t multiplier = 0;
    for (Node* cell : cells)
        board_.ShowAnimationThenDestroy(cell, multiplier++, true);
    Charge(scene_.TrashCoins);
    HideTrashPanel();
}

void PowerUps::HideTrashPanel() {
    SetActive(scene_.trashPanel, false);
    board_.LeavePause();
}

// --- shuffle ---

void PowerUps::Shuffle() {
    if (!board_.level().Playing())
        return;
    HideIfShowing(scene_.ShuffleTutorial);
    if (!Affordable(scene_.ShuffleCoins)) {
        ShopDialog();
        LogEvent("no_coins_shuffle");
        return;
    }
    // Tiles still sliding or merging belong to a move that has not landed: a shuffle then
    // would scatter monsters the move is about to join. It waits for the slide (0.25 s at most).
    if (board_.AnySliding() || board_.state == Board::State::PAUSE)
        return;
    board_.state = Board::State::SHUFFLING;
    // The move the shuffle ends has settled: its merged tiles go now.
    board_.DestroyMerged();

    // Works in two passes: all monsters are lifted off first, then their values are dealt out
    // again, so a monster can land where another one stood. The values themselves do not change:
    // 2, 2 and 8 come back as 2, 2 and 8. Bricks stay where they are.
    std::vector<int32_t> values;
    for (const auto& node : board_.nodeData) {
        if (!node->value || *node->value == 0 || board_.IsLeaving(*node))
            continue;
        values.push_back(*node->value);
        if (NodeObject* tile = node->realNodeObj.get()) {
            tile->destroyOnTrash = true;
            board_.RemoveTile(*tile);
        } else {
            // A cell without a tile object is emptied directly. Left alone, its value would stay
            // on the board and also be dealt out again, doubling the monster.
            node->value.reset();
        }
    }
    for (const int32_t value : values)
        board_.CreateValueBlockAtRandomPosition(value);
    Charge(scene_.ShuffleCoins);
    LogEvent("shuffled");
}

// --- brick break ---

void PowerUps::DestroyBrick() {
    if (!board_.level().Playing())
        return;
    HideIfShowing(scene_.BrickBreakTutorial);
    if (!Affordable(scene_.BricksBreakCoins)) {
        LogEvent("no_coins_brick_destroy");
        ShopDialog();
        return;
    }
    LogEvent("brick_destroyed");
    std::vector<Node*> bricks;
    for (const auto& node : board_.nodeData) {
        // Matches bricks only: an empty cell holds no value at all, which is not equal to 0.
        if (node->value == 0)
            bricks.push_back(node.get());
    }
    // Nothing to break means nothing to pay.
    if (bricks.empty())
        return;
    int32_t multiplier = 0;
    for (Node* brick : bricks)
        board_.ShowAnimationThenDestroy(brick, multiplier++, true);
    Charge(scene_.BricksBreakCoins);
}

// --- skip level ---

void PowerUps::SkipLevelConfirmation() {
    if (!board_.level().Playing())
        return;
    board_.EnterPause();
    if (!Affordable(scene_.SkipLevelCoins)) {
        ShopDialog();
        LogEvent("no_coins_skip_level");
        return;
    }
    SetActive(scene_.skipConfirmationPanel, true);
    LogEvent("skip_level_open");
}

void PowerUps::HideSkipLevelConfirmationPanel() {
    SetActive(scene_.skipConfirmationPanel, false);
    board_.LeavePause();
}

void PowerUps::SkipLevel() {
    SetActive(scene_.skipConfirmationPanel, false);
    // The level may have ended while the confirmation was open; then the pause is released and no
    // coins are taken.
    if (!board_.level().Playing()) {
        board_.LeavePause();
        return;
    }
    // Asked again because this is a later press than the one that opened the confirmation, so the
    // balance is read anew.
    if (!Affordable(scene_.SkipLevelCoins)) {
        ShopDialog();
        return;
    }
    board_.state = Board::State::PAUSE;
    // The price is committed with the skipped level's result.
    board_.level().CompleteAtOnce(LevelFlow::Completion::Skipped, [this] {
        // This does not go through Charge: the balance is read when the callback runs, not when
        // the skip is pressed. The callback holds `this`, so it must run while this object exists.
        board_.StartCoinRoutine(
            board_.DecreaseCoins(CoinBalance(), scene_.SkipLevelCoins, FlyingCoins::kCountSeconds));
    });
}

// --- the shop ---

void PowerUps::ShopDialog() {
    SetActive(scene_.shopPanel, true);
    // Shuffle and DestroyBrick come here without having paused the board, so the shop has to do
    // it.
    board_.EnterPause();
}

void PowerUps::HideShopDialog() {
    SetActive(scene_.shopPanel, false);
    board_.LeavePause();
}

void PowerUps::HundredCoinsReward() {
    if (giftTaken_)
        return;
    // Set before the coins start, so a second press gives nothing; the flag is never cleared,
    // which makes it one gift per PowerUps object.
    giftTaken_ = true;
    // Hides the panel directly, since HideShopDialog would also release the pause while the
    // congratulations are still to be shown.
    SetActive(scene_.shopPanel, false);
    board_.StartCoinRoutine(board_.IncreaseCoins(CoinBalance(), kGiftCoins, FlyingCoins::kCountSeconds));
    SetActive(scene_.congratsPanel, true);
}

void PowerUps::CloseCongrats() {
    SetActive(scene_.congratsPanel, false);
    // The gift came from the shop, which paused the board: closing the congratulations takes
    // the board back to play (a level that has ended stays in PAUSE).
    board_.LeavePause();
}

}  // namespace qb
