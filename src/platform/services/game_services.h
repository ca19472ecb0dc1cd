#pragma once
// GameServices: the platform's game services (player sign-in).
//
// Sign-in order, as the game does it: SetDebugLog(), Initialize() with a default
// configuration, Activate() (make it the active social platform), then Authenticate().
//
// Contract:
//  - Authenticate() returns at once; done runs once, later, as a main-thread message through
//    the ServiceEventQueue, with the outcome. Success is 0; every other status is a failure.
//  - PlayerDisplayName() is the signed-in player's name, empty when nobody is signed in.
//  - Nothing here is shown to the player by the game; a failure only reaches the log.

#include <functional>
#include <string>

namespace qb {

enum class SignInStatus {
    Success = 0,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated,
};

// "Success", "Canceled", ...
const char* SignInStatusName(SignInStatus status);

enum class SignInInteractivity {
    NoPrompt,         // silent sign-in only
    CanPromptOnce,    // the sign-in prompt at most once
    CanPromptAlways,  // the sign-in prompt whenever needed
};

// The client configuration; the default one is what the game uses.
struct GameServicesConfig {
    bool requestEmail = false;
    bool requestServerAuthCode = false;
};

class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void SetDebugLog(bool enabled) = 0;
    virtual void Initialize(const GameServicesConfig& config) = 0;
    virtual void Activate() = 0;
    virtual void Authenticate(SignInInteractivity interactivity,
                              std::function<void(SignInStatus status)> done) = 0;
    virtual std::string PlayerDisplayName() = 0;
};

}  // namespace qb
