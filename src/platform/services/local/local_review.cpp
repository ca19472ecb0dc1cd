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
#include "platform/ui/ui_widgets.h"

namespace qb {
namespace {

constexpr Vec2 kCardSize{880, 720};
constexpr float kStarSize = 132;
constexpr float kStarSpacing = 150;

// A stronger dim than a game panel's: the prompt stands for a system dialog.
constexpr float kDimAlpha = 0.72f;

// The title's "{app}" is the app's name from the options.
constexpr UiText kTitle{"review.title", "Enjoying {app}?"};
constexpr UiText kMessage{"review.message", "Tap a star to rate it on the store."};
constexpr UiText kLater{"review.later", "Later"};
constexpr UiText kRateNow{"review.rate_now", "Rate now"};
constexpr UiText kTexts[] = {kTitle, kMessage, kLater, kRateNow};

std::string TitleFor(std::string title, const std::string& appName) {
    const std::string_view placeholder = "{app}";
    if (const size_t at = title.find(placeholder); at != std::string::npos)
        title.replace(at, placeholder.size(), appName);
    return title;
}

Text* CaptionOf(Object& button) {
    Object* caption = button.FindChild("caption");
    return caption != nullptr ? caption->GetComponent<Text>() : nullptr;
}

}  // namespace

UiTextTable LocalReview::Texts() {
    return kTexts;
}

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
    ShowTexts();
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
    const Widgets ui(*options_.palette);
    const Palette& p = ui.palette();
    // The dimmed screen takes every touch outside the card, as a system dialog does.
    ModalParts parts = ui.ModalPanel(layer, "reviewPrompt",
                                     TitleFor(std::string(kTitle.english), options_.appName), kCardSize);
    Object& prompt = parts.panel;
    prompt_ = &prompt;
    prompt.GetComponent<RoundedPanel>()->color = p.scrim.WithAlpha(kDimAlpha);
    Object& card = parts.card;
    card.SetName("reviewCard");
    parts.title.object().SetName("reviewTitle");
    title_ = &parts.title;
    Text& message = ui.Caption(card, "reviewMessage", kMessage, 44, {0, 140}, {800, 70}, p.onSurfaceSoft);
    message.bold = false;
    message_ = &message;

    const bool sprites = !options_.starFilledSprite.empty() && !options_.starEmptySprite.empty();
    for (int i = 0; i < kStarCount; ++i) {
        const float x = kStarSpacing * static_cast<float>(i - kStarCount / 2);
        Object& star = CreateUiObject(card, "reviewStar" + std::to_string(i), {x, 0}, {kStarSize, kStarSize});
        if (sprites) {
            Image& image = AddImage(star, options_.starEmptySprite, {kStarSize, kStarSize});
            image.preserveAspect = true;
            starImages_[i] = &image;
        } else {
            starDiscs_[i] = &AddRoundedPanel(star, p.muted, kStarSize / 2, 6, p.surfaceEdge);
        }
        AddButton(star, [this, i] { ChooseStars(i + 1); });
    }

    Object& later = ui.PillButton(card, "reviewLaterButton", kLater, {-200, -200}, {340, 130}, p.plate,
                                  [this] { Close(); });
    laterLabel_ = CaptionOf(later);
    Object& rateNow = ui.PillButton(card, "reviewRateNowButton", kRateNow, {200, -200}, {340, 130}, p.accent,
                                    [this] { RateNow(); });
    rateNow_ = rateNow.GetComponent<Button>();
    rateNowLabel_ = CaptionOf(rateNow);
}

// In the player's language as it is when the prompt shows.
void LocalReview::ShowTexts() {
    if (Text* title = title_.get()) {
        title->text = TitleFor(LookUp(options_.texts, kTitle), options_.appName);
        title->textKey = kTitle.key;
    }
    const std::pair<Ref<Text>*, const UiText*> fixed[] = {
        {&message_, &kMessage}, {&laterLabel_, &kLater}, {&rateNowLabel_, &kRateNow}};
    for (const auto& [label, text] : fixed) {
        if (Text* shown = label->get())
            shown->text = LookUp(options_.texts, *text);
    }
}

void LocalReview::ShowStars() {
    for (int i = 0; i < kStarCount; ++i) {
        const bool lit = i < chosenStars_;
        if (Image* image = starImages_[i].get())
            image->sprite = lit ? options_.starFilledSprite : options_.starEmptySprite;
        if (RoundedPanel* disc = starDiscs_[i].get())
            disc->color = lit ? options_.palette->accent : options_.palette->muted;
    }
    if (Button* rateNow = rateNow_.get())
        rateNow->interactable = chosenStars_ > 0;
}

}  // namespace qb
