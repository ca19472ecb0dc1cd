#pragma once
// BackKey: the Escape key (Android's back button on a phone) runs `onBack`, once per
// release. Each scene says what going back means there: the home screen asks whether to
// quit, a game scene closes its open panel or goes home.

#include <functional>

#include "platform/core/component.h"

namespace qb {

class BackKey : public Component {
public:
    explicit BackKey(std::function<void()> back = {}) : onBack(std::move(back)) {}
    std::function<void()> onBack;

protected:
    void Update() override;
};

}  // namespace qb
