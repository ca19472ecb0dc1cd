#pragma once
// RewardedVideo: the ad mediation service's rewarded videos.
//
// The player watches a video under a placement name ("Shop_Hundred_Coins", ...); if the
// service decides the player earned it, it raises the rewarded event with that same placement
// name. The rewarded event is the only thing that grants a reward: a request grants nothing.
//
// Contract:
//  - Initialize() once, before any other call, with the app key (from the settings, never from
//    the code) and the ad unit to load.
//  - SetHandlers() registers the event handlers; it may be called before or after Initialize()
//    and replaces earlier handlers. An empty handler ignores its event.
//  - IsRewardedVideoAvailable(): true means ShowRewardedVideo() will play a video now.
//  - ShowRewardedVideo() plays a video; what follows arrives as events. Showing while nothing
//    is available raises "show failed" (or nothing): it never crashes.
//  - OnApplicationPause() forwards the app's pause and resume.
//  - ValidateIntegration() is a diagnostic whose outcome the game ignores.
//  - Events are delivered through the ServiceEventQueue: on the main thread, between frames,
//    never from inside one of the calls above.
// Typical events of one show: opened, started, ended, rewarded (if earned), closed; or show
// failed. Availability changed may come at any time.

#include <functional>
#include <string>
#include <string_view>

namespace qb {

enum class AdUnit { RewardedVideo };

struct AdError {
    int code = 0;
    std::string description;
};

struct RewardedVideoHandlers {
    std::function<void()> onOpened;
    std::function<void(const std::string& placement)> onClicked;
    std::function<void()> onClosed;
    std::function<void(bool available)> onAvailabilityChanged;
    std::function<void()> onStarted;
    std::function<void()> onEnded;
    std::function<void(const std::string& placement)> onRewarded;
    std::function<void(const AdError& error)> onShowFailed;
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Initialize(std::string_view appKey, AdUnit unit) = 0;
    virtual void SetHandlers(RewardedVideoHandlers handlers) = 0;
    virtual void ValidateIntegration() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace qb
