/*
 * Builds and tears down the world a windowed game runs in. The constructor opens the files,
 * creates the store, engine and analytics sink, provides them, and only then runs the common setup
 * and adds the local services. After that the caller drives it with Step, and draws either on its
 * own renderer or through the offscreen one. Shutdown undoes the build in an order that lets each
 * part still reach what it uses.
 */
#include "app/game_world.h"

#include "platform/sdl/sdl_render_device.h"
#include "platform/services/local/crash_report.h"
#include "platform/services/local/sqlite_event_log.h"
#include "platform/services/null_services.h"
#include "platform/storage/sqlite_preference_store.h"
#include "platform/ui/draw_frame.h"

namespace qb {
namespace {

// Where the shipped game's analytics events go: the bounded event log in the data directory,
// which `quibblox --report` reads.
std::unique_ptr<Analytics> MakeAnalyticsSink(const GameFiles& files, const Engine& engine) {
    return std::make_unique<SqliteEventLog>(files.dataDir / SqliteEventLog::kFileName, &engine);
}

}  // namespace

GameWorld::GameWorld(const AppOptions& options, Options world) {
    error_ = OpenGameFiles(options, /*defaultSettingsFile=*/true, files_);
    // Leaves engine_ null, which is why Shutdown tests it.
    if (!error_.empty())
        return;
    CrashReport::Install(files_.dataDir, QB_VERSION);
    prefs_ = std::make_unique<SqlitePreferenceStore>(files_.dataDir / SqlitePreferenceStore::kFileName);
    engine_ = std::make_unique<Engine>();
    Engine& engine = *engine_;
    analytics_ = MakeAnalyticsSink(files_, engine);
    engine.Provide<ServiceEventQueue>(&events_);
    // Added before LocalServices adds its own hook. Capturing `this` holds because Shutdown
    // destroys the engine while events_ is still a live member.
    engine.AddFrameStartHook([this] { events_.Drain(); });
    engine.Provide<PreferenceStore>(prefs_.get());
    engine.Provide<AudioDevice>(&silence_);
    engine.Provide<Analytics>(analytics_.get());
    // Store, audio and analytics are provided above so that setup and the scenes can find them in
    // the engine.
    SetUpGame(engine, files_, options, /*repeatable=*/false);
    local_ = std::make_unique<LocalServices>(engine, events_, files_.settings, files_.dataDir);

    if (world.offscreen) {
        std::string why;
        offscreen_ = MakeOffscreenDevice(files_, world.announceFirstFrame, &why);
        if (!offscreen_)
            error_ = "cannot draw offscreen: " + why;
    }
}

GameWorld::~GameWorld() {
    // Harmless after an explicit Shutdown: the pointers are null by then and the resets do
    // nothing.
    Shutdown();
}

PreferenceStore& GameWorld::prefs() {
    return *prefs_;
}

void GameWorld::Step(float seconds) {
    engine_->Step(seconds);
}

void GameWorld::DrawOffscreen() {
    if (offscreen_)
        DrawFrame(*engine_, *offscreen_);
}

std::string GameWorld::Screenshot(const std::string& path) {
    return SaveScreenshot(*engine_, offscreen_.get(), path);
}

void GameWorld::Shutdown() {
    if (engine_)
        engine_->DestroyAllObjects();
    // LocalServices is tied to the engine through its ScopedService members, so it has to go while
    // the engine still exists. Afterwards Step, Screenshot and engine() must not be called, since
    // they dereference engine_; DrawOffscreen merely does nothing.
    local_.reset();
    engine_.reset();
    offscreen_.reset();
}

}  // namespace qb
