#pragma once
// RecordingAppEvents: a scriptable app-events service.
//
// Records:  appEvents.IsInitialized -> true|false
//           appEvents.Initialize
//           appEvents.ActivateApp
// Script:   SetInitialized() (false at first) for a service already started by the system;
//           SetInitializeSucceeds() (default true): whether an Initialize() leaves it
//           initialized. Initialize() posts its completion; the state changes when it is
//           delivered, just before onInitComplete runs.
// Events:   RaiseGameVisibility(shown) posts onGameVisibility(shown).

#include <utility>

#include "platform/services/app_events.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingAppEvents final : public AppEvents {
public:
    RecordingAppEvents(ServiceEventQueue& queue, ServiceCallLog& calls)
        : recorder_("appEvents", queue, calls) {}

    bool IsInitialized() override {
        recorder_.Record("IsInitialized", {}, BoolText(initialized_));
        return initialized_;
    }

    void Initialize(AppEventsHandlers handlers) override {
        recorder_.Record("Initialize");
        handlers_ = std::move(handlers);
        recorder_.Post([this, succeeds = initializeSucceeds_] {
            initialized_ = succeeds;
            const auto handler = handlers_.onInitComplete;
            if (handler) {
                handler();
            }
        });
    }

    void ActivateApp() override { recorder_.Record("ActivateApp"); }

    void SetInitialized(bool initialized) { initialized_ = initialized; }
    void SetInitializeSucceeds(bool succeeds) { initializeSucceeds_ = succeeds; }

    void RaiseGameVisibility(bool shown) {
        recorder_.Post([this, shown] {
            const auto handler = handlers_.onGameVisibility;
            if (handler) {
                handler(shown);
            }
        });
    }

private:
    ServiceRecorder recorder_;
    AppEventsHandlers handlers_;
    bool initialized_ = false;
    bool initializeSucceeds_ = true;
};

}  // namespace qb
