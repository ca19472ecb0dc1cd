#pragma once
// ShowNextAfterDelay: each time its element becomes visible, `NextButton` is hidden and shown
// again 1.5 s later. Hiding the element abandons a wait under way, so showing it again
// restarts the full wait.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace qb {

class ShowNextAfterDelay : public Component {
public:
    static constexpr float kDelaySeconds = 1.5f;

    explicit ShowNextAfterDelay(Ref<Object> next = {}) : NextButton(next) {}

    Ref<Object> NextButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RevealLater();
    RoutineHandle wait_;
};

}  // namespace qb
