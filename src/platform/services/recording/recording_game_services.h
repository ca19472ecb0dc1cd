#pragma once
// RecordingGameServices: a scriptable game-services sign-in.
//
// Records:  gameServices.SetDebugLog enabled=true
//           gameServices.Initialize requestEmail=false requestServerAuthCode=false
//           gameServices.Activate
//           gameServices.Authenticate CanPromptAlways
//           gameServices.PlayerDisplayName -> NAME
// Script:   SetSignInStatus() (default Success), SetPlayerName() (default "Player").
// Authenticate() posts its completion; on delivery the player is signed in exactly when the
// status is Success, and PlayerDisplayName() gives the scripted name only then.

#include <string>
#include <utility>

#include "platform/services/game_services.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingGameServices final : public GameServices {
public:
    RecordingGameServices(ServiceEventQueue& queue, ServiceCallLog& calls);

    void SetDebugLog(bool enabled) override;
    void Initialize(const GameServicesConfig& config) override;
    void Activate() override;
    void Authenticate(SignInInteractivity interactivity,
                      std::function<void(SignInStatus status)> done) override;
    std::string PlayerDisplayName() override;

    void SetSignInStatus(SignInStatus status) { status_ = status; }
    void SetPlayerName(std::string name) { playerName_ = std::move(name); }
    bool SignedIn() const { return signedIn_; }

private:
    ServiceRecorder recorder_;
    SignInStatus status_ = SignInStatus::Success;
    std::string playerName_ = "Player";
    bool signedIn_ = false;
};

}  // namespace qb
