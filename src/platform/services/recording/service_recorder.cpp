/*
 * Links one service name to a call log and an event queue that it does not own; both are held by
 * reference and must outlive it.
 */
#include "platform/services/recording/service_recorder.h"

#include <utility>

namespace qb {

ServiceRecorder::ServiceRecorder(std::string_view service, ServiceEventQueue& queue, ServiceCallLog& calls)
    : service_(service), queue_(queue), calls_(calls) {}

ServiceRecorder::~ServiceRecorder() {
    queue_.Forget(this);
}

void ServiceRecorder::Record(std::string_view operation, std::vector<std::string> arguments,
                             std::string answer) {
    calls_.Add({service_, std::string(operation), std::move(arguments), std::move(answer)});
}

void ServiceRecorder::Post(ServiceEventQueue::Message message) {
    // The sender is this recorder's address, the same key the destructor passes to Forget().
    queue_.Post(this, std::move(message));
}

}  // namespace qb
