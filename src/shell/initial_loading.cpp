/*
 * Runs the splash on two separate clocks: Update moves the bar by adding up frame times, while the
 * WaitForSplash routine decides when to leave. LoadHome can be called from outside before the wait
 * ends, or by the wait itself, and alreadyLoadedHome lets only the first call through.
 */
#include "shell/initial_loading.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "progress/scene_names.h"
#include "shell/first_loading_progress.h"

namespace qb {

void InitialLoading::Start() {
    if (Image* image = bgImage.get(); image != nullptr && !sprites.empty())
        image->sprite =
            sprites[static_cast<size_t>(engine().random().Range(0, static_cast<int>(sprites.size())))];
    routine = StartRoutine(WaitForSplash());
}

void InitialLoading::Update() {
    if (time >= kBarStopped)
        return;
    time += engine().time().deltaTime;
    if (FirstLoadingProgress* bar = progressBar.get())
        bar->UpdateProgress(time / kSplashSeconds);
}

Routine InitialLoading::WaitForSplash() {
    co_await Wait(kSplashSeconds);
    routine.Reset();  // over: LoadHome must not stop the routine that calls it
    if (!alreadyLoadedHome)
        LoadHome();
}

void InitialLoading::LoadHome() {
    if (alreadyLoadedHome)
        return;
    alreadyLoadedHome = true;
    routine.Stop();
    time = kBarStopped;
    load_ = StartRoutine(LoadHomeInBackground());
}

Routine InitialLoading::LoadHomeInBackground() {
    co_await Wait(kBeforeLoadSeconds);
    std::shared_ptr<const SceneLoad> load = engine().LoadSceneAsync(std::string(scene_names::kHomeScreen));
    if (load == nullptr)
        co_return;
    // Capturing by reference works because `load` lives in the routine's frame until the wait
    // ends.
    co_await Until([&load] { return load->done; });
}

}  // namespace qb
