#include "platform/services/local/local_rewarded_video.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/local/overlay_layer.h"
#include "platform/services/service_event_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_widgets.h"

namespace qb {
namespace {

// The "video" itself: its own dark stage and bright shapes, the same in every palette.
constexpr Color kBackdrop = Color::Hex(0x0B0820);
constexpr Color kScreen = Color::Hex(0x33237E);
constexpr Color kScreenEdge = Color::Hex(0x6A55E0);
constexpr Color kShapeColors[4] = {Color::Hex(0xFF6F91), Color::Hex(0x5BBDF2), Color::Hex(0xA5DC68),
                                   Color::Hex(0xFFE04A)};
// On the dark stage: faint tracks and pills, softened text.
constexpr float kFaint = 0.15f;
constexpr float kSoft = 0.72f;

constexpr Vec2 kScreenSize{960, 1240};
constexpr Vec2 kTrackSize{880, 28};
constexpr float kTrackY = -660;

constexpr UiText kTitle{"rewarded_video.title", "Rewarded video"};
constexpr UiText kHint{"rewarded_video.hint", "A short video from our sponsor"};
constexpr UiText kSkip{"rewarded_video.skip", "Skip"};
constexpr UiText kClose{"rewarded_video.close", "Close"};
constexpr UiText kLearnMore{"rewarded_video.learn_more", "Learn more"};
constexpr UiText kWatching{"rewarded_video.watching", "Watch to the end to earn your reward"};
constexpr UiText kEarned{"rewarded_video.earned", "Reward earned!"};
constexpr UiText kTexts[] = {kTitle, kHint, kSkip, kClose, kLearnMore, kWatching, kEarned};

}  // namespace

// Puts a table text on a label in the player's language, key and all (the label changes
// between two of them).
void LocalRewardedVideo::Say(Text& label, const UiText& text) const {
    label.text = LookUp(options_.texts, text);
    label.textKey = text.key;
}

UiTextTable LocalRewardedVideo::Texts() {
    return kTexts;
}

LocalRewardedVideo::LocalRewardedVideo(Engine& engine, ServiceEventQueue& queue,
                                       LocalRewardedVideoOptions options)
    : engine_(engine), queue_(queue), options_(options) {}

LocalRewardedVideo::~LocalRewardedVideo() {
    queue_.Forget(this);
    // The layer reads as gone when the engine went first.
    if (Object* layer = layer_.get())
        engine_.Destroy(*layer);
}

void LocalRewardedVideo::Initialize(std::string_view /*appKey*/, AdUnit /*unit*/) {
    if (initialized_)
        return;
    initialized_ = true;
    Overlay();  // the layer ticks from now on: the first video starts loading
    StartLoading();
}

void LocalRewardedVideo::SetHandlers(RewardedVideoHandlers handlers) {
    handlers_ = std::move(handlers);
}

void LocalRewardedVideo::ValidateIntegration() {
    Log::Info(initialized_ ? "Rewarded video: local desktop service, initialized"
                           : "Rewarded video: local desktop service, not initialized yet");
}

bool LocalRewardedVideo::IsRewardedVideoAvailable() {
    return available_;
}

void LocalRewardedVideo::ShowRewardedVideo(std::string_view placement) {
    if (!available_) {
        Post([](const RewardedVideoHandlers& h) {
            if (h.onShowFailed)
                h.onShowFailed({kNoAdsToShow, "No ads to show"});
        });
        return;
    }
    available_ = false;
    phase_ = Phase::Playing;
    played_ = 0;
    placement_ = std::string(placement);
    Overlay().SetActive(true);
    EnsureEventSystem(engine_);
    // The language may have changed since the last video.
    const std::pair<Ref<Text>*, const UiText*> fixed[] = {
        {&title_, &kTitle}, {&hint_, &kHint}, {&learnMoreLabel_, &kLearnMore}};
    for (const auto& [label, text] : fixed) {
        if (Text* shown = label->get())
            Say(*shown, *text);
    }
    ShowPhase();

    Post([](const RewardedVideoHandlers& h) {
        if (h.onOpened)
            h.onOpened();
    });
    Post([](const RewardedVideoHandlers& h) {
        if (h.onAvailabilityChanged)
            h.onAvailabilityChanged(false);
    });
    Post([](const RewardedVideoHandlers& h) {
        if (h.onStarted)
            h.onStarted();
    });
}

void LocalRewardedVideo::OnApplicationPause(bool paused) {
    paused_ = paused;
}

float LocalRewardedVideo::SecondsLeft() const {
    if (phase_ != Phase::Playing)
        return 0;
    return std::max(0.0f, options_.videoSeconds - played_);
}

void LocalRewardedVideo::Post(std::function<void(const RewardedVideoHandlers&)> deliver) {
    queue_.Post(this, [this, deliver = std::move(deliver)] {
        // A copy: a handler may register new handlers while it runs.
        const RewardedVideoHandlers handlers = handlers_;
        deliver(handlers);
    });
}

void LocalRewardedVideo::StartLoading() {
    loadLeft_ = options_.loadSeconds;
}

void LocalRewardedVideo::Frame(float seconds) {
    if (paused_)
        return;
    if (loadLeft_ >= 0) {
        loadLeft_ -= seconds;
        if (loadLeft_ < 0) {
            available_ = true;
            Post([](const RewardedVideoHandlers& h) {
                if (h.onAvailabilityChanged)
                    h.onAvailabilityChanged(true);
            });
        }
    }
    if (phase_ == Phase::Idle)
        return;
    // A scene loaded while the video plays brings its own event system, or none.
    EnsureEventSystem(engine_);
    played_ += seconds;
    if (phase_ == Phase::Playing && played_ >= options_.videoSeconds) {
        phase_ = Phase::Finished;
        Post([](const RewardedVideoHandlers& h) {
            if (h.onEnded)
                h.onEnded();
        });
        Post([placement = placement_](const RewardedVideoHandlers& h) {
            if (h.onRewarded)
                h.onRewarded(placement);
        });
    }
    ShowPhase();
}

void LocalRewardedVideo::Close() {
    if (phase_ == Phase::Idle)
        return;
    phase_ = Phase::Idle;
    if (Object* overlay = overlay_.get())
        overlay->SetActive(false);
    Post([](const RewardedVideoHandlers& h) {
        if (h.onClosed)
            h.onClosed();
    });
    StartLoading();
}

void LocalRewardedVideo::LearnMore() {
    if (phase_ == Phase::Idle)
        return;
    Post([placement = placement_](const RewardedVideoHandlers& h) {
        if (h.onClicked)
            h.onClicked(placement);
    });
}

Object& LocalRewardedVideo::Overlay() {
    if (Object* overlay = overlay_.get())
        return *overlay;
    Object& layer = CreateOverlayLayer(engine_, "RewardedVideoLayer", kSortOrder);
    layer.GetComponent<OverlayTicker>()->onFrame = [this](float seconds) { Frame(seconds); };
    layer_ = &layer;
    BuildOverlay(layer);
    overlay_->SetActive(false);
    return *overlay_;
}

void LocalRewardedVideo::BuildOverlay(Object& layer) {
    const Widgets ui(*options_.palette);
    const Palette& p = ui.palette();
    const Color soft = p.onPlate.WithAlpha(kSoft);
    const Color faint = p.onPlate.WithAlpha(kFaint);
    Object& overlay = CreateUiObject(layer, "rewardedVideoOverlay", {0, 0}, kCanvasSize);
    overlay_ = &overlay;
    // The backdrop takes every touch, so nothing of the game below reacts while it plays.
    AddRoundedPanel(overlay, kBackdrop, 0);

    // The "video": a screen with bright shapes drifting about.
    Object& screen =
        ui.Plate(overlay, "rewardedVideoScreen", {0, 70}, kScreenSize, kScreen, 56, 6, kScreenEdge).object();
    for (int i = 0; i < 4; ++i) {
        const float size = 150.0f + 40.0f * static_cast<float>(i % 2);
        shapes_[i] = &ui.Plate(screen, "rewardedVideoShape" + std::to_string(i), {0, 0}, {size, size},
                               kShapeColors[i], size / 2)
                          .object();
    }
    title_ = &ui.Caption(screen, "rewardedVideoTitle", kTitle, 76, {0, 470}, {860, 100}, p.onPlate);
    Text& hint = ui.Caption(screen, "rewardedVideoHint", kHint, 44, {0, -500}, {860, 70}, soft);
    hint.bold = false;
    hint_ = &hint;

    // Top bar: seconds left on the left, skip / close on the right.
    Object& disc =
        ui.Plate(overlay, "rewardedVideoCountdownDisc", {-420, 850}, {128, 128}, faint, 64, 5, p.accent)
            .object();
    countdownDisc_ = &disc;
    countdown_ = &ui.Caption(disc, "rewardedVideoCountdown", "", 64, {0, 0}, {120, 120}, p.onPlate);
    Object& close = ui.PillButton(overlay, "rewardedVideoCloseButton", kSkip, {350, 850}, {340, 110}, faint,
                                  [this] { Close(); });
    closeLabel_ = close.FindChild("caption")->GetComponent<Text>();
    closePill_ = close.GetComponent<RoundedPanel>();

    // Under the screen: the progress bar, the status line and "Learn more".
    Object& track =
        ui.Plate(overlay, "rewardedVideoTrack", {0, kTrackY}, kTrackSize, faint, kTrackSize.y / 2).object();
    progressFill_ =
        &ui.Plate(track, "rewardedVideoProgress", {0, 0}, kTrackSize, p.accent, kTrackSize.y / 2).object();
    status_ = &ui.Caption(overlay, "rewardedVideoStatus", "", 48, {0, -740}, {1000, 80}, soft);
    Object& learnMore = ui.PillButton(overlay, "rewardedVideoLearnMoreButton", kLearnMore, {0, -860},
                                      {520, 120}, p.accent, [this] { LearnMore(); });
    learnMoreLabel_ = learnMore.FindChild("caption")->GetComponent<Text>();
}

void LocalRewardedVideo::ShowPhase() {
    const bool playing = phase_ == Phase::Playing;
    const float progress = std::clamp(played_ / std::max(options_.videoSeconds, 0.001f), 0.0f, 1.0f);
    if (Object* fill = progressFill_.get()) {
        // Grows from the left edge of the track.
        const float width = std::max(kTrackSize.y, kTrackSize.x * (playing ? progress : 1.0f));
        fill->size = {width, kTrackSize.y};
        fill->localPosition = {(width - kTrackSize.x) / 2, 0};
    }
    if (Text* countdown = countdown_.get())
        countdown->text = std::to_string(static_cast<int>(std::ceil(SecondsLeft())));
    if (Object* disc = countdownDisc_.get())
        disc->SetActive(playing);
    const Palette& p = *options_.palette;
    if (Text* status = status_.get()) {
        Say(*status, playing ? kWatching : kEarned);
        status->color = playing ? p.onPlate.WithAlpha(kSoft) : p.accent;
        status->fontSize = playing ? 48 : 64;
        status->bold = !playing;
    }
    // Once the reward is earned, closing is the way on: the button stands out.
    if (Text* label = closeLabel_.get()) {
        Say(*label, playing ? kSkip : kClose);
        label->color = playing ? p.onPlate : p.onAccent;
    }
    if (RoundedPanel* pill = closePill_.get())
        pill->color = playing ? p.onPlate.WithAlpha(kFaint) : p.accent;
    Animate();
}

void LocalRewardedVideo::Animate() {
    // Each shape drifts on its own slow figure of eight inside the screen.
    for (int i = 0; i < 4; ++i) {
        Object* shape = shapes_[i].get();
        if (shape == nullptr)
            continue;
        const float phase = 1.7f * static_cast<float>(i);
        const float t = played_;
        shape->localPosition = {300 * std::sin(0.9f * t + phase), 300 * std::sin(1.3f * t + 2 * phase)};
        const float pulse = 1 + 0.12f * std::sin(3 * t + phase);
        shape->localScale = {pulse, pulse, 1};
    }
}

}  // namespace qb
