#pragma once
// BackKey: the Escape key (Android's back button on a phone) runs `onBack`, once per
// release. Each scene says what going back means there: the home screen asks whether to
// quit, a game scene closes its open panel or goes home. While a service's overlay covers the
// game (a rewarded video, the rating prompt) the key leaves the screens under it alone.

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
