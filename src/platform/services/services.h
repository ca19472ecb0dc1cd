#pragma once
// Services: where the game finds the outside services and the engine's other shared objects
// (the service locator of Game Programming Patterns).
//
// Everything shared lives in one place, the engine: the app provides one implementation of
// each service to the engine at start-up (the desktop ones, the recorders in tests and
// scenarios) and the game asks for it by type. Services::Get<T>() is the current engine's T
// (Engine::Current(), the one engine a game run has); engine.Get<T>() is the same lookup on
// a given engine. The game never names a concrete class.
//
// A service that was never provided, or was withdrawn, reads as its null object, which does
// nothing (null_services.h): the game needs no null checks and a missing service is harmless.
// Each service type names its null object once, in NullService<T>; Get<T>() is the only
// accessor, and GetAnalytics() and its siblings are short names for it.
//
// Contract:
//  - Main thread only. Providing does not take ownership: whoever provides keeps the service
//    alive until it withdraws it. ScopedService (below) does both for a scope; RecordingServices
//    does it for its recorders.
//  - The references are valid until the next Provide of that service; the game asks each time
//    it needs one rather than keeping the reference.
//  - EventsOf(engine) is the engine's one ServiceEventQueue. The frame loop drains it once per
//    frame, between frame steps; services post to it. Events() is the current engine's.
//
// The single instances of the game (CoinManager, LevelsManager, ...) are found the same way,
// per engine: see platform/core/instance.h.

#include "platform/core/engine.h"
#include "platform/services/null_services.h"
#include "platform/services/service_event_queue.h"

namespace qb {

class Services {
public:
    // T as provided to the engine, else T's null object.
    template <class T>
    static T& Get(const Engine* engine) {
        if (engine != nullptr) {
            if (T* provided = engine->Get<T>())
                return *provided;
        }
        static typename NullService<T>::type none;
        return none;
    }
    template <class T>
    static T& Get() {
        return Get<T>(Engine::Current());
    }

    static Haptics& GetHaptics() { return Get<Haptics>(); }
    static LinkOpener& GetLinkOpener() { return Get<LinkOpener>(); }
    static RewardedVideo& GetRewardedVideo() { return Get<RewardedVideo>(); }
    static Analytics& GetAnalytics() { return Get<Analytics>(); }
    static CrashReporting& GetCrashReporting() { return Get<CrashReporting>(); }
    static SecondaryAnalytics& GetSecondaryAnalytics() { return Get<SecondaryAnalytics>(); }
    static AppEvents& GetAppEvents() { return Get<AppEvents>(); }
    static Review& GetReview() { return Get<Review>(); }
    static Notifications& GetNotifications() { return Get<Notifications>(); }
    static GameServices& GetGameServices() { return Get<GameServices>(); }
    static CloudServices& GetCloudServices() { return Get<CloudServices>(); }

    // The engine's queue of service messages: the one its owner provided (a world provides
    // one that outlives every service it makes), else one the engine keeps itself.
    static ServiceEventQueue& EventsOf(Engine& engine) {
        if (ServiceEventQueue* provided = engine.Get<ServiceEventQueue>())
            return *provided;
        return engine.Shared<ServiceEventQueue>();
    }
    // The current engine's; there must be one.
    static ServiceEventQueue& Events();
};

// Provides `service` as the engine's T for as long as this object lives, then puts back what
// was there before (the null object, usually). Safe when the engine goes first.
//
//   LocalRewardedVideo video(world.engine(), Services::EventsOf(world.engine()));
//   ScopedService<RewardedVideo> use(world.engine(), &video);   // the game now sees `video`
template <class T>
class ScopedService {
public:
    ScopedService(Engine& engine, T* service) : engine_(&engine), previous_(engine.Get<T>()) {
        engine.Provide<T>(service);
    }
    ~ScopedService() {
        if (Engine* engine = engine_.get())
            engine->Provide<T>(previous_);
    }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    Ref<Engine> engine_;
    T* previous_;
};

}  // namespace qb
