#pragma once
// SecondaryAnalytics: the second analytics service, started once for its crash reports.
//
// The game sends it no events; it only starts it with the settings below.
//
// Contract: Start() is called once, on the main thread, and returns at once; it raises no
// events. The API key comes from the settings file, never from the code, and is never logged.

#include <string>

namespace qb {

struct SecondaryAnalyticsSettings {
    enum class LogLevel { Verbose, Debug, Info, Warning, Error };

    std::string apiKey;
    bool crashReporting = true;
    bool logging = true;
    LogLevel logLevel = LogLevel::Verbose;
};

class SecondaryAnalytics {
public:
    virtual ~SecondaryAnalytics() = default;

    virtual void Start(const SecondaryAnalyticsSettings& settings) = 0;
};

}  // namespace qb
