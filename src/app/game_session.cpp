#include "app/game_session.h"

#include "platform/sdl/sdl_render_device.h"
#include "platform/services/local/crash_report.h"
#include "platform/services/local/sqlite_event_log.h"
#include "platform/storage/sqlite_preference_store.h"

namespace qb {

GameSession::GameSession(const AppOptions& options, Drawing drawing) {
    // Scenarios read only a --settings file, so a run does not depend on the machine; they
    // also keep the recorders of every service and start from a fixed seed.
    const bool scenario = options.script.has_value();
    error_ = OpenGameFiles(options, /*defaultSettingsFile=*/!scenario, files_);
    if (!error_.empty())
        return;
    // A crash of a headless or demo run leaves a report as the window's would; scenarios
    // leave crashes to the test harness (and the sanitizers) that runs them.
    if (!scenario)
        CrashReport::Install(files_.dataDir, QB_VERSION);

    auto prefs = std::make_unique<SqlitePreferenceStore>(files_.dataDir / SqlitePreferenceStore::kFileName);
    // Scenarios read the log through `print log`; every other run shows it on standard error.
    world_ = std::make_unique<HeadlessWorld>(std::move(prefs), /*echoLog=*/!scenario);
    Engine& engine = world_->engine();
    SetUpGame(engine, files_, options, /*repeatable=*/scenario);
    eventLog_ = std::make_unique<SqliteEventLog>(files_.dataDir / SqliteEventLog::kFileName, &engine);
    analytics_ = std::make_unique<AnalyticsTee>(world_->services().analytics, *eventLog_);
    useAnalytics_ = std::make_unique<ScopedService<Analytics>>(engine, analytics_.get());
    if (!scenario)
        local_ = std::make_unique<LocalServices>(engine, Services::EventsOf(engine), files_.settings, files_.dataDir);

    if (drawing == Drawing::Offscreen) {
        std::string why;
        offscreen_ = MakeOffscreenDevice(files_, /*announceFirstFrame=*/!scenario, &why);
        if (!offscreen_)
            error_ = "cannot draw offscreen: " + why;
    }
}

GameSession::~GameSession() {
    Shutdown();
}

void GameSession::Shutdown() {
    // The game goes before the devices it draws and plays on, and before the services it
    // talks to; those go before the world that holds their queue.
    if (world_)
        world_->engine().DestroyAllObjects();
    local_.reset();
    useAnalytics_.reset();
    analytics_.reset();
    eventLog_.reset();
    world_.reset();
    offscreen_.reset();
}

void GameSession::Frame() {
    // Offscreen frames are drawn only when someone looks (a screenshot): a scenario of
    // thousands of frames then costs no drawing at all.
    world_->StepFrames(1);
}

std::string GameSession::Screenshot(const std::string& path) {
    return SaveScreenshot(world_->engine(), offscreen_.get(), path);
}

}  // namespace qb
