#include "platform/services/services.h"

#include "platform/core/log.h"

namespace qb {

ServiceEventQueue& Services::Events() {
    if (Engine* engine = Engine::Current())
        return EventsOf(*engine);
    // A service made with no engine at all: its messages have nowhere to go.
    Log::Error("Service messages posted with no engine running: they are never delivered");
    static ServiceEventQueue undelivered;
    return undelivered;
}

}  // namespace qb
