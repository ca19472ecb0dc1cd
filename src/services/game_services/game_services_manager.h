#pragma once
// GameServicesManager and CloudServicesManager: the player's sign-in to the game services and
// the cloud wrapper's start, once per run (the first screen makes them; later copies remove
// themselves). Nothing is shown to the player; only the log hears of either.
//
// GameServicesManager, when it starts: enables the service's debug log, initializes it with
// the default configuration, makes it the active platform, then SignInToGameServices():
// authenticate, prompting whenever needed. Success logs "Welcome NAME\n"; a failure logs one
// line ending with the status's name.
//
// CloudServicesManager, when it starts: subscribes to initialize-complete, then initializes
// (cloud save off, automatic sign-in and cloud load on). On completion it unsubscribes and
// logs "Initialized" (an information line, not a warning: nothing is wrong).

#include "platform/core/instance.h"

namespace qb {

class GameServicesManager : public Component {
public:
    static GameServicesManager* instance() { return slot_.Get(); }
    void SignInToGameServices();

protected:
    void OnCreate() override;
    void Start() override;

private:
    static InstanceSlot<GameServicesManager> slot_;
};

class CloudServicesManager : public Component {
protected:
    void OnCreate() override;
    void Start() override;

private:
    static InstanceSlot<CloudServicesManager> slot_;
};

}  // namespace qb
