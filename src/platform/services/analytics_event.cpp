/*
 * Joins the event's name and its parameters into one line; with no parameters, "event NAME" has no
 * trailing blank.
 */
#include "platform/services/analytics_event.h"

namespace qb {

std::string EventLine(const AnalyticsEvent& event) {
    std::string line = "event " + event.name;
    for (const AnalyticsParameter& parameter : event.parameters) {
        line += ' ';
        line += parameter.name;
        line += '=';
        line += parameter.ValueText();
    }
    return line;
}

}  // namespace qb
