// The desktop rating prompt: which launches show it, the stars, "Rate now" and "Later", and
// how the completions arrive.
#include "platform/services/local/local_review.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

// Drives the desktop prompt directly, without the game's manager. A request hands out information,
// a launch with it puts up the prompt, and the completion comes when the player closes it, or in
// the next frame if nothing was shown. The helpers do each half and step the frame it needs, and
// the running count of completions tells the two cases apart.
constexpr const char* kStore = "https://store.example/quibblox";

class LocalReviewTest : public ServicesTest {
protected:
    // The store page is a parameter so that a derived fixture can change it; with its default this
    // is also the constructor the plain tests use.
    explicit LocalReviewTest(std::string store = kStore)
        : review(world.engine(), Services::Events(), {"Quibblox", std::move(store), "", ""}) {}

    // A request answered, as the game makes it.
    ReviewInfo Request() {
        // The callback writes into a local variable, so the answer has to arrive in the one frame
        // stepped here, before the function returns.
        std::optional<ReviewRequestResult> answer;
        review.RequestReviewFlow([&answer](const ReviewRequestResult& result) { answer = result; });
        EXPECT_FALSE(answer.has_value());  // never inside the call
        world.StepFrames(1);
        EXPECT_TRUE(answer.has_value());
        // With no answer the code reads -1, which fails the check without touching an empty
        // optional.
        EXPECT_EQ(answer ? answer->errorCode : -1, 0);
        return answer ? answer->info : ReviewInfo{};
    }
    void Launch(ReviewInfo info) {
        // One frame is enough to count a launch that shows nothing; one that shows the prompt adds
        // to the count after it is closed.
        review.LaunchReviewFlow(info, [this] { ++completions; });
        world.StepFrames(1);
    }
    // A missing object or one without a button also gives false.
    bool Interactable(const char* name) {
        Object* object = world.Find(name);
        const Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
        return button != nullptr && button->IsInteractable();
    }
    const std::vector<std::string>& Opened() { return world.services().linkOpener.Opened(); }

    LocalReview review;
    int completions = 0;
};

TEST_F(LocalReviewTest, RatingOpensTheStorePageOnceAStarIsChosen) {
    LoadPlain();
    Launch(Request());
    ASSERT_TRUE(review.IsShowing());
    EXPECT_EQ(world.Find("reviewTitle")->GetComponent<Text>()->text, "Enjoying Quibblox?");
    EXPECT_FALSE(Interactable("reviewRateNowButton"));
    // The tap itself succeeds even though the button is disabled; the checks below show that it
    // had no effect.
    ASSERT_TRUE(world.Tap("reviewRateNowButton"));
    EXPECT_TRUE(review.IsShowing());
    EXPECT_TRUE(Opened().empty());

    ASSERT_TRUE(world.Tap("reviewStar3"));
    // The star objects count from 0, so reviewStar3 is the fourth.
    EXPECT_EQ(review.ChosenStars(), 4);
    EXPECT_TRUE(Interactable("reviewRateNowButton"));
    EXPECT_EQ(completions, 0);  // the flow lasts while the prompt is up

    ASSERT_TRUE(world.Tap("reviewRateNowButton"));
    world.StepFrames(1);
    EXPECT_EQ(Opened(), (std::vector<std::string>{kStore}));
    EXPECT_FALSE(review.IsShowing());
    EXPECT_EQ(completions, 1);

    // A player who rated is not asked again in this run.
    Launch(Request());
    // The request still succeeds and the launch still completes, from 1 to 2, just without a
    // prompt, so the caller cannot tell the difference.
    EXPECT_FALSE(review.IsShowing());
    EXPECT_EQ(completions, 2);
}

TEST_F(LocalReviewTest, LaterClosesItAndAsksAgainNextTime) {
    LoadPlain();
    Launch(Request());
    // Choosing a star rates nothing yet: with "Later" the choice is dropped and no page opens.
    ASSERT_TRUE(world.Tap("reviewStar4"));
    ASSERT_TRUE(world.Tap("reviewLaterButton"));
    world.StepFrames(1);
    EXPECT_FALSE(review.IsShowing());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(completions, 1);

    Launch(Request());
    EXPECT_TRUE(review.IsShowing());
    EXPECT_EQ(review.ChosenStars(), 0);  // a fresh prompt
}

// Launches that show nothing still complete, on the next drain.
TEST_F(LocalReviewTest, OnlyFreshInformationOfItsOwnShowsThePrompt) {
    LoadPlain();
    // Neither the default information nor 42 came from a request, so both complete without a
    // prompt.
    Launch(ReviewInfo{});
    Launch(ReviewInfo{42});
    EXPECT_FALSE(review.IsShowing());
    EXPECT_EQ(completions, 2);

    // Two requests are answered before either is used. From 2 completions, the launch of the
    // second while the prompt is up makes 3, the repeat of the first makes 4, and closing the
    // prompt makes 5.
    const ReviewInfo first = Request();
    const ReviewInfo second = Request();
    Launch(first);
    EXPECT_TRUE(review.IsShowing());
    Launch(second);  // one prompt at a time
    Launch(first);   // used already
    EXPECT_EQ(completions, 4);
    ASSERT_TRUE(world.Tap("reviewLaterButton"));
    world.StepFrames(1);
    EXPECT_EQ(completions, 5);
}

class LocalReviewWithoutStoreTest : public LocalReviewTest {
protected:
    LocalReviewWithoutStoreTest() : LocalReviewTest("") {}
};

TEST_F(LocalReviewWithoutStoreTest, RatingWithoutAStorePageSaysSoInTheLog) {
    LoadPlain();
    Launch(Request());
    // The lowest star is enough to enable the button.
    ASSERT_TRUE(world.Tap("reviewStar0"));
    ASSERT_TRUE(world.Tap("reviewRateNowButton"));
    world.StepFrames(1);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(world.log().Contains("no store page"));
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace qb::test
