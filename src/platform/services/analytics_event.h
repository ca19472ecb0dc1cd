#pragma once
// AnalyticsEvent: one logged analytics event as data, and its one-line text form.
//
// The recorder keeps these, the desktop analytics stores them, and scenarios print them with
// EventLine(): "event NAME k=v k=v", parameters in the order they were logged, the name
// verbatim (it may hold blanks or colons, as "rewarded_clicked:Extra_Coins" does).

#include <string>
#include <vector>

#include "platform/services/analytics.h"

namespace qb {

struct AnalyticsEvent {
    // Which of the three LogEvent forms sent it.
    enum class Form { NameOnly, OneInt32, Parameters };

    std::string name;
    std::vector<AnalyticsParameter> parameters;
    Form form = Form::NameOnly;
};

// "event level_complete level=3 time_left=57.5 coins_left=120 stars=3"
std::string EventLine(const AnalyticsEvent& event);

}  // namespace qb
