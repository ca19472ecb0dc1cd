/*
 * Turns an object's name into a level number and dresses its button for one of three states. Start
 * gathers the child objects first, because the later steps write through those references, then
 * compares the level with the highest unlocked one in LevelsManager and picks a state, which is
 * applied through Show. Only the current button goes on to scroll the map and move the marker.
 * LoadGame later relies on the `unlocked` flag that Show left behind, passes the level to
 * LevelsManager and loads the game scene.
 */
#include "progress/level_map/level_button.h"

#include <array>
#include <charconv>
#include <string>

#include "board/level_save_object.h"
#include "board/sprite_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "progress/levels_manager.h"
#include "progress/scene_names.h"

namespace qb {

namespace {

constexpr std::string_view kNamePrefix = "Level";
constexpr std::string_view kMarkerName = "LocationMarker";
constexpr int kMarkerAnchorChild = 4;

}  // namespace

std::optional<int> LevelButton::LevelOfName(std::string_view name) {
    if (!name.starts_with(kNamePrefix))
        return std::nullopt;
    const std::string_view digits = name.substr(kNamePrefix.size());
    // from_chars would take a sign; a level number is digits only.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // from_chars stops at the first non-digit and reports overflow through `error`, so the digits
    // must be used up to the end: "Level37" gives 37, while "Level37b", "Level0" and a number too
    // big for an int are refused.
    if (error != std::errc() || end != digits.data() + digits.size() || level < 1)
        return std::nullopt;
    return level;
}

int LevelButton::FilledStars(int starCount) {
    return starCount >= 1 && starCount <= 3 ? starCount : 0;
}

void LevelButton::Start() {
    CollectChildren();
    const std::optional<int> level = LevelOfName(object().name());
    if (!level) {
        Log::Warning("Level button \"" + object().name() +
                     "\" is not named Level and a level number; it stays locked");
        ShowLocked();
        return;
    }
    levelNumber = *level;
    if (Text* number = levelNumberText.get())
        number->text = std::to_string(levelNumber);

    const LevelsManager* levels = LevelsManager::instance();
    // Without a levels manager the map acts as if only level 1 were reached. With 5 as the highest
    // unlocked level, button 4 is unlocked, 5 is current and 6 is locked.
    const int maxUnlocked = levels != nullptr ? levels->maxUnlockedLevel : 1;
    if (levelNumber < maxUnlocked)
        ShowUnlocked();
    else if (levelNumber == maxUnlocked)
        ShowCurrent();
    else
        ShowLocked();
}

void LevelButton::CollectChildren() {
    const Object& self = object();
    if (!levelButton)
        levelButton = &object();
    if (!levelImage)
        levelImage = self.GetComponent<Image>();
    // The order of this list is the child order. The loop ends at the shorter of the two, so with
    // fewer children the remaining references stay as they were, while each child that exists
    // replaces what was set before.
    std::array<Ref<Object>*, 5> slots = {&starOne, &starTwo, &starThree, &levelNumberObject, &markerAnchor_};
    for (int i = 0; i < static_cast<int>(slots.size()) && i < self.ChildCount(); ++i)
        *slots[static_cast<size_t>(i)] = &self.Child(i);
    if (!levelNumberText && levelNumberObject)
        levelNumberText = levelNumberObject->GetComponent<Text>();
}

int LevelButton::GetStarCount() const {
    const LevelResultRead read = ReadLevelResult(engine(), levelNumber);
    if (!read.error.empty())
        Log::Warning(read.error);
    return read.found ? read.save.levelStars : 0;
}

void LevelButton::ShowStars(int filled, bool visible) {
    const SpriteManager* sprites = SpriteManager::instance();
    const std::array<Object*, 3> stars = {starOne.get(), starTwo.get(), starThree.get()};
    for (size_t i = 0; i < stars.size(); ++i) {
        Object* star = stars[i];
        if (star == nullptr)
            continue;
        star->SetActive(visible);
        Image* picture = star->GetComponent<Image>();
        // With 2 filled, indices 0 and 1 get the full star and index 2 the empty one.
        if (picture != nullptr && sprites != nullptr)
            picture->sprite = static_cast<int>(i) < filled ? sprites->starFill : sprites->starEmpty;
    }
}

void LevelButton::Show(State state, int filledStars, bool starsShown, bool numberShown,
                       const std::string& sprite) {
    state_ = state;
    ShowStars(filledStars, starsShown);
    if (Object* number = levelNumberObject.get())
        number->SetActive(numberShown);
    if (Image* picture = levelImage.get())
        picture->sprite = sprite;
    // The current level counts as unlocked too. LoadGame checks this flag itself, so a locked
    // level stays shut even on an object without a Button.
    unlocked = state != State::Locked;
    if (Object* button = levelButton.get()) {
        if (Button* press = button->GetComponent<Button>())
            press->interactable = unlocked;
    }
}

void LevelButton::ShowUnlocked() {
    Show(State::Unlocked, FilledStars(GetStarCount()), true, true, levelUnlocked);
}

void LevelButton::ShowCurrent() {
    Show(State::Current, 0, true, false, levelCurrent.empty() ? levelUnlocked : levelCurrent);
    ScrollToHere();
}

void LevelButton::ShowLocked() {
    Show(State::Locked, 0, false, true, levelLocked);
}

void LevelButton::ScrollToHere() {
    const Object* ancestor = object().parent();
    // The walk starts at the parent, so two more steps reach the third ancestor; in a shallower
    // tree it ends early with null.
    for (int up = 1; up < 3 && ancestor != nullptr; ++up)
        ancestor = ancestor->parent();
    if (ancestor != nullptr) {
        if (ScrollView* scroll = ancestor->GetComponent<ScrollView>())
            scroll->CenterOn(object());
    }
    Object* marker = engine().Find(kMarkerName);
    const Object* anchor = markerAnchor_.get();
    if (marker != nullptr && anchor != nullptr)
        marker->SetWorldPosition(anchor->WorldPosition());
}

void LevelButton::LoadGame() {
    if (!unlocked)
        return;
    // This changes the manager's field only; the stored current level is not written here.
    if (LevelsManager* levels = LevelsManager::instance())
        levels->currentLevel = levelNumber;
    engine().LoadScene(std::string(scene_names::kGame));
}

}  // namespace qb
