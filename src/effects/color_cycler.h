#pragma once
// ColorCycler: the camera's background colour, stepping through a palette.
//
// At start it takes the camera on its object and shows `Colors` entry 0. LevelUp(level)
// starts a change from the colour at index level - 1 (0 when the level is above the
// palette's size, and also for a level of 0 or less, which has no entry) towards the entry
// after it, wrapping to entry 0 after the last: the background jumps to the first colour and
// moves to the second. Each frame of a change moves the background
// by `kChangePerSecond` of the way per second in each channel; the change ends when it
// arrives exactly on the target. SetColor(color) sets the background at once.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Camera;

class ColorCycler : public Component {
public:
    static constexpr float kChangePerSecond = 1.0f;

    std::vector<Color> Colors;

    void SetColor(Color color);
    void LevelUp(int levelNumber);

    int currentIndex() const { return _currentIndex; }
    bool changing() const { return _shouldChange; }

protected:
    void Start() override;
    void Update() override;

private:
    int32_t _currentIndex = 0;
    Ref<Camera> _cam;
    bool _shouldChange = false;
};

}  // namespace qb
