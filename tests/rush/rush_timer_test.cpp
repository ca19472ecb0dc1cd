// The rush timer: its countdown, the second a merge buys back, the digits of the last
// seconds and the bar's looks and tick.
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "rush/timer_progress.h"
#include "rush_scene_fixture.h"

namespace qb::test {
namespace {

constexpr float kFrame = HeadlessWorld::kFrameSeconds;

// Loading has already run one frame, hence 8 - 1/60 at the first check; 59 more frames make a full
// second and leave 7.
TEST_F(RushSceneTest, TheClockStartsAtEightAndRunsDuringMovesButNotInPause) {
    Start();
    EXPECT_NEAR(board().timeLeft, 8 - kFrame, 1e-4);
    world.StepFrames(59);
    EXPECT_NEAR(board().timeLeft, 7.0f, 1e-3);
    SetCells({{0, 0, 2}, {3, 0, 4}});
    const float before = board().timeLeft;
    Keys({Key::Right});  // a slide, no merge
    ASSERT_EQ(board().state, RushBoard::State::PROCESSING);
    world.StepFrames(3);
    // Four frames have passed, not three: the key press runs a frame of its own.
    EXPECT_NEAR(board().timeLeft, before - 4 * kFrame, 1e-4) << "the clock runs while tiles move";
    Settle();
    ASSERT_TRUE(world.Tap("pauseButton"));
    const float paused = board().timeLeft;
    world.StepSeconds(2);
    // The comparison is exact, because a paused clock must not lose even one frame.
    EXPECT_EQ(board().timeLeft, paused);
    ASSERT_TRUE(world.Tap("resumeButton"));
    world.StepFrames(1);
    EXPECT_LT(board().timeLeft, paused);
}

struct MergeSecondCase {
    float before;
    bool frozen;
    float after;  // before the frame's own countdown
};

// The second is given whole or not at all. 7 + 1 = 8 just fits; 7.5 + 1 = 8.5 would pass eight, so
// the clock stays at 7.5 and is not filled up to 8. A frozen clock gains nothing.
TEST_F(RushSceneTest, AMergeAddsASecondOnlyWhenTheClockStaysAtOrBelowEight) {
    const std::vector<MergeSecondCase> cases = {
        {7.0f, false, 8.0f},
        {7.5f, false, 7.5f},
        {3.25f, false, 4.25f},
        {5.0f, true, 5.0f},
    };
    for (const MergeSecondCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << (c.frozen ? " frozen" : ""));
        Start();
        SetCells({{0, 0, 2}, {1, 0, 2}});
        board().timeLeft = c.before;
        board().frozenTime = c.frozen;
        Keys({Key::Left});
        ASSERT_EQ(RushBoard::score, 2);
        // The frame that handles the key also counts down, so 3.25 reads 4.25 - 1/60 afterwards; a
        // frozen clock skips that countdown.
        EXPECT_NEAR(board().timeLeft, c.after - (c.frozen ? 0 : kFrame), 1e-4);
    }
}

struct DigitCase {
    float before;  // one frame later the clock reads before - 1/60
    std::string digit;
};

// A digit appears when a frame takes the clock across a whole second, from five down. 5.01 falls
// to about 4.993 and shows 4; 4.6 falls to about 4.583 and crosses nothing; 6.01 crosses 6, which
// is too early for a digit.
TEST_F(RushSceneTest, TheCountdownDigitShowsOnceAsTheClockFallsBelowEachOfTheLastFiveSeconds) {
    const std::vector<DigitCase> cases = {
        {5.01f, "4"}, {4.6f, ""},   {4.01f, "3"}, {3.01f, "2"},
        {2.01f, "1"}, {1.01f, "0"}, {6.01f, ""},  {5.5f, ""},
    };
    for (const DigitCase& c : cases) {
        SCOPED_TRACE(c.before);
        Start();
        // The label is emptied first, so any digit found below was written by the single frame
        // that follows.
        board().countDownText->text = "";
        board().timeLeft = c.before;
        world.StepFrames(1);
        EXPECT_EQ(board().countDownText->text, c.digit);
        const Animator& anim = *board().countDownAnim;
        // The animation must start in the same frame as a digit, and must not play when none is
        // due.
        EXPECT_EQ(anim.CurrentState() == RushBoard::kCountDownState, !c.digit.empty());
    }
}

TEST_F(RushSceneTest, TheDigitZeroShowsBeforeTheGameEndsAndEachDigitOnlyOnce) {
    Start();
    SetCells({{0, 0, 2}});
    board().timeLeft = 1.05f;
    std::vector<std::string> shown;
    // Ninety frames are 1.5 seconds, enough for 1.05 to run out; the bound keeps a clock that
    // never ends from hanging the test.
    for (int frame = 0; frame < 90 && !board().gameOver(); ++frame) {
        // The dash is put back before every frame, so a digit written a second time would be
        // recorded again and break the comparison.
        board().countDownText->text = "-";
        world.StepFrames(1);
        if (board().countDownText->text != "-")
            shown.push_back(board().countDownText->text);
    }
    EXPECT_EQ(shown, std::vector<std::string>{"0"});
    EXPECT_TRUE(board().gameOver());
}

TEST_F(RushSceneTest, TheBarWarnsAndTicksFromFourSecondsAndKeepsItsFrozenLook) {
    Start();
    TimerProgress& bar = *board().progressBar;
    world.StepFrames(10);
    EXPECT_EQ(bar.shownImage(), bar.defaultBarImage);
    EXPECT_FALSE(bar.ticking());
    // The fill glides towards its target instead of jumping, so it may trail the clock slightly
    // and needs the wider tolerance.
    EXPECT_NEAR(bar.barFill->fillAmount, board().timeLeft / 8, 0.01);

    // Exactly 4 already belongs to the warning range.
    board().timeLeft = 4.0f;
    world.StepFrames(3);
    EXPECT_EQ(bar.shownImage(), bar.warningBarImage);
    EXPECT_TRUE(bar.ticking());

    board().FreezeTime();
    world.StepFrames(3);
    EXPECT_EQ(bar.shownImage(), bar.frozenBarImage);
    EXPECT_TRUE(bar.ticking()) << "a freeze does not stop a tick already playing";

    // Playing kFreezeMoves moves uses up the freeze. The clock returns to 4 after each, so the
    // last one leaves it at the warning limit however long the tiles took to settle.
    for (int i = 0; i < RushBoard::kFreezeMoves; ++i) {
        Keys({Key::Up});
        Settle();
        board().timeLeft = 4.0f;
    }
    EXPECT_FALSE(board().frozenTime);
    world.StepFrames(3);
    EXPECT_EQ(bar.shownImage(), bar.warningBarImage);
    EXPECT_TRUE(bar.ticking());

    // Raising the clock above the limit has to undo the warning: the default picture returns and
    // the tick stops.
    board().timeLeft = 6.0f;
    world.StepFrames(3);
    EXPECT_EQ(bar.shownImage(), bar.defaultBarImage);
    EXPECT_FALSE(bar.ticking());

    // The tick has to be playing before the pause, or its silence afterwards would prove nothing.
    board().timeLeft = 3.0f;
    world.StepFrames(3);
    ASSERT_TRUE(bar.ticking());
    ASSERT_TRUE(world.Tap("pauseButton"));
    world.StepSeconds(TimerProgress::kFillSeconds + 0.05f);  // the last fill step has run
    EXPECT_FALSE(bar.ticking()) << "the tick stops in every frame of a pause";
}

TEST_F(RushSceneTest, AStoredRemainingTimeOnlyChangesWhereTheBarStarts) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_TIME_RUSH, 3);
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, 0);
    ASSERT_TRUE(world.LoadScene("RushMode"));
    // The first frame's fill step starts from 3 on its way to the clock's 7.98 / 8.
    const float target = (8 - kFrame) / 8;
    // One frame covers kFrame / kFillSeconds of the way in a straight line, here from 3 down to
    // about 7.983 / 8 = 0.998.
    EXPECT_NEAR(board().progressBar->barFill->fillAmount,
                3 + (kFrame / TimerProgress::kFillSeconds) * (target - 3), 1e-3);
    EXPECT_NEAR(board().timeLeft, 8 - kFrame, 1e-4) << "the game still has eight seconds";
    EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_REMAINING_TIME_RUSH), 3) << "read, never written";
}

}  // namespace
}  // namespace qb::test
