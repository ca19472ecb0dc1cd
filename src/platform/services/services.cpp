#include "platform/services/services.h"

#include "platform/services/null_services.h"

namespace qb {
namespace {

// The provided services; nullptr means "use the null object".
struct Provided {
    Haptics* haptics = nullptr;
    LinkOpener* linkOpener = nullptr;
    RewardedVideo* rewardedVideo = nullptr;
    Analytics* analytics = nullptr;
    CrashReporting* crashReporting = nullptr;
    SecondaryAnalytics* secondaryAnalytics = nullptr;
    AppEvents* appEvents = nullptr;
    Review* review = nullptr;
    Notifications* notifications = nullptr;
    GameServices* gameServices = nullptr;
    CloudServices* cloudServices = nullptr;
};

Provided& Current() {
    static Provided provided;
    return provided;
}

}  // namespace

Haptics& Services::GetHaptics() {
    static NullHaptics none;
    return Current().haptics ? *Current().haptics : none;
}

LinkOpener& Services::GetLinkOpener() {
    static NullLinkOpener none;
    return Current().linkOpener ? *Current().linkOpener : none;
}

RewardedVideo& Services::GetRewardedVideo() {
    static NullRewardedVideo none;
    return Current().rewardedVideo ? *Current().rewardedVideo : none;
}

Analytics& Services::GetAnalytics() {
    static NullAnalytics none;
    return Current().analytics ? *Current().analytics : none;
}

CrashReporting& Services::GetCrashReporting() {
    static NullCrashReporting none;
    return Current().crashReporting ? *Current().crashReporting : none;
}

SecondaryAnalytics& Services::GetSecondaryAnalytics() {
    static NullSecondaryAnalytics none;
    return Current().secondaryAnalytics ? *Current().secondaryAnalytics : none;
}

AppEvents& Services::GetAppEvents() {
    static NullAppEvents none;
    return Current().appEvents ? *Current().appEvents : none;
}

Review& Services::GetReview() {
    static NullReview none;
    return Current().review ? *Current().review : none;
}

Notifications& Services::GetNotifications() {
    static NullNotifications none;
    return Current().notifications ? *Current().notifications : none;
}

GameServices& Services::GetGameServices() {
    static NullGameServices none;
    return Current().gameServices ? *Current().gameServices : none;
}

CloudServices& Services::GetCloudServices() {
    static NullCloudServices none;
    return Current().cloudServices ? *Current().cloudServices : none;
}

ServiceEventQueue& Services::Events() {
    static ServiceEventQueue queue;
    return queue;
}

void Services::Provide(Haptics* service) {
    Current().haptics = service;
}
void Services::Provide(LinkOpener* service) {
    Current().linkOpener = service;
}
void Services::Provide(RewardedVideo* service) {
    Current().rewardedVideo = service;
}
void Services::Provide(Analytics* service) {
    Current().analytics = service;
}
void Services::Provide(CrashReporting* service) {
    Current().crashReporting = service;
}
void Services::Provide(SecondaryAnalytics* service) {
    Current().secondaryAnalytics = service;
}
void Services::Provide(AppEvents* service) {
    Current().appEvents = service;
}
void Services::Provide(Review* service) {
    Current().review = service;
}
void Services::Provide(Notifications* service) {
    Current().notifications = service;
}
void Services::Provide(GameServices* service) {
    Current().gameServices = service;
}
void Services::Provide(CloudServices* service) {
    Current().cloudServices = service;
}

void Services::ProvideNone() {
    Current() = Provided{};
}

}  // namespace qb
