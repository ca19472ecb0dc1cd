#pragma once
// The total of stars earned over every level. One instance per run, kept across scenes;
// every change is written to "total_star_count". Only saving a level result raises it.

#include "platform/core/instance.h"

namespace qb {

class StarCountManager : public Component {
public:
    // The run's star total; null, with one log line, when the run has none.
    static StarCountManager* instance() { return slot_.Require("The star total (StarCountManager)"); }

    int StarCount() const { return _starCount; }
    void SetStarCount(int stars);

protected:
    void OnCreate() override;

private:
    static InstanceSlot<StarCountManager> slot_;
    int _starCount = 0;
};

}  // namespace qb
