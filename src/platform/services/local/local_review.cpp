#include "platform/services/local/local_review.h"

#include <utility>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/local/overlay_layer.h"
#include "platform/services/service_event_queue.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rounded_panel.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"

namespace qb {
namespace {

constexpr Color kDim = Color::Hex(0x140C2E, 0.72f);
constexpr Color kCard = Color::Hex(0xFFF7EA);
constexpr Color kCardEdge = Color::Hex(0x2A1B5D);
constexpr Color kInk = Color::Hex(0x2A1B3D);
constexpr Color kInkSoft = Color::Hex(0x2A1B3D, 0.7f);
constexpr Color kGold = Color::Hex(0xFFC83A);
constexpr Color kStarOff = Color::Hex(0xD9D0E6);
constexpr Color kLater = Color::Hex(0x5A3FC0);

constexpr Vec2 kCardSize{880, 720};
constexpr float kStarSize = 132;
constexpr float kStarSpacing = 150;

Text& Caption(Object& parent, std::string name, std::string text, float size, Vec2 position, Vec2 box,
              Color color, bool bold = false) {
    Text& label = AddText(CreateUiObject(parent, std::move(name), position, box), std::move(text), size,
                          TextAlign::Center, color);
    label.bold = bold;
    return label;
}

Button& PillButton(Object& parent, std::string name, std::string caption, Vec2 position, Vec2 size,
                   Color fill, Color ink, std::function<void()> onClick) {
    Object& pill = CreateUiObject(parent, std::move(name), position, size);
    AddRoundedPanel(pill, fill, size.y / 2, 6, kCardEdge);
    Button& button = AddButton(pill, std::move(onClick));
    Caption(pill, "Label", std::move(caption), size.y * 0.42f, {0, 0}, {size.x - 32, size.y}, ink, true);
    return button;
}

}  // namespace

LocalReview::LocalReview(Engine& engine, ServiceEventQueue& queue, LocalReviewOptions options)
    : engine_(engine), queue_(queue), options_(std::move(options)) {}

LocalReview::~LocalReview() {
    queue_.Forget(this);
    if (Object* layer = layer_.get())
        engine_.Destroy(*layer);
}

void LocalReview::RequestReviewFlow(std::function<void(const ReviewRequestResult& result)> done) {
    const ReviewRequestResult result{0, ReviewInfo{++lastHandle_}};
    unusedHandles_.insert(result.info.handle);
    queue_.Post(this, [result, done = std::move(done)] {
        if (done)
            done(result);
    });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) {
    const bool issued = unusedHandles_.erase(info.handle) == 1;
    if (!issued || rated_ || IsShowing()) {
        PostDone(std::move(done));
        return;
    }
    pendingDone_ = std::move(done);
    chosenStars_ = 0;
    Prompt().SetActive(true);
    EnsureEventSystem(engine_);
    ShowStars();
}

bool LocalReview::IsShowing() const {
    const Object* prompt = prompt_.get();
    return prompt != nullptr && prompt->activeSelf();
}

void LocalReview::PostDone(std::function<void()> done) {
    queue_.Post(this, [done = std::move(done)] {
        if (done)
            done();
    });
}

void LocalReview::ChooseStars(int stars) {
    chosenStars_ = stars;
    ShowStars();
}

void LocalReview::RateNow() {
    if (chosenStars_ == 0)
        return;
    rated_ = true;
    if (options_.storePageUrl.empty())
        Log::Warning("Rating prompt: no store page in the settings, nothing to open");
    else
        Services::GetLinkOpener().Open(options_.storePageUrl);
    Close();
}

void LocalReview::Close() {
    if (Object* prompt = prompt_.get())
        prompt->SetActive(false);
    std::function<void()> done = std::move(pendingDone_);
    pendingDone_ = nullptr;
    PostDone(std::move(done));
}

Object& LocalReview::Prompt() {
    if (Object* prompt = prompt_.get())
        return *prompt;
    Object& layer = CreateOverlayLayer(engine_, "ReviewPromptLayer", kSortOrder);
    layer_ = &layer;
    BuildPrompt(layer);
    return *prompt_;
}

void LocalReview::BuildPrompt(Object& layer) {
    Object& prompt = CreateUiObject(layer, "reviewPrompt", {0, 0}, kCanvasSize);
    prompt_ = &prompt;
    // The dimmed screen takes every touch outside the card, as a system dialog does.
    AddRoundedPanel(prompt, kDim, 0);

    Object& card = CreateUiObject(prompt, "reviewCard", {0, 0}, kCardSize);
    AddRoundedPanel(card, kCard, 64, 8, kCardEdge);
    Caption(card, "reviewTitle", "Enjoying " + options_.appName + "?", 72, {0, 235}, {800, 110}, kInk, true);
    Caption(card, "reviewMessage", "Tap a star to rate it on the store.", 44, {0, 140}, {800, 70}, kInkSoft);

    const bool sprites = !options_.starFilledSprite.empty() && !options_.starEmptySprite.empty();
    for (int i = 0; i < kStarCount; ++i) {
        const float x = kStarSpacing * static_cast<float>(i - kStarCount / 2);
        Object& star = CreateUiObject(card, "reviewStar" + std::to_string(i), {x, 0}, {kStarSize, kStarSize});
        if (sprites) {
            Image& image = AddImage(star, options_.starEmptySprite, {kStarSize, kStarSize});
            image.preserveAspect = true;
            starImages_[i] = &image;
        } else {
            starDiscs_[i] = &AddRoundedPanel(star, kStarOff, kStarSize / 2, 6, kCardEdge);
        }
        AddButton(star, [this, i] { ChooseStars(i + 1); });
    }

    PillButton(card, "reviewLaterButton", "Later", {-200, -200}, {340, 130}, kLater, Color::White(),
               [this] { Close(); });
    rateNow_ = &PillButton(card, "reviewRateNowButton", "Rate now", {200, -200}, {340, 130}, kGold, kInk,
                           [this] { RateNow(); });
    prompt.SetActive(false);
}

void LocalReview::ShowStars() {
    for (int i = 0; i < kStarCount; ++i) {
        const bool lit = i < chosenStars_;
        if (Image* image = starImages_[i].get())
            image->sprite = lit ? options_.starFilledSprite : options_.starEmptySprite;
        if (RoundedPanel* disc = starDiscs_[i].get())
            disc->color = lit ? kGold : kStarOff;
    }
    if (Button* rateNow = rateNow_.get())
        rateNow->interactable = chosenStars_ > 0;
}

}  // namespace qb
