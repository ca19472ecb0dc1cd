#pragma once
// GameWorld: the composition root of the shipped game. It builds, in one place, everything a
// player's run uses and hands it to the engine:
//
//   - the game's files (data directory, resources, service settings) and the SQLite
//     preference store in the data directory (game_setup.h does the common steps);
//   - crash reports into the data directory (crash_report.h);
//   - the engine with every scene, and the queue its services post to;
//   - the local services: the desktop rewarded video and rating prompt;
//   - the analytics sink (MakeAnalyticsSink in game_world.cpp): the SQLite event log in the
//     data directory;
//   - silent audio until the caller provides its devices: the window runner provides the SDL
//     audio, haptics and link opener with ScopedService, and draws on its own renderer;
//   - when asked, an offscreen renderer (screenshots, the soak bench).
//
// Nothing here keeps what the game sends it: no recorded calls, events or log lines. The log
// goes to standard error. Tests and scenarios run on HeadlessWorld (GameSession) instead.
//
// Order of going: the objects of the game first (they may still talk to services), then the
// local services, then the engine, then the store and the queue.

#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/options.h"
#include "platform/ui/audio_device.h"

namespace qb {

class Analytics;
class PreferenceStore;
class SdlRenderDevice;

class GameWorld {
public:
    struct Options {
        bool offscreen = false;  // draw frames offscreen, for Screenshot and benches
        bool announceFirstFrame = true;
    };

    GameWorld(const AppOptions& options, Options world);
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Empty when the world is ready; else why it could not start (and nothing else is usable).
    const std::string& error() const { return error_; }

    Engine& engine() { return *engine_; }
    PreferenceStore& prefs();
    const GameFiles& files() const { return files_; }
    std::string DefaultScene() const { return qb::DefaultScene(*engine_); }

    // One frame of `seconds`; the services' messages are delivered at its start.
    void Step(float seconds);
    // The offscreen renderer, when the world draws offscreen.
    const SdlRenderDevice* offscreen() const { return offscreen_.get(); }
    // The current frame drawn offscreen (when the world draws offscreen).
    void DrawOffscreen();
    // The current frame drawn offscreen and saved as PNG; empty, or the error.
    std::string Screenshot(const std::string& path);
    // Ends the game now, before the devices it used go.
    void Shutdown();

private:
    // The audio of a run with no audio device: every clip plays as silence.
    class SilentAudio final : public AudioDevice {
    public:
        void PlayOneShot(const std::string&, float) override {}
        int Play(const std::string&, float, bool) override { return 0; }
        void Stop(int) override {}
        bool IsPlaying(int) const override { return false; }
        void SetVolume(int, float) override {}
    };

    std::string error_;
    GameFiles files_;
    std::unique_ptr<PreferenceStore> prefs_;
    ServiceEventQueue events_;
    SilentAudio silence_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<LocalServices> local_;
    std::unique_ptr<SdlRenderDevice> offscreen_;
};

}  // namespace qb
