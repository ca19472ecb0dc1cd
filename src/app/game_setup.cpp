/*
 * Holds the start-up steps shared by the window's world and the headless session. OpenGameFiles
 * fills a GameFiles first; SetUpGame then lends its parts to the engine, repairs saved progress,
 * seeds the random source and registers the scenes. LocalServices comes after that and ties the
 * desktop services to the engine for as long as it lives. The offscreen helpers at the end build a
 * renderer and save the current frame through it.
 */
#include "app/game_setup.h"

#include <random>

#include "app/shipped_data.h"
#include "board/level_result_commit.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/services/local/crash_report.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/data_files.h"
#include "platform/ui/draw_frame.h"
#include "progress/scene_names.h"
#include "scenes/scenes.h"
#include "scenes/ui_showcase_scene.h"
#include "shell/localized_text.h"
#include "themes/theme_manager.h"

namespace qb {

ResourceResolver GameFiles::Resolver() const {
    // The resolver keeps a plain pointer to the TextResources, not to this GameFiles. It must not
    // be used once those resources are destroyed or replaced, and it can be made only after
    // OpenGameFiles has set them.
    const TextResources* found = resources.get();
    return [found](const std::string& path) -> std::optional<std::string> {
        PathResult result = found->Find(path);
        if (!result.Ok())
            return std::nullopt;
        return result.path.string();
    };
}

std::string OpenGameFiles(const AppOptions& options, bool defaultSettingsFile, GameFiles& files) {
    PathResult dir = ResolveDataDir(options.dataDir);
    if (!dir.Ok())
        return dir.error;
    files.dataDir = dir.path;
    // A failure here returns with dataDir already set but resources still null, so the caller must
    // stop on a non-empty result and not use the files.
    if (Status made = CreateDataDir(files.dataDir); !made.Ok())
        return made.error;
    files.dataDirectory.path = files.dataDir;

    std::vector<std::filesystem::path> overlays(options.resources.begin(), options.resources.end());
    files.resources = std::make_unique<TextResources>(std::move(overlays), ShippedDataDir());
    // Keys, ids and links of the outside services.
    files.settings = LoadServiceSettings(options.settings, defaultSettingsFile);
    return "";
}

void SetUpGame(Engine& engine, GameFiles& files, const AppOptions& options, bool repeatable) {
    // The engine receives addresses inside `files`, not copies, so the struct must also stay where
    // it is in memory.
    engine.Provide<TextResources>(files.resources.get());
    engine.Provide<DataDirectory>(&files.dataDirectory);
    engine.Provide<ServiceSettings>(&files.settings);
    // What a kill may have left: half-written files go, a committed level result is finished,
    // and the star total and unlocked level are made to agree with the result files.
    if (const int removed = DataFiles(files.dataDir).RemoveLeftoverTemporaryFiles(); removed > 0)
        Log::Info("Removed " + std::to_string(removed) + " temporary file(s) of interrupted writes");
    // The repair is given only the engine, so what it reads has to be provided by now: the files
    // just above, and the preference store, which GameWorld provides before it calls SetUpGame.
    RepairProgressAtStart(engine);
    // A report left by a run that crashed is named once, then kept aside.
    CrashReport::AnnounceEarlier(files.dataDir, IsoUtcText(ClockOf(&engine).Now()));
    // Play differs from game to game; --seed (or a repeatable run, which starts from a fixed
    // seed) makes it repeatable.
    if (options.seed) {
        // An explicit seed wins even in a repeatable run. A repeatable run without one takes
        // neither branch and keeps the seed the engine already has.
        engine.random().Seed(*options.seed);
    } else if (!repeatable) {
        engine.random().Seed(std::random_device{}());
    }
    RegisterScenes(engine);
    engine.RegisterScene(std::string(scene_names::kUiShowcase), BuildUiShowcaseScene);
}

std::string DefaultScene(const Engine& engine) {
    const std::string firstLoading(scene_names::kFirstLoading);
    // The name is looked up among the registered scenes, so ask only after SetUpGame has
    // registered them.
    return engine.HasScene(firstLoading) ? firstLoading : std::string(scene_names::kGame);
}

// Members are built in the order the class declares them, not the order written here. The palette
// comes first because the overlays are given its address, and the ScopedService members come last
// because each points at a service that must already exist. Destruction runs the other way, so the
// engine stops being offered a service before that service goes.
LocalServices::LocalServices(Engine& engine, ServiceEventQueue& queue, const ServiceSettings& settings,
                             const std::filesystem::path& dataDir)
    : video_(engine, queue, {.palette = &overlayPalette_, .texts = Translated}),
      review_(engine, queue,
              {"Quibblox", settings.storePageUrl, "ui/star_filled", "ui/star_empty", &overlayPalette_,
               Translated}),
      notifications_(dataDir / LocalNotifications::kFileName, &engine, notifier_),
      gameServices_(queue, LocalPlayerName(settings.playerName)),
      cloud_(queue, dataDir / LocalCloudServices::kFileName, &engine, LocalPlayerName(settings.playerName)),
      useVideo_(engine, &video_),
      useReview_(engine, &review_),
      useNotifications_(engine, &notifications_),
      useGameServices_(engine, &gameServices_),
      useCloud_(engine, &cloud_) {
    // The hook is not removed when this object goes, so it captures a weak pointer beside `this`.
    // alive_ is destroyed before the services, and a later frame then returns at the check without
    // touching them.
    engine.AddFrameStartHook([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired())
            return;
        notifications_.Deliver();
        // The overlays hold a pointer to overlayPalette_, so assigning to it is enough to reach
        // them. With no theme manager registered the palette keeps its last value, at first the
        // light one.
        if (const ThemeManager* themes = ThemeManager::Registered())
            overlayPalette_ = PaletteFor(themes->DARK_MODE());
    });
}

LocalServices::~LocalServices() = default;

std::unique_ptr<SdlRenderDevice> MakeOffscreenDevice(const GameFiles& files, bool announceFirstFrame,
                                                     std::string* why) {
    SdlRenderDevice::Options deviceOptions;
    deviceOptions.resolver = files.Resolver();
    deviceOptions.rasterCacheDir = DefaultRasterCacheDir();
    deviceOptions.announceFirstFrame = announceFirstFrame;
    deviceOptions.textCacheBytes = kTextCacheBytes;
    deviceOptions.spriteCacheBytes = kSpriteCacheBytes;
    return SdlRenderDevice::Offscreen(1080, 1920, std::move(deviceOptions), why);
}

std::string SaveScreenshot(Engine& engine, SdlRenderDevice* offscreen, const std::string& path) {
    // A session started without offscreen drawing passes null here and gets a message instead of a
    // picture.
    if (offscreen == nullptr)
        return "this run draws no frames to save";
    // Draws the state as it stands; no Step is made here, so taking a screenshot does not advance
    // the game.
    DrawFrame(engine, *offscreen);
    std::string why;
    if (!offscreen->SavePng(path, &why))
        return why.empty() ? "cannot write " + path : why;  // the device names the file and the cause
    return "";
}

}  // namespace qb
