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
#include "platform/storage/text_resources.h"

namespace qb {

class RenderDevice;
class AudioDevice;
class SdlRenderDevice;

class GameSession {
public:
    enum class Drawing { None, Offscreen };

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

    // The first scene: "FirstLoading" once it exists, else the game itself.
    std::string DefaultScene() const;
    // One frame of 1/60 s, drawn offscreen when the session draws.
    void Frame();
    // Draws the current frame on the session's renderer.
    void Draw();
    // The current frame as PNG (drawn first when it was not); empty, or the error.
    std::string Screenshot(const std::string& path);
    // The window runner draws on its own renderer and plays through its own audio device.
    void SetRenderDevice(RenderDevice* device) { renderDevice_ = device; }
    void SetAudioDevice(AudioDevice* device);

private:
    std::string error_;
    std::filesystem::path dataDir_;
    std::unique_ptr<TextResources> resources_;
    std::unique_ptr<HeadlessWorld> world_;
    std::unique_ptr<SdlRenderDevice> offscreen_;
    RenderDevice* renderDevice_ = nullptr;
    bool drawnSinceStep_ = false;
};

    GameSession(const AppOptions& options, Drawing drawing);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Empty when the session is ready; else why it could not start (exit 2).
    const std::string& error() const { return error_; }

    Engine& engine() { return *engine_; }
    PreferenceStore& prefs() { return *prefs_; }
    RecordingServices& services() { return *services_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const TextResources& resources() const { return *resources_; }

    // The first scene: "FirstLoading" once it exists, else the game itself.
    std::string DefaultScene() const;
    // One frame of 1/60 s, drawn offscreen when the session draws.
    void Frame();
    // The last drawn frame (drawing it first if none was) as PNG; empty, or the error.
    std::string Screenshot(const std::string& path);
    // The renderer, for the window runner to replace with its own.
    void SetRenderDevice(RenderDevice* device) { renderDevice_ = device; }
    void SetAudioDevice(AudioDevice* device);
    RenderDevice* renderDevice() { return renderDevice_; }
    void Draw();

    static constexpr float kFrameSeconds = 1.0f / 60.0f;

private:
    std::string error_;
    LogCapture log_;
    std::filesystem::path dataDir_;
    std::unique_ptr<TextResources> resources_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<RecordingServices> services_;
    std::unique_ptr<AudioDevice> recordingAudio_;
    std::unique_ptr<RenderDevice> offscreen_;
    RenderDevice* renderDevice_ = nullptr;
    std::unique_ptr<Engine> engine_;
    bool drawn_ = false;
};

}  // namespace qb
