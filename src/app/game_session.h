#pragma once
// One run of the game on the test harness: the HeadlessWorld the game tests use (recorded
// services, captured log, recording audio) with the game's files, every scene and, when asked,
// an offscreen renderer. Scenarios, the demo and `--headless` runs play through it; outside
// scenarios the desktop rewarded video and rating prompt take the recorders' place. Analytics
// events are recorded and also kept in the data directory's event log, as the shipped game
// keeps them, so `quibblox --report` reads a scripted session too.
//
// The shipped game in its window runs on GameWorld (game_world.h) instead, which keeps nothing
// that grows with play. Both are set up by the same steps (game_setup.h).

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_setup.h"
#include "app/options.h"
#include "platform/headless/headless_world.h"

namespace qb {

class AnalyticsTee;
class RenderDevice;
class SdlRenderDevice;
class SqliteEventLog;

class GameSession {
public:
    enum class Drawing { None, Offscreen };
    static constexpr float kFrameSeconds = HeadlessWorld::kFrameSeconds;

    GameSession(const AppOptions& options, Drawing drawing);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Empty when the session is ready; else why it could not start (exit 2).
    const std::string& error() const { return error_; }

    HeadlessWorld& world() { return *world_; }
    Engine& engine() { return world_->engine(); }
    PreferenceStore& prefs() { return world_->prefs(); }
    RecordingServices& services() { return world_->services(); }
    LogCapture& log() { return world_->log(); }
    const std::filesystem::path& dataDir() const { return files_.dataDir; }
    const TextResources& resources() const { return *files_.resources; }
    ResourceResolver Resolver() const { return files_.Resolver(); }

    std::string DefaultScene() const { return qb::DefaultScene(world_->engine()); }
    // One frame of 1/60 s (not drawn: see Screenshot).
    void Frame();
    // The current frame drawn offscreen and saved as PNG; empty, or the error.
    std::string Screenshot(const std::string& path);
    // Ends the game now (its scene and long-lived objects go), before the devices it used do.
    void Shutdown();

private:
    std::string error_;
    GameFiles files_;
    std::unique_ptr<HeadlessWorld> world_;
    std::unique_ptr<LocalServices> local_;  // in every run but scenarios
    // Analytics events reach the recorder and, as in the shipped game, the event log on disk.
    std::unique_ptr<SqliteEventLog> eventLog_;
    std::unique_ptr<AnalyticsTee> analytics_;
    std::unique_ptr<ScopedService<Analytics>> useAnalytics_;
    std::unique_ptr<SdlRenderDevice> offscreen_;
};

}  // namespace qb
