#pragma once
// RecordingAnalytics: keeps every logged event, in order, for tests and scenarios.
//
// Records:  analytics.LogEvent NAME k=v k=v     (any of the three forms; names quoted when
//                                                they hold blanks)
//           analytics.SetCurrentScreen SCREEN CLASS
//           analytics.LoginEventName -> login
// Keeps:    Events(): every event with its form and typed parameters, in logging order;
//           TakeNewEventLines(): the lines "event NAME k=v k=v" of the events logged since the
//           last call (the scenario command "print events"). Screen views are not events.
// Script:   SetLoginEventName() (default "login", the name the service gives its login event).

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/analytics_event.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingAnalytics final : public Analytics {
public:
    RecordingAnalytics(ServiceEventQueue& queue, ServiceCallLog& calls);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t value) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) override;
    std::string LoginEventName() override;

    void SetLoginEventName(std::string_view name) { loginEventName_ = name; }

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // Every event's EventLine(), in order.
    std::vector<std::string> EventLines() const;
    // EventLine() of each event logged since the last call, then forgets them as new.
    std::vector<std::string> TakeNewEventLines();
    void ClearEvents();

private:
    void Keep(AnalyticsEvent event);

    ServiceRecorder recorder_;
    std::vector<AnalyticsEvent> events_;
    size_t next_ = 0;
    std::string loginEventName_ = "login";
};

}  // namespace qb
