#pragma once
// LocalReview: the desktop's in-app review service, an in-game rating prompt on an overlay
// canvas above every scene.
//
// As on a phone, the game asks for review information first and launches the flow with it;
// whether a prompt appears is this service's decision, and the game never learns it:
//  - RequestReviewFlow() completes (next drain) with error code 0 and fresh information.
//  - LaunchReviewFlow() with information it issued and that was not used yet shows the prompt;
//    its completion is posted when the player leaves the prompt. With any other information,
//    while a prompt is already on screen, or once the player has rated in this run, it shows
//    nothing and completes at once (next drain).
//  - The prompt: the app's name, five stars, "Later" and "Rate now". "Rate now" can be pressed
//    once a star is chosen; it opens the store page through the link opener of the Services
//    locator (looked up at the tap) and closes the prompt. With no store page configured it
//    writes one log line instead. "Later" just closes it. The link is never logged.
//  - Its texts come from `options.texts` (the game's language table, looked up by the keys of
//    Texts()) each time the prompt shows; English when unset. The title's "{app}" becomes the
//    app's name (a translation without it shows as it is).
//  - The destructor drops undelivered completions and removes the overlay.
//
// Objects, named so tests and scenarios can find and tap them:
//   ReviewPromptLayer      the overlay canvas (long-lived, sortOrder kSortOrder)
//   reviewPrompt           the dimmed screen with the card; active only while shown
//   reviewTitle            "Enjoying NAME?"
//   reviewStar0 ... reviewStar4
//   reviewLaterButton, reviewRateNowButton
//
// Main thread only; it knows nothing of the game beyond the options it is given.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "platform/core/ref.h"
#include "platform/services/review.h"
#include "platform/ui/ui_palette.h"
#include "platform/ui/ui_text.h"

namespace qb {

class Button;
class Engine;
class Image;
class Object;
class RoundedPanel;
class ServiceEventQueue;
class Text;

struct LocalReviewOptions {
    std::string appName = "the app";
    std::string storePageUrl;
    // Star pictures; without them the stars are drawn as plain discs.
    std::string starFilledSprite;
    std::string starEmptySprite;
    const Palette* palette = &kLightPalette;
    TextLookup texts;  // what the player reads; English when unset
};

class LocalReview final : public Review {
public:
    static constexpr int kSortOrder = 1001;
    static constexpr int kStarCount = 5;

    LocalReview(Engine& engine, ServiceEventQueue& queue, LocalReviewOptions options);
    // The prompt's texts by key, in English: what `texts` is asked for.
    static UiTextTable Texts();
    ~LocalReview() override;
    LocalReview(const LocalReview&) = delete;
    LocalReview& operator=(const LocalReview&) = delete;

    void RequestReviewFlow(std::function<void(const ReviewRequestResult& result)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void()> done) override;

    // For tests.
    bool IsShowing() const;
    int ChosenStars() const { return chosenStars_; }

private:
    void ChooseStars(int stars);
    void RateNow();
    void Close();
    Object& Prompt();
    void BuildPrompt(Object& layer);
    void ShowStars();
    void ShowTexts();
    void PostDone(std::function<void()> done);

    Engine& engine_;
    ServiceEventQueue& queue_;
    LocalReviewOptions options_;

    int64_t lastHandle_ = 0;
    std::set<int64_t> unusedHandles_;
    bool rated_ = false;
    int chosenStars_ = 0;
    std::function<void()> pendingDone_;

    Ref<Object> layer_;
    Ref<Object> prompt_;
    Ref<Button> rateNow_;
    Ref<Text> title_;
    Ref<Text> message_;
    Ref<Text> laterLabel_;
    Ref<Text> rateNowLabel_;
    Ref<Image> starImages_[kStarCount];
    Ref<RoundedPanel> starDiscs_[kStarCount];
};

}  // namespace qb
