/*
 * Turns each start of the secondary analytics service into one line of the shared call log, with
 * the log level written by name, and keeps a copy of the settings beside it.
 */
#include "platform/services/recording/recording_secondary_analytics.h"

namespace qb {
namespace {

const char* LogLevelName(SecondaryAnalyticsSettings::LogLevel level) {
    switch (level) {
        case SecondaryAnalyticsSettings::LogLevel::Verbose:
            return "Verbose";
        case SecondaryAnalyticsSettings::LogLevel::Debug:
            return "Debug";
        case SecondaryAnalyticsSettings::LogLevel::Info:
            return "Info";
        case SecondaryAnalyticsSettings::LogLevel::Warning:
            return "Warning";
        case SecondaryAnalyticsSettings::LogLevel::Error:
            return "Error";
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace

void RecordingSecondaryAnalytics::Start(const SecondaryAnalyticsSettings& settings) {
    recorder_.Record(
        "Start", {Arg("apiKey", settings.apiKey), FlagArg("crashReporting", settings.crashReporting),
                  FlagArg("logging", settings.logging), Arg("logLevel", LogLevelName(settings.logLevel))});
    // A second start replaces this copy, while the log keeps both calls.
    started_ = settings;
}

}  // namespace qb
