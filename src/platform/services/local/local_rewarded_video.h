#pragma once
// LocalRewardedVideo: the desktop's rewarded-video service. Instead of a network ad it plays a
// full-screen in-game "video" with a countdown on an overlay canvas above every scene.
//
// It behaves as a real mediation service does, so the game meets the same cases:
//  - Nothing is available before Initialize(). After it, and after every show, the next video
//    "loads" for `loadSeconds`; then it is available and "availability changed (true)" is
//    raised. A show raises "availability changed (false)" as it opens.
//  - ShowRewardedVideo() while nothing is available (not initialized, still loading, or a
//    video on screen) raises "show failed" with kNoAdsToShow, "No ads to show", and nothing
//    else.
//  - A show raises opened, availability changed (false), started; the countdown runs
//    `videoSeconds` of real time; at its end: ended, then rewarded with the placement name.
//    The player then closes it: closed.
//  - The skip button works from the first frame: closing before the end raises closed only,
//    never ended nor rewarded.
//  - "Learn more" raises clicked with the placement name (there is no advertiser to visit).
//  - OnApplicationPause(true) stops the countdown and the loading until it is resumed.
//  - Its texts come from `options.texts` (the game's language table, looked up by the keys of
//    Texts()) each time a video shows and as it changes phase; English when unset.
//  - The app key is accepted and never stored or written anywhere; a local video needs none.
//  - Every event is posted to the queue given at construction, delivered between frames to the
//    handlers registered at that moment. The destructor drops undelivered events and removes
//    the overlay.
//
// Objects, named so tests and scenarios can find and tap them:
//   RewardedVideoLayer               the overlay canvas (long-lived, sortOrder kSortOrder)
//   rewardedVideoOverlay             the full-screen video; active only while shown
//   rewardedVideoCountdown           its seconds left ("5" ... "1")
//   rewardedVideoProgress            the bar that fills as the video plays
//   rewardedVideoStatus              "Watch to the end to earn your reward" / "Reward earned!"
//   rewardedVideoCloseButton         "Skip" while it plays, "Close" after the end
//   rewardedVideoLearnMoreButton     "Learn more"
//
// Main thread only; it knows nothing of the game that uses it.

#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/services/rewarded_video.h"
#include "platform/ui/ui_palette.h"
#include "platform/ui/ui_text.h"

namespace qb {

class Engine;
class Object;
class ServiceEventQueue;
class RoundedPanel;
class Text;

struct LocalRewardedVideoOptions {
    float videoSeconds = 5;
    float loadSeconds = 1.5f;
    const Palette* palette = &kLightPalette;  // the overlay's chrome; the "video" keeps its own colours
    TextLookup texts;                         // what the player reads; English when unset
};

class LocalRewardedVideo final : public RewardedVideo {
public:
    static constexpr int kNoAdsToShow = 509;
    static constexpr int kSortOrder = 1000;

    LocalRewardedVideo(Engine& engine, ServiceEventQueue& queue, LocalRewardedVideoOptions options = {});
    // The overlay's texts by key, in English: what `texts` is asked for.
    static UiTextTable Texts();
    ~LocalRewardedVideo() override;
    LocalRewardedVideo(const LocalRewardedVideo&) = delete;
    LocalRewardedVideo& operator=(const LocalRewardedVideo&) = delete;

    void Initialize(std::string_view appKey, AdUnit unit) override;
    void SetHandlers(RewardedVideoHandlers handlers) override;
    void ValidateIntegration() override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(std::string_view placement) override;
    void OnApplicationPause(bool paused) override;

    // What the player sees, for tests.
    bool IsShowing() const { return phase_ != Phase::Idle; }
    float SecondsLeft() const;

private:
    enum class Phase { Idle, Playing, Finished };

    void Frame(float seconds);
    void Close();
    void LearnMore();
    void StartLoading();
    Object& Overlay();
    void BuildOverlay(Object& layer);
    void ShowPhase();
    void Animate();
    void Say(Text& label, const UiText& text) const;

    // Posts one event; it reaches the handlers registered when it is delivered.
    void Post(std::function<void(const RewardedVideoHandlers&)> deliver);

    Engine& engine_;
    ServiceEventQueue& queue_;
    LocalRewardedVideoOptions options_;
    RewardedVideoHandlers handlers_;

    bool initialized_ = false;
    bool available_ = false;
    bool paused_ = false;
    float loadLeft_ = -1;  // below 0: not loading
    Phase phase_ = Phase::Idle;
    float played_ = 0;
    std::string placement_;

    Ref<Object> layer_;
    Ref<Object> overlay_;
    Ref<Object> progressFill_;
    Ref<Object> countdownDisc_;
    Ref<Text> title_;
    Ref<Text> hint_;
    Ref<Text> learnMoreLabel_;
    Ref<Text> countdown_;
    Ref<Text> status_;
    Ref<Text> closeLabel_;
    Ref<RoundedPanel> closePill_;
    Ref<Object> shapes_[4];
};

}  // namespace qb
