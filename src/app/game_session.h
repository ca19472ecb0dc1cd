#pragma once
// One run of the game: the engine with every scene registered, the preference store in the
// data directory, the outside services, audio, resources and, when asked, a renderer.
//
// The window, the headless runs and the scenario runner all play through a GameSession, so
// they run the same game; they differ only in where frames are drawn, where input comes from
// and how time passes. Under it is the same HeadlessWorld the game tests use.

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "platform/headless/headless_world.h"
#include "platform/sdl/resource_resolver.h"
#include "platform/services/local/service_settings.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/text_resources.h"

namespace qb {

class RenderDevice;
class AudioDevice;
class SdlRenderDevice;
class LocalRewardedVideo;
class LocalReview;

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
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const TextResources& resources() const { return *resources_; }
    // Finds sprite and sound files on the same search path as the text resources.
    ResourceResolver Resolver() const;

    // The first scene: "FirstLoading" once it exists, else the game itself.
    std::string DefaultScene() const;
    // One frame of 1/60 s (not drawn: see Draw and Screenshot).
    void Frame();
    // Draws the current frame on the session's renderer (the window's, when it set one).
    void Draw();
    // The current frame drawn offscreen and saved as PNG; empty, or the error.
    std::string Screenshot(const std::string& path);
    // The window runner draws on its own renderer and plays through its own audio device.
    void SetRenderDevice(RenderDevice* device) { renderDevice_ = device; }
    void SetAudioDevice(AudioDevice* device);
    // Ends the game now (its scene and long-lived objects go), before the devices it used do.
    void Shutdown();

private:
    std::string error_;
    std::filesystem::path dataDir_;
    DataDirectory dataDirectory_;
    std::unique_ptr<TextResources> resources_;
    ServiceSettings settings_;
    std::unique_ptr<HeadlessWorld> world_;
    // The desktop's rewarded video and rating prompt, in every run but scenarios.
    std::unique_ptr<LocalRewardedVideo> localVideo_;
    std::unique_ptr<LocalReview> localReview_;
    std::unique_ptr<SdlRenderDevice> offscreen_;
    RenderDevice* renderDevice_ = nullptr;
};

}  // namespace qb
