/*
 * Logs game-services calls and plays a scripted sign-in. Authenticate() posts its result, and the
 * posted step updates signedIn_, which decides what PlayerDisplayName() returns.
 */
#include "platform/services/recording/recording_game_services.h"

namespace qb {
namespace {

const char* InteractivityName(SignInInteractivity interactivity) {
    switch (interactivity) {
        case SignInInteractivity::NoPrompt:
            return "NoPrompt";
        case SignInInteractivity::CanPromptOnce:
            return "CanPromptOnce";
        case SignInInteractivity::CanPromptAlways:
            return "CanPromptAlways";
    }
    // Reached only by a value outside the listed cases. Without a default label, compilers that
    // check enum switches can point out a newly added enumerator.
    return "Unknown";
}

}  // namespace

RecordingGameServices::RecordingGameServices(ServiceEventQueue& queue, ServiceCallLog& calls)
    : recorder_("gameServices", queue, calls) {}

void RecordingGameServices::SetDebugLog(bool enabled) {
    recorder_.Record("SetDebugLog", {FlagArg("enabled", enabled)});
}

void RecordingGameServices::Initialize(const GameServicesConfig& config) {
    recorder_.Record("Initialize", {FlagArg("requestEmail", config.requestEmail),
                                    FlagArg("requestServerAuthCode", config.requestServerAuthCode)});
}

void RecordingGameServices::Activate() {
    recorder_.Record("Activate");
}

void RecordingGameServices::Authenticate(SignInInteractivity interactivity,
                                         std::function<void(SignInStatus status)> done) {
    recorder_.Record("Authenticate", {InteractivityName(interactivity)});
    // The status is copied at the call, so a later SetSignInStatus() affects only later attempts.
    // The step also captures this, so the object must still exist when it runs.
    recorder_.Post([this, status = status_, done = std::move(done)] {
        // Set before the callback, so the callback can already ask for the player's name. A later
        // attempt that does not succeed signs the player out again.
        signedIn_ = status == SignInStatus::Success;
        if (done) {
            done(status);
        }
    });
}

std::string RecordingGameServices::PlayerDisplayName() {
    const std::string name = signedIn_ ? playerName_ : std::string();
    recorder_.Record("PlayerDisplayName", {}, Arg(name));
    return name;
}

}  // namespace qb
