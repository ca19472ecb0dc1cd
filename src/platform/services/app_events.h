#pragma once
// AppEvents: the social network's app-events service (reports that the app was activated).
//
// Contract:
//  - IsInitialized() answers at once.
//  - Initialize() returns at once; onInitComplete runs later, once, as a main-thread message
//    through the ServiceEventQueue. It says only that the attempt ended: the handler asks
//    IsInitialized() whether it worked.
//  - onGameVisibility(shown) may run any time after Initialize(), also as a main-thread
//    message: false while the service covers the game (the game pauses its clock), true when
//    the game is shown again.
//  - ActivateApp() reports one activation; call it only once initialized.

#include <functional>

namespace qb {

struct AppEventsHandlers {
    std::function<void()> onInitComplete;
    std::function<void(bool shown)> onGameVisibility;
};

class AppEvents {
public:
    virtual ~AppEvents() = default;

    virtual bool IsInitialized() = 0;
    virtual void Initialize(AppEventsHandlers handlers) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace qb
