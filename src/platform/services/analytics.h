#pragma once
// Analytics: the analytics service's front (named events, screen views, the login event).
//
// An event is a name and zero or more parameters, sent in the order given. A parameter value
// is a 64-bit integer or a double. The three LogEvent forms are the service's own: the
// one-value form carries exactly one 32-bit integer and is kept apart because the service
// treats it as its own call.
//
// Contract: every call is fire-and-forget on the main thread; logging never fails visibly and
// never raises events. Names reach the service verbatim (no trimming or renaming).
// LoginEventName() returns the service's own name for its predefined login event; the game logs
// it with LogEvent(name).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct AnalyticsParameter {
    enum class Type { Integer, Double };

    std::string name;
    Type type = Type::Integer;
    int64_t integer = 0;
    double real = 0.0;

    static AnalyticsParameter Integer(std::string_view name, int64_t value) {
        return {std::string(name), Type::Integer, value, 0.0};
    }
    static AnalyticsParameter Double(std::string_view name, double value) {
        return {std::string(name), Type::Double, 0, value};
    }

    // The value as text: decimal digits for an integer, the shortest exact form for a double
    // (a value that came from a single-precision number prints as that number: 12.3, not
    // 12.300000190734863).
    std::string ValueText() const;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, int32_t value) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) = 0;
    virtual std::string LoginEventName() = 0;
};

}  // namespace qb
