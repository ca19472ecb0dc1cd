#pragma once
// Frame time as the game reads it. The engine advances it once per frame.

namespace qb {

struct Time {
    float deltaTime = 0;          // this frame's time, scaled by timeScale (seconds)
    float unscaledDeltaTime = 0;  // this frame's real time
    float time = 0;               // scaled time since start
    float unscaledTime = 0;       // real time since start
    float timeScale = 1;
    int frameCount = 0;  // frames stepped so far, this one included
};

}  // namespace qb
