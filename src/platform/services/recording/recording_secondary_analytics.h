#pragma once
// RecordingSecondaryAnalytics: records
//   secondaryAnalytics.Start apiKey=KEY crashReporting=true logging=true logLevel=Verbose
// and keeps the settings of the last start. It raises no events.

#include <optional>

#include "platform/services/recording/service_recorder.h"
#include "platform/services/secondary_analytics.h"

namespace qb {

class RecordingSecondaryAnalytics final : public SecondaryAnalytics {
public:
    RecordingSecondaryAnalytics(ServiceEventQueue& queue, ServiceCallLog& calls)
        : recorder_("secondaryAnalytics", queue, calls) {}

    void Start(const SecondaryAnalyticsSettings& settings) override;

    const std::optional<SecondaryAnalyticsSettings>& Started() const { return started_; }

private:
    ServiceRecorder recorder_;
    std::optional<SecondaryAnalyticsSettings> started_;
};

}  // namespace qb
