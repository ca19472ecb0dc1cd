// GameReviewManager: the open-count rule, the manual trigger, and the two-step flow with the
// recording review service and with the desktop prompt.
#include "services/review/game_review_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/engine.h"
#include "platform/services/local/local_review.h"
#include "platform/services/services.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

// Checks a manager that reads the stored open count when it starts, may ask for a review, and
// stores the next count. A review takes two steps, a request whose answer carries information and
// a launch that uses it, and each answer arrives in a later frame. The tests store a count, load a
// scene holding just the manager, step frames and compare events, calls and the information still
// held. A count of 4 keeps the automatic review out of the way of the manual one.
class GameReviewTest : public ServicesTest {
protected:
    GameReviewTest() {
        world.engine().RegisterScene("Review", [](Engine& engine) {
            engine.CreateObject("GameReviewManager").AddComponent<GameReviewManager>();
        });
    }
    // No value leaves the preference unset, as on a first start. The three frames also see an
    // automatic review through to its completion.
    void Start(std::optional<int> storedCount) {
        if (storedCount)
            world.prefs().SetInt("game_open_count", *storedCount);
        ASSERT_TRUE(world.LoadScene("Review"));
        world.StepFrames(3);
    }
};

TEST_F(GameReviewTest, EveryThirdCountedOpenAsksForAReview) {
    struct Case {
        std::optional<int> stored;
        bool asks;
        int storedAfter;
    };
    // The stored count decides, before it is raised: 3, 6 and 9 divide by three and ask, then 4, 7
    // and 10 are stored. A missing count acts as 1. The largest int leaves a remainder of 1, so it
    // does not ask, and it stays as it is instead of overflowing.
    const Case cases[] = {{std::nullopt, false, 2},
                          {1, false, 2},
                          {3, true, 4},
                          {4, false, 5},
                          {6, true, 7},
                          {9, true, 10},
                          {2147483647, false, 2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none stored");
        HeadlessWorld fresh;
        fresh.engine().RegisterScene("Review", [](Engine& engine) {
            engine.CreateObject("GameReviewManager").AddComponent<GameReviewManager>();
        });
        if (c.stored)
            fresh.prefs().SetInt("game_open_count", *c.stored);
        ASSERT_TRUE(fresh.LoadScene("Review"));
        fresh.StepFrames(3);
        EXPECT_EQ(fresh.prefs().GetInt("game_open_count"), c.storedAfter);
        const Lines asked = {"event android_open_count_review", "event android_review_requested",
                             "event android_review_launched"};
        // A count that asks gives all three events in this order; one that does not gives none, so
        // a half-finished flow fails either way.
        EXPECT_EQ(fresh.services().analytics.TakeNewEventLines(), c.asks ? asked : Lines{});
        EXPECT_EQ(fresh.services().review.Launched(), c.asks ? 1 : 0);
    }
}

TEST_F(GameReviewTest, TheFlowWaitsForEachAnswerAndDropsTheInformationAfterTheLaunch) {
    // A count of 3 runs the automatic flow to its end first, which uses up information 1; the
    // manual one below therefore gets 2.
    Start(3);
    EXPECT_EQ(world.services().calls.LinesOf("review"),
              (Lines{"review.RequestReviewFlow", "review.LaunchReviewFlow info=1"}));
    EXPECT_FALSE(GameReviewManager::instance()->gameReviewInfo().has_value());

    // Step by step: the request's answer arrives in the next frame, which launches; the
    // launch's completion in the frame after, which drops the information.
    NewEvents();
    NewCalls();
    // The request is made inside this call, so its event and call are there before any frame is
    // stepped.
    GameReviewManager::instance()->TriggerManualReview();
    EXPECT_EQ(NewEvents(), (Lines{"event android_manual_review", "event android_review_requested"}));
    EXPECT_EQ(NewCalls().back(), "review.RequestReviewFlow");
    world.StepFrames(1);
    EXPECT_EQ(NewEvents(), (Lines{"event android_review_launched"}));
    EXPECT_EQ(NewCalls().back(), "review.LaunchReviewFlow info=2");
    // Held from the request's answer until the launch completes. The check is fatal because the
    // next line reads through the optional.
    ASSERT_TRUE(GameReviewManager::instance()->gameReviewInfo().has_value());
    EXPECT_EQ(GameReviewManager::instance()->gameReviewInfo()->handle, 2);
    world.StepFrames(1);
    EXPECT_FALSE(GameReviewManager::instance()->gameReviewInfo().has_value());
    EXPECT_EQ(world.services().review.Launched(), 2);
}

TEST_F(GameReviewTest, AFailedRequestStopsSilently) {
    // Scripted before the start, though the open itself asks for nothing at a count of 4; the
    // manual trigger is the first to meet the error.
    world.services().review.SetRequestErrorCode(3);
    Start(4);
    NewEvents();
    GameReviewManager::instance()->TriggerManualReview();
    // More frames than the two a successful flow needs, so a late launch would show up. The
    // request's event remains, as it is reported before the answer is known.
    world.StepFrames(5);
    EXPECT_EQ(NewEvents(), (Lines{"event android_manual_review", "event android_review_requested"}));
    EXPECT_EQ(world.services().calls.Count("review", "LaunchReviewFlow"), 0u);
    EXPECT_EQ(NewLog(), Lines{});
}

TEST_F(GameReviewTest, ALaterCopyRemovesItsWholeObject) {
    Start(4);
    GameReviewManager* first = GameReviewManager::instance();
    // The first manager outlives the scene it was made in, so the newly built one finds it in
    // place and goes away with its object. Had the copy run the rule too, the count would be 6.
    ASSERT_TRUE(world.LoadScene("Review"));
    world.StepFrames(3);
    EXPECT_EQ(GameReviewManager::instance(), first);
    EXPECT_EQ(world.engine().FindObjectsOfType<GameReviewManager>().size(), 1u);
    EXPECT_EQ(world.prefs().GetInt("game_open_count"), 5);  // the rule ran once
}

// With the desktop prompt: a level's manual trigger puts the rating prompt on screen.
TEST_F(GameReviewTest, AManualTriggerShowsTheDesktopPrompt) {
    LocalReview prompt(world.engine(), Services::Events(), {"Quibblox", "https://store.example/q", "", ""});
    // From here the manager's requests go to the prompt and not to the recording service.
    const ScopedService<Review> use(world.engine(), &prompt);
    Start(4);
    GameReviewManager::instance()->TriggerManualReview();
    world.StepFrames(3);
    EXPECT_TRUE(prompt.IsShowing());
    // The launch completes when the prompt is closed, so the information is still held while the
    // player decides.
    EXPECT_TRUE(GameReviewManager::instance()->gameReviewInfo().has_value());
    ASSERT_TRUE(world.Tap("reviewLaterButton"));
    world.StepFrames(2);
    EXPECT_FALSE(prompt.IsShowing());
    EXPECT_FALSE(GameReviewManager::instance()->gameReviewInfo().has_value());
}

}  // namespace
}  // namespace qb::test
