/*
 * Fades a camera's background between neighbouring palette colours. LevelUp picks the starting
 * entry and raises _shouldChange; Update then steps towards the next entry each frame and lowers
 * the flag on arrival. A missing camera or an empty palette ends the change.
 */
#include "effects/color_cycler.h"

#include "effects/approach.h"
#include "platform/core/engine.h"
#include "platform/ui/camera.h"

namespace qb {

void ColorCycler::Start() {
    _cam = object().GetComponent<Camera>();
    _currentIndex = 0;
    if (!Colors.empty())
        SetColor(Colors[0]);
}

void ColorCycler::SetColor(Color color) {
    if (Camera* camera = _cam.get())
        camera->backgroundColor = color;
}

void ColorCycler::LevelUp(int levelNumber) {
    _shouldChange = true;
    const int count = static_cast<int>(Colors.size());
    // With three colours, level 3 gives index 2, while levels 4 and 0 give index 0.
    _currentIndex = levelNumber > count || levelNumber < 1 ? 0 : levelNumber - 1;
    if (!Colors.empty())
        SetColor(Colors[static_cast<size_t>(_currentIndex)]);
}

void ColorCycler::Update() {
    if (!_shouldChange)
        return;
    Camera* camera = _cam.get();
    if (camera == nullptr || Colors.empty()) {
        _shouldChange = false;
        return;
    }
    const size_t index = static_cast<size_t>(_currentIndex);
    // From index 2 of three the target wraps to entry 0. A single colour is its own target.
    const Color target = index + 1 < Colors.size() ? Colors[index + 1] : Colors[0];
    const float step = kChangePerSecond * engine().time().deltaTime;
    Color& now = camera->backgroundColor;
    now = Color{MoveTowards(now.r, target.r, step), MoveTowards(now.g, target.g, step),
                MoveTowards(now.b, target.b, step), MoveTowards(now.a, target.a, step)};
    // Exact comparison works because MoveTowards returns the target itself once within a step.
    if (now == target)
        _shouldChange = false;
}

}  // namespace qb
