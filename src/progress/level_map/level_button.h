#pragma once
// LevelButton: one level's button on a level map.
//
// When the map starts, the button takes its level from its object's name ("Level37" is level
// 37) and compares it with the unlocked level:
//   below it   unlocked: the level's best stars (from its result file) and its number, pressable;
//   equal      current: three empty stars, no number, pressable; the map's scroll view centres
//              on it at once and the "LocationMarker" moves to its anchor;
//   above it   locked: no stars, the number, not pressable.
// Pressing an unlocked or current button makes its level the current one and opens "Game".
//
// Children, in order: the three stars (0, 1, 2), the number (3) and the marker's anchor (4).
// The scroll view is the button's third ancestor (viewport > content > holder > button).
// The state is decided once, when the map starts.
//
// A name that is not "Level" and a level number from 1 up logs one line and leaves the button
// locked; a map without a scroll view there or without a marker skips that step.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class Image;
class Object;
class Text;

class LevelButton : public Component {
public:
    enum class State { Locked, Unlocked, Current };

    Ref<Object> levelButton;
    Ref<Image> levelImage;
    Ref<Object> starOne;
    Ref<Object> starTwo;
    Ref<Object> starThree;
    Ref<Object> levelNumberObject;
    Ref<Text> levelNumberText;
    int levelNumber = 0;
    std::string levelUnlocked;
    std::string levelLocked;
    // The picture of the current level's button; when empty it shows `levelUnlocked`.
    std::string levelCurrent;
    bool unlocked = false;

    State state() const { return state_; }

    // Bound to the button's press: the level becomes the current one and "Game" opens.
    void LoadGame();
    // The best stars recorded for this button's level: 0 without a result file, and 0 with
    // one log line for a file that cannot be read.
    int GetStarCount() const;

    // The level a button name stands for: "Level" and a decimal number from 1 up, nothing else.
    static std::optional<int> LevelOfName(std::string_view name);
    // How many of the three stars a count fills: 1 to 3 as they are, anything else none.
    static int FilledStars(int starCount);

protected:
    void Start() override;

private:
    void CollectChildren();
    void ShowStars(int filled, bool visible);
    void Show(State state, int filledStars, bool starsShown, bool numberShown, const std::string& sprite);
    void ShowUnlocked();
    void ShowCurrent();
    void ShowLocked();
    void ScrollToHere();

    State state_ = State::Locked;
    Ref<Object> markerAnchor_;
};

}  // namespace qb
