/*
 * Turns analytics calls into log entries and keeps the events for later rendering as text. The
 * three LogEvent() forms differ only in the AnalyticsEvent they build; all pass through Keep(),
 * which logs the call and appends to events_. next_ is the index of the first event that
 * TakeNewEventLines() has not yet returned, and it never exceeds the size of events_.
 */
#include "platform/services/recording/recording_analytics.h"

#include <utility>

namespace qb {

RecordingAnalytics::RecordingAnalytics(ServiceEventQueue& queue, ServiceCallLog& calls)
    : recorder_("analytics", queue, calls) {}

void RecordingAnalytics::LogEvent(std::string_view name) {
    Keep({std::string(name), {}, AnalyticsEvent::Form::NameOnly});
}

void RecordingAnalytics::LogEvent(std::string_view name, std::string_view parameterName, int32_t value) {
    Keep({std::string(name),
          {AnalyticsParameter::Integer(parameterName, value)},
          AnalyticsEvent::Form::OneInt32});
}

void RecordingAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Keep({std::string(name), parameters, AnalyticsEvent::Form::Parameters});
}

void RecordingAnalytics::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
    recorder_.Record("SetCurrentScreen", {Arg(screenName), Arg(screenClass)});
}

std::string RecordingAnalytics::LoginEventName() {
    recorder_.Record("LoginEventName", {}, loginEventName_);
    return loginEventName_;
}

// Reads without moving next_, so calling it does not affect what TakeNewEventLines() returns.
std::vector<std::string> RecordingAnalytics::EventLines() const {
    std::vector<std::string> lines;
    lines.reserve(events_.size());
    for (const AnalyticsEvent& event : events_) {
        lines.push_back(EventLine(event));
    }
    return lines;
}

std::vector<std::string> RecordingAnalytics::TakeNewEventLines() {
    std::vector<std::string> lines;
    // With five events and next_ at 3, this gives the lines of indexes 3 and 4 and then sets next_
    // to 5, so an immediate second call returns an empty list.
    for (size_t index = next_; index < events_.size(); ++index) {
        lines.push_back(EventLine(events_[index]));
    }
    next_ = events_.size();
    return lines;
}

void RecordingAnalytics::ClearEvents() {
    events_.clear();
    // The index must restart with the list: left at 5, it would hide the first five events logged
    // after the clear.
    next_ = 0;
}

// The argument texts are built while the event is still whole; only the last step moves it into
// events_.
void RecordingAnalytics::Keep(AnalyticsEvent event) {
    std::vector<std::string> arguments{Arg(event.name)};
    for (const AnalyticsParameter& parameter : event.parameters) {
        arguments.push_back(Arg(parameter.name, parameter.ValueText()));
    }
    recorder_.Record("LogEvent", std::move(arguments));
    events_.push_back(std::move(event));
}

}  // namespace qb
