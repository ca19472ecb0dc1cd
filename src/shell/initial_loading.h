#pragma once
// InitialLoading: the splash of "FirstLoading".
//
// At start it shows one of `sprites`, drawn uniformly, on `bgImage` and starts an eight-second
// wait. Every frame while `time` is below 10 it adds the frame time and fills the bar to
// time / 8, so the bar is full at eight seconds. When the wait ends, LoadHome() runs unless
// it already has: it stops the wait, stops the bar (time = 10), waits 0.1 s and loads
// "HomeScreen" in the background, the splash drawing on until the new scene is ready. The
// splash therefore lasts at least 8.1 s. LoadHome runs once.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class Image;
class FirstLoadingProgress;

class InitialLoading : public Component {
public:
    static constexpr float kSplashSeconds = 8;
    static constexpr float kBarStopped = 10;
    static constexpr float kBeforeLoadSeconds = 0.1f;

    Ref<Image> bgImage;
    std::vector<std::string> sprites;
    Ref<FirstLoadingProgress> progressBar;
    bool alreadyLoadedHome = false;
    RoutineHandle routine;
    float time = 0;

    void LoadHome();

protected:
    void Start() override;
    void Update() override;

private:
    Routine WaitForSplash();
    Routine LoadHomeInBackground();
    RoutineHandle load_;
};

}  // namespace qb
