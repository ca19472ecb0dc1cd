#pragma once
// The steps every run of the game takes the same way, whichever world it plays in (the
// shipped GameWorld, or the HeadlessWorld of GameSession under scenarios and the demo).
//
//   GameFiles files;
//   if (std::string why = OpenGameFiles(options, /*defaultSettingsFile=*/true, files); !why.empty()) ...
//   SetUpGame(engine, files, options);      // files found, kills repaired, seeded, scenes in
//   LocalServices local(engine, queue, files.settings, files.dataDir);   // the desktop services
//   auto offscreen = MakeOffscreenDevice(files, /*announceFirstFrame=*/true, &why);

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/sdl/resource_resolver.h"
#include "platform/services/local/desktop_notifier.h"
#include "platform/services/local/local_game_services.h"
#include "platform/services/local/local_notifications.h"
#include "platform/services/local/local_review.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/services/local/service_settings.h"
#include "platform/services/services.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/text_resources.h"

namespace qb {

class Engine;
class SdlRenderDevice;
class RenderDevice;

// What a run reads before it starts. Handed to the engine by SetUpGame; it must outlive the
// engine's objects.
struct GameFiles {
    std::filesystem::path dataDir;
    DataDirectory dataDirectory;
    std::unique_ptr<TextResources> resources;
    ServiceSettings settings;

    // Finds sprite and sound files on the same search path as the text resources.
    ResourceResolver Resolver() const;
};

// Finds and makes the data directory, reads the resources' search path and the service
// settings (the default settings file only when asked). Empty when ready, else why not.
std::string OpenGameFiles(const AppOptions& options, bool defaultSettingsFile, GameFiles& files);

// Hands the files to the engine, finishes what a kill left half done, seeds the random source
// (--seed; else a fresh seed, unless `repeatable`) and registers every scene.
void SetUpGame(Engine& engine, GameFiles& files, const AppOptions& options, bool repeatable);

// The first scene: "FirstLoading" once it exists, else the game itself.
std::string DefaultScene(const Engine& engine);

// The desktop's rewarded video, rating prompt, local notifications (kept in the data
// directory, shown through the desktop's notification service when due, checked at the
// start of every frame), local player profile and leaderboard, provided to the engine while they live. They
// must go after the engine's objects (Engine::DestroyAllObjects) and before the queue.
class LocalServices {
public:
    LocalServices(Engine& engine, ServiceEventQueue& queue, const ServiceSettings& settings,
                  const std::filesystem::path& dataDir);
    ~LocalServices();

    LocalRewardedVideo& video() { return video_; }
    LocalReview& review() { return review_; }
    LocalNotifications& notifications() { return notifications_; }
    LocalCloudServices& cloud() { return cloud_; }

private:
    // The overlays' chrome follows dark mode: the frame hook copies the current variant here
    // and an overlay takes it when it is first shown. Their texts come from the language
    // table each time they show.
    Palette overlayPalette_ = kLightPalette;
    LocalRewardedVideo video_;
    LocalReview review_;
    DbusDesktopNotifier notifier_;
    LocalNotifications notifications_;
    LocalGameServices gameServices_;
    LocalCloudServices cloud_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the frame hook's check
    ScopedService<RewardedVideo> useVideo_;
    ScopedService<Review> useReview_;
    ScopedService<Notifications> useNotifications_;
    ScopedService<GameServices> useGameServices_;
    ScopedService<CloudServices> useCloud_;
};

// The memory the renderers of the game keep for rendered texts. The texts of one frame take at
// most 2.3 MB at 1080 x 1920 (a level map; the home screen 1.9 MB, the Game scene 1.2 MB), so a
// screen never renders its own texts again. Counting numbers (coins, timers, scores) make a
// new text at every value, so a larger budget only keeps numbers nobody sees again, and a long
// session's memory would climb by the difference: the Game scene fills 3 MB in its first
// minute.
inline constexpr size_t kTextCacheBytes = size_t{3} << 20;
// The pictures kept rasterized: more than any one screen shows (the home screen about 18 MB,
// the game about 20), so a screen never waits for its own art, and little more, so the
// pictures of screens left behind (the splash's full-screen picture) make way. Evicted
// pictures come back from the disk cache.
inline constexpr size_t kSpriteCacheBytes = size_t{24} << 20;

// The 1080 x 1920 offscreen renderer of headless runs and screenshots; null and why on failure.
std::unique_ptr<SdlRenderDevice> MakeOffscreenDevice(const GameFiles& files, bool announceFirstFrame,
                                                     std::string* why);

// Draws the engine's current frame offscreen and saves it; empty, or the error.
std::string SaveScreenshot(Engine& engine, SdlRenderDevice* offscreen, const std::string& path);

}  // namespace qb
