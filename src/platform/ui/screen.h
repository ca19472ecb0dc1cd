#pragma once
// The screen the game is shown on: the size of the window's drawable area in pixels.
//
// The backend provides one through the engine's service locator and keeps it current when the
// window changes size:
//
//   Screen screen{{1280, 720}};
//   engine.Provide<Screen>(&screen);
//
// Without one the screen is taken to be 1080 x 1920, the canvas's reference resolution, which
// is what the headless runs use.

#include "platform/core/math.h"

namespace qb {

class Engine;

struct Screen {
    Vec2 size{1080, 1920};
};

// The provided screen's size, or 1080 x 1920.
Vec2 ScreenSize(const Engine& engine);

}  // namespace qb
