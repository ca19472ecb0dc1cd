#include "platform/services/recording/recording_services.h"

#include "platform/services/services.h"

namespace qb {

RecordingServices::RecordingServices() : RecordingServices(Services::Events()) {}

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
      cloudServices(queue, calls) {
    Services::Provide(&haptics);
    Services::Provide(&linkOpener);
    Services::Provide(&rewardedVideo);
    Services::Provide(&analytics);
    Services::Provide(&crashReporting);
    Services::Provide(&secondaryAnalytics);
    Services::Provide(&appEvents);
    Services::Provide(&review);
    Services::Provide(&notifications);
    Services::Provide(&gameServices);
    Services::Provide(&cloudServices);
}

// The recorders' own destructors drop their undelivered events.
RecordingServices::~RecordingServices() {
    Services::ProvideNone();
}

}  // namespace qb
