#include "app/game_session.h"

#include <cstdlib>
#include <random>

#include "board/level_result_commit.h"
#include "platform/core/log.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/services/local/local_review.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/services/services.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/data_files.h"
#include "platform/storage/sqlite_preference_store.h"
#include "platform/ui/audio_device.h"
#include "platform/ui/draw_frame.h"
#include "scenes/scenes.h"
#include "scenes/ui_showcase_scene.h"

namespace qb {
namespace {

// The shipped resources: the source tree's data/ for builds run in place, else data/ beside
// the binary.
std::filesystem::path ShippedDataDir() {
    std::error_code ignored;
    const std::filesystem::path source(QB_SOURCE_DATA_DIR);
    if (std::filesystem::is_directory(source, ignored))
        return source;
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "data";
    return beside;
}

}  // namespace

GameSession::GameSession(const AppOptions& options, Drawing drawing) {
    PathResult dir = ResolveDataDir(options.dataDir);
    if (!dir.Ok()) {
        error_ = dir.error;
        return;
    }
    dataDir_ = dir.path;
    if (Status made = CreateDataDir(dataDir_); !made.Ok()) {
        error_ = made.error;
        return;
    }

    std::vector<std::filesystem::path> overlays(options.resources.begin(), options.resources.end());
    resources_ = std::make_unique<TextResources>(std::move(overlays), ShippedDataDir());

    auto prefs = std::make_unique<SqlitePreferenceStore>(dataDir_ / SqlitePreferenceStore::kFileName);
    // Scenarios read the log through `print log`; every other run shows it on standard error.
    world_ = std::make_unique<HeadlessWorld>(std::move(prefs), /*echoLog=*/!options.script.has_value());
    Engine& engine = world_->engine();
    engine.Provide<TextResources>(resources_.get());
    engine.Provide<DataDirectory>(&dataDirectory_);
    dataDirectory_.path = dataDir_;
    // What a kill may have left: half-written files go, a committed level result is finished,
    // and the star total and unlocked level are made to agree with the result files.
    if (const int removed = DataFiles(dataDir_).RemoveLeftoverTemporaryFiles(); removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted writes");
    RepairProgressAtStart(engine);
    // Play differs from game to game; --seed (or a scenario, which starts from a fixed seed
    // unless it says `seed`) makes it repeatable.
    if (options.seed) {
        engine.random().Seed(*options.seed);
    } else if (!options.script) {
        engine.random().Seed(std::random_device{}());
    }

    // Keys, ids and links of the outside services. Scenarios read only a --settings file, so
    // a run does not depend on the machine; they also keep the recorders of every service.
    const bool scenario = options.script.has_value();
    settings_ = LoadServiceSettings(options.settings, /*useDefaultFile=*/!scenario);
    engine.Provide<ServiceSettings>(&settings_);
    if (!scenario) {
        localVideo_ = std::make_unique<LocalRewardedVideo>(engine, Services::Events());
        localReview_ = std::make_unique<LocalReview>(
            engine, Services::Events(),
            LocalReviewOptions{"Quibblox", settings_.storePageUrl, "ui/star_filled", "ui/star_empty"});
        engine.Provide<RewardedVideo>(localVideo_.get());
        engine.Provide<Review>(localReview_.get());
    }

    RegisterScenes(engine);
    engine.RegisterScene("UiShowcase", BuildUiShowcaseScene);

    if (drawing == Drawing::Offscreen) {
        SdlRenderDevice::Options deviceOptions;
        deviceOptions.resolver = Resolver();
        deviceOptions.rasterCacheDir = DefaultRasterCacheDir();
        deviceOptions.announceFirstFrame = !options.script.has_value();
        std::string why;
        offscreen_ = SdlRenderDevice::Offscreen(1080, 1920, std::move(deviceOptions), &why);
        if (!offscreen_) {
            error_ = "cannot draw offscreen: " + why;
            return;
        }
        renderDevice_ = offscreen_.get();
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
    localVideo_.reset();
    localReview_.reset();
    world_.reset();
    offscreen_.reset();
    renderDevice_ = nullptr;
}

ResourceResolver GameSession::Resolver() const {
    const TextResources* resources = resources_.get();
    return [resources](const std::string& path) -> std::optional<std::string> {
        PathResult found = resources->Find(path);
        if (!found.Ok())
            return std::nullopt;
        return found.path.string();
    };
}

std::string GameSession::DefaultScene() const {
    return world_->engine().HasScene("FirstLoading") ? "FirstLoading" : "Game";
}

void GameSession::SetAudioDevice(AudioDevice* device) {
    engine().Provide<AudioDevice>(device != nullptr ? device : &world_->audio());
}

void GameSession::Frame() {
    // Offscreen frames are drawn only when someone looks (a screenshot): a scenario of
    // thousands of frames then costs no drawing at all.
    world_->StepFrames(1);
}

void GameSession::Draw() {
    if (renderDevice_ != nullptr)
        DrawFrame(engine(), *renderDevice_);
}

std::string GameSession::Screenshot(const std::string& path) {
    if (!offscreen_)
        return "this run draws no frames to save";
    DrawFrame(engine(), *offscreen_);
    std::string why;
    if (!offscreen_->SavePng(path, &why))
        return why.empty() ? "cannot write " + path : why;  // the device names the file and the cause
    return "";
}

}  // namespace qb
