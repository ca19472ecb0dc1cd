#pragma once
// ServiceRecorder: the plumbing every recording service shares.
//
// It writes the recorder's calls into the shared ServiceCallLog under the service's name and
// posts the recorder's events to the ServiceEventQueue. When it is destroyed (with its
// recorder) it withdraws its undelivered events, so an event never reaches a dead recorder.
// Main thread, except Post(), which any thread may call.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/recording/service_call.h"
#include "platform/services/service_event_queue.h"

namespace qb {

class ServiceRecorder {
public:
    ServiceRecorder(std::string_view service, ServiceEventQueue& queue, ServiceCallLog& calls);
    ~ServiceRecorder();
    ServiceRecorder(const ServiceRecorder&) = delete;
    ServiceRecorder& operator=(const ServiceRecorder&) = delete;

    void Record(std::string_view operation, std::vector<std::string> arguments = {}, std::string answer = {});
    void Post(ServiceEventQueue::Message message);

    ServiceCallLog& Calls() const { return calls_; }

private:
    std::string service_;
    ServiceEventQueue& queue_;
    ServiceCallLog& calls_;
};

}  // namespace qb
