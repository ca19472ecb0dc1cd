#pragma once
// RecordingCrashReporting: a scriptable crash-reporting start-up.
//
// Records:  crashReporting.CheckAndFixDependencies
//           crashReporting.CreateDefaultApp
// Script:   SetDependencyStatus() (default Available): the status every check completes with.
// The completion is posted to the queue at the call and runs on the next Drain().

#include <utility>

#include "platform/services/crash_reporting.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingCrashReporting final : public CrashReporting {
public:
    RecordingCrashReporting(ServiceEventQueue& queue, ServiceCallLog& calls)
        : recorder_("crashReporting", queue, calls) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus status)> done) override {
        recorder_.Record("CheckAndFixDependencies");
        recorder_.Post([status = status_, done = std::move(done)] {
            if (done) {
                done(status);
            }
        });
    }
    void CreateDefaultApp() override { recorder_.Record("CreateDefaultApp"); }

    void SetDependencyStatus(DependencyStatus status) { status_ = status; }

private:
    ServiceRecorder recorder_;
    DependencyStatus status_ = DependencyStatus::Available;
};

}  // namespace qb
