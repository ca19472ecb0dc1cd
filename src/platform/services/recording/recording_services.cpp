/*
 * Builds the recorders on one queue and one call log and, when given an engine, swaps them in for
 * the services it had, to be swapped back on destruction. The engine constructor delegates to the
 * queue constructor, so every recorder exists before the first is provided.
 */
#include "platform/services/recording/recording_services.h"

#include "platform/services/services.h"

namespace qb {

RecordingServices::RecordingServices(ServiceEventQueue& queue)
    : haptics(queue, calls),
      linkOpener(queue, calls),
      rewardedVideo(queue, calls),
      analytics(queue, calls),
      crashReporting(queue, calls),
      secondaryAnalytics(queue, calls),
      appEvents(queue, calls),
      review(queue, calls),
      notifications(queue, calls),
      gameServices(queue, calls),
      cloudServices(queue, calls) {}

RecordingServices::RecordingServices(Engine& engine) : RecordingServices(Services::EventsOf(engine)) {
    const Ref<Engine> alive(&engine);
    const auto provide = [&]<class T>(T* recorder) {
        T* previous = engine.Get<T>();
        engine.Provide<T>(recorder);
        // The old service is held as a plain pointer, null if there was none, so it must still be
        // alive when it is put back.
        restore_.push_back([alive, previous] {
            if (Engine* e = alive.get())
                e->Provide<T>(previous);
        });
    };
    // The cast picks T: the game asks for Haptics, so providing under the recorder's own type
    // would leave it unfound.
    provide(static_cast<Haptics*>(&haptics));
    provide(static_cast<LinkOpener*>(&linkOpener));
    provide(static_cast<RewardedVideo*>(&rewardedVideo));
    provide(static_cast<Analytics*>(&analytics));
    provide(static_cast<CrashReporting*>(&crashReporting));
    provide(static_cast<SecondaryAnalytics*>(&secondaryAnalytics));
    provide(static_cast<AppEvents*>(&appEvents));
    provide(static_cast<Review*>(&review));
    provide(static_cast<Notifications*>(&notifications));
    provide(static_cast<GameServices*>(&gameServices));
    provide(static_cast<CloudServices*>(&cloudServices));
}

// The recorders' own destructors drop their undelivered events.
RecordingServices::~RecordingServices() {
    // Runs before the members are destroyed, so the engine lets go of the recorders while they
    // still exist.
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it)
        (*it)();
}

}  // namespace qb
