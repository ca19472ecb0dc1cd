/*
 * Starts the game services and the cloud services, each from its own single-instance component
 * that is kept across scenes. The game services are configured, activated and then asked to sign
 * the player in; the cloud services are initialized with a completion callback already in place.
 * Both outcomes go to the log and nothing else here depends on them.
 */
#include "services/game_services/game_services_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace qb {

InstanceSlot<GameServicesManager> GameServicesManager::slot_;
InstanceSlot<CloudServicesManager> CloudServicesManager::slot_;

void GameServicesManager::OnCreate() {
    // A rejected copy returns before its object is kept across scenes.
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    engine().KeepAcrossScenes(object());
}

void GameServicesManager::Start() {
    GameServices& services = Services::GetGameServices();
    services.SetDebugLog(true);
    services.Initialize(GameServicesConfig{});
    services.Activate();
    SignInToGameServices();
}

void GameServicesManager::SignInToGameServices() {
    // The callback captures nothing, so it does not need this component to be alive when the
    // answer comes.
    Services::GetGameServices().Authenticate(SignInInteractivity::CanPromptAlways, [](SignInStatus status) {
        if (status == SignInStatus::Success)
            Log::Info("Welcome " + Services::GetGameServices().PlayerDisplayName() + "\n");
        else
            Log::Info(std::string("Sign-in to the game services failed: ") + SignInStatusName(status));
    });
}

void CloudServicesManager::OnCreate() {
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    engine().KeepAcrossScenes(object());
}

void CloudServicesManager::Start() {
    CloudServices& cloud = Services::GetCloudServices();
    // Subscribed before Initialize, so a completion reported during that call is not missed.
    cloud.SubscribeInitializeComplete([] {
        Services::GetCloudServices().UnsubscribeInitializeComplete();
        // An information line: nothing is wrong when the wrapper is ready.
        Log::Info("Initialized");
    });
    cloud.Initialize(CloudSettings{false, true, true});
}

}  // namespace qb
