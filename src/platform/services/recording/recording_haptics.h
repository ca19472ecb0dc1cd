#pragma once
// RecordingHaptics: records every pulse as "haptics.Pop", "haptics.Peek", "haptics.Vibrate"
// and "haptics.Initialize". It raises no events.

#include "platform/services/haptics.h"
#include "platform/services/recording/service_recorder.h"

namespace qb {

class RecordingHaptics final : public Haptics {
public:
    RecordingHaptics(ServiceEventQueue& queue, ServiceCallLog& calls) : recorder_("haptics", queue, calls) {}

    void Initialize() override { recorder_.Record("Initialize"); }
    void Pop() override { recorder_.Record("Pop"); }
    void Peek() override { recorder_.Record("Peek"); }
    void Vibrate() override { recorder_.Record("Vibrate"); }

private:
    ServiceRecorder recorder_;
};

}  // namespace qb
