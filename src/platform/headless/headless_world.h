#pragma once
// A whole engine without a window, driven by hand: the fixture every game test uses, and the
// core of the headless runs and the scenario runner.
//
//   HeadlessWorld world;                       // memory store, recorders, recording audio
//   world.engine().RegisterScene("Game", BuildGameScene);
//   world.LoadScene("Game");                   // loads and runs the first frame
//   world.ReleaseKeys({Key::Left});            // one frame with the key released
//   world.StepSeconds(0.5f);
//   world.prefs().GetInt("remaining_coins");
//   world.services().analytics.TakeNewEventLines();
//   world.log().Contains("Check the numbers");
//
// Time is a manual clock: every frame is exactly 1/60 s. The outside services' messages are
// delivered at the start of every frame, as the real loop does. The world owns what it
// creates; a preference store can be handed in instead of the memory one (the scenario runner
// passes the data directory's SQLite store).

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/recording/recording_services.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/recording_audio_device.h"

namespace qb {

class HeadlessWorld {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessWorld(std::unique_ptr<PreferenceStore> prefs = nullptr, bool echoLog = false);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    Engine& engine() { return *engine_; }
    PreferenceStore& prefs() { return *prefs_; }
    RecordingServices& services() { return services_; }
    RecordingAudioDevice& audio() { return audio_; }
    LogCapture& log() { return log_; }

    // Loads the scene at once and runs its first frame. False for an unknown scene.
    bool LoadScene(const std::string& name);
    void StepFrames(int frames);
    // Whole frames until at least `seconds` have passed.
    void StepSeconds(float seconds);
    // Runs frames until the predicate holds or `maxFrames` ran; true when it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    // --- scripted input; each runs the frames it needs ---
    // One frame in which the keys are released.
    void ReleaseKeys(const std::vector<Key>& keys);
    // Finger down in one frame, up in the next, at a screen point (pixels, y up).
    void TapAt(Vec2 screen);
    // At the centre of the active object; false when there is none by that name.
    bool Tap(std::string_view name);
    // Down at `from`, moving each frame, up at `to` exactly `seconds` after it went down.
    void Swipe(Vec2 from, Vec2 to, float seconds);

    Object* Find(std::string_view name) const { return engine_->Find(name); }

private:
    LogCapture log_;
    bool echoWas_;
    std::unique_ptr<PreferenceStore> prefs_;
    ServiceEventQueue events_;  // outlives every service posting to it
    RecordingAudioDevice audio_;
    std::unique_ptr<Engine> engine_;
    RecordingServices services_;  // provided to engine_
};

}  // namespace qb
