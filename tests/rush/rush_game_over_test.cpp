// The end of a rush game: the removal sequence and its timings, the coins, the event, the
// panel, the leaderboard and its best five, the double score and leaving.
#include <algorithm>
#include <array>

#include "board/play/node_object.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "progress/constants.h"
#include "rush_scene_fixture.h"
#include "services/ads/ads_manager.h"

namespace qb::test {
namespace {

constexpr float kFrame = HeadlessWorld::kFrameSeconds;

// The scores submitted since the first `from` submissions.
std::vector<int64_t> Submitted(HeadlessWorld& world, size_t from = 0) {
    std::vector<int64_t> scores;
    const auto& all = world.services().cloudServices.Scores();
    // The service records submissions for the whole test, so a test that loops over cases passes
    // the count from before its case to see only its own.
    for (size_t i = from; i < all.size(); ++i) {
        const auto& score = all[i];
        EXPECT_EQ(score.leaderboard, "RushMode");
        scores.push_back(score.score);
    }
    return scores;
}

TEST_F(RushSceneTest, SixteenTilesVanishOneByOneFromHalfASecondAndThePanelShowsAtTwo) {
    Start(1000, 50);
    FillStuck();
    // Taken while the cells still lead to their tiles. A ref turns false once its tile is
    // destroyed, which the checks below rely on.
    std::vector<Ref<NodeObject>> tiles;
    for (const auto& cell : board().nodeData)
        tiles.push_back(cell->realNodeObj);
    RushBoard::score = 30;
    Keys({Key::Left});  // the attempt that finds the board stuck
    ASSERT_TRUE(board().gameOver());
    EXPECT_EQ(Events(), std::vector<std::string>{"event rush_game_over score=30 best=50 coins_left=1000"});
    for (const auto& cell : board().nodeData)
        EXPECT_FALSE(cell->value) << "every value leaves at once";

    // Tile k (in cell order) starts to shrink at 0.5 + 0.1 k s and is gone 0.5 s later.
    float elapsed = kFrame;  // the frame of the key
    // Steps to the frame nearest the given time. The half frame of slack keeps rounding in the
    // summed time from adding a frame, and a time already reached steps nothing.
    auto runTo = [&](float seconds) {
        while (elapsed + kFrame / 2 < seconds) {
            world.StepFrames(1);
            elapsed += kFrame;
        }
    };
    for (size_t k = 0; k < tiles.size(); ++k) {
        SCOPED_TRACE(k);
        const float start = 0.5f + 0.1f * static_cast<float>(k);
        // The looks at 0.03 s before and 0.05 s after a start fit between neighbours 0.1 s apart:
        // tile 0 is seen at 0.47 and 0.55, tile 1 at 0.57 and 0.65. So just one payment of 5 coins
        // falls between the two looks, from 1000 to 1005 for tile 0.
        runTo(start - 0.03f);
        ASSERT_TRUE(tiles[k]);
        EXPECT_FLOAT_EQ(tiles[k]->object().localScale.x, 1.0f) << "not shrinking yet";
        EXPECT_EQ(Coins(), 1000 + 5 * static_cast<int>(k)) << "each tile pays as its coins take off";
        runTo(start + 0.05f);
        ASSERT_TRUE(tiles[k]);
        EXPECT_LT(tiles[k]->object().localScale.x, 1.0f) << "shrinking";
        EXPECT_EQ(Coins(), 1000 + 5 * static_cast<int>(k + 1));
        // Tile 14 starts at 1.9 s and is last seen at 1.95 s, the final look before the panel is
        // due. Tile 15 starts at 2.0 s, so its second look comes too late for this check.
        if (k == 14) {
            EXPECT_FALSE(Showing("gameOverPanel")) << "not before 2 s";
        }
    }
    runTo(2.0f + 0.05f);
    EXPECT_TRUE(Showing("gameOverPanel"));
    EXPECT_EQ(board().state, RushBoard::State::PAUSE);
    EXPECT_EQ(LabelText("gameOverScoreText"), "SCORE:30");
    EXPECT_EQ(LabelText("gameOverHighScoreText"), "BEST:50");
    EXPECT_EQ(Submitted(world), std::vector<int64_t>{50}) << "the best score, not this game's";
    // The last tile starts at 2.0 s and is gone at 2.5 s, so the removal has to go on behind the
    // open panel.
    runTo(2.6f);
    for (const Ref<NodeObject>& tile : tiles)
        EXPECT_FALSE(tile) << "every tile is destroyed";
    EXPECT_EQ(TileCount(), 0);
    world.StepSeconds(1.5f);
    // Sixteen tiles at 5 coins each add 80. The wait before this is for the label, which runs
    // behind the balance.
    EXPECT_EQ(Coins(), 1080);
    EXPECT_EQ(LabelText("coinText"), "1080");
    EXPECT_TRUE(Events().empty()) << "the game ends once";
    EXPECT_EQ(Submitted(world).size(), 1u);
}

TEST_F(RushSceneTest, TheTimerEndsTheGameOnceAndOnlyTilesThatStandVanish) {
    Start(0, 0);
    SetCells({{0, 0, 2}, {2, 3, 8}});
    // Two frames leave about 0.001 s on the clock and the third uses it up, so the game must end
    // on that frame and no earlier.
    board().timeLeft = 2 * kFrame + 0.001f;
    world.StepFrames(2);
    EXPECT_FALSE(board().gameOver());
    world.StepFrames(1);
    ASSERT_TRUE(board().gameOver());
    EXPECT_EQ(Events(), std::vector<std::string>{"event rush_game_over score=0 best=0 coins_left=0"});
    // Both tiles have paid by now, at 0.5 and 0.6 s, so empty cells take no turn in the sequence.
    // The panel still waits for 2 s, however few tiles there are.
    world.StepSeconds(0.75f);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(Showing("gameOverPanel"));
    world.StepSeconds(1.3f);
    EXPECT_TRUE(Showing("gameOverPanel"));
    world.StepSeconds(2);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(TileCount(), 0);
    EXPECT_EQ(Coins(), 10);
}

struct DoubleCase {
    int score;
    int best;
    std::string scoreLine;
    std::string bestLine;
    int storedBest;
    // What this case sends, in order: the best at the end of the game, then the doubled score only
    // if it beats that. 2 x 120 = 240 passes 200 and is sent as well, but stays below 300 and is
    // not.
    std::vector<int64_t> submitted;
};

TEST_F(RushSceneTest, TheDoubleScoreRewardDoublesTheScoreAndRaisesTheBestWhenPassed) {
    const std::vector<DoubleCase> cases = {
        {120, 200, "SCORE:240", "BEST:240", 240, {200, 240}},
        {120, 300, "SCORE:240", "BEST:300", 300, {300}},
    };
    for (const DoubleCase& c : cases) {
        SCOPED_TRACE(c.best);
        const size_t earlier = world.services().cloudServices.Scores().size();
        Start(0, c.best);
        RushBoard::score = c.score;
        // Ends the game on the next frame; the 2.1 s then run just past the moment the panel
        // opens.
        board().timeLeft = 0.001f;
        world.StepSeconds(2.1f);
        ASSERT_TRUE(Showing("gameOverPanel"));
        EXPECT_EQ(LabelText("gameOverScoreText"), "SCORE:120");
        EXPECT_EQ(LabelText("gameOverHighScoreText"), "BEST:" + std::to_string(c.best));
        // Drops the game-over event, so that the next check sees only what the reward sends.
        Events();

        // Hands out the reward directly, without playing a video. The name tells the board which
        // offer was earned.
        AdsManager::instance()->RewardedVideoRewarded("Double_Score_Rush_mode");
        EXPECT_EQ(Events(), std::vector<std::string>{"event rush_mode_score_doubled"});
        EXPECT_EQ(RushBoard::score, 240);
        EXPECT_EQ(LabelText("gameOverScoreText"), c.scoreLine);
        EXPECT_EQ(LabelText("gameOverHighScoreText"), c.bestLine);
        EXPECT_EQ(world.prefs().GetInt(Constants::PREFS_HIGH_SCORE_RUSH), c.storedBest);
        EXPECT_FALSE(Showing("gameOverAdButton")) << "the offer is made once per game";
        EXPECT_EQ(Submitted(world, earlier), c.submitted);
    }
}

TEST_F(RushSceneTest, TheDoubleScoreOfferAsksForAVideoOnlyWhenOneIsReady) {
    Start(0, 0);
    board().timeLeft = 0.001f;
    world.StepSeconds(2.1f);
    ASSERT_TRUE(Showing("gameOverAdButton"));
    // Set after the game has ended, because doubling a score of 0 would show nothing.
    RushBoard::score = 10;
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    // Gives a wrongly granted reward time to arrive before the score is checked.
    world.StepFrames(2);
    EXPECT_EQ(RushBoard::score, 10) << "no video ready: nothing happens";
    world.services().rewardedVideo.SetAvailable(true);
    world.StepFrames(1);
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    // Waits for the effect instead of a fixed number of frames, as the reward need not come in the
    // frame of the tap.
    ASSERT_TRUE(world.StepUntil([] { return RushBoard::score == 20; }, 120));
}

TEST_F(RushSceneTest, ThePanelLeadsToANewGameOrHome) {
    // Leaving loads this scene by name, so a bare one is registered if the world has none.
    if (!world.engine().HasScene("HomeScreen"))
        world.engine().RegisterScene("HomeScreen", [](Engine& engine) { engine.CreateObject("home"); });
    Start(0, 0);
    board().timeLeft = 0.001f;
    world.StepSeconds(2.1f);
    ASSERT_TRUE(world.Tap("playAgainButton"));
    world.StepFrames(2);
    EXPECT_EQ(world.engine().activeScene(), "RushMode");
    EXPECT_FALSE(board().gameOver());
    EXPECT_EQ(TileCount(), 2);
    // A new game starts with 8 s; the margin covers the frames already run, while a clock carried
    // over from the finished game would be near 0.
    EXPECT_GT(board().timeLeft, 7.9f);
    ASSERT_TRUE(world.Tap("pauseButton"));
    ASSERT_TRUE(world.Tap("homeButton"));
    world.StepFrames(2);
    EXPECT_EQ(world.engine().activeScene(), "HomeScreen");
}

// A leaderboard kept in memory the way the desktop's is: each best once, with the day it was
// first reached; it also notes what the panel asked it for.
class MemoryLeaderboard final : public CloudServices {
public:
    explicit MemoryLeaderboard(std::vector<LeaderboardEntry> entries) : entries_(std::move(entries)) {}

    void SubscribeInitializeComplete(std::function<void()>) override {}
    void UnsubscribeInitializeComplete() override {}
    void Initialize(const CloudSettings&) override {}
    void SubmitScore(std::string_view leaderboard, int64_t score) override {
        if (leaderboard != "RushMode")
            return;
        // An equal score is dropped, so the earlier entry keeps its day.
        for (const LeaderboardEntry& e : entries_) {
            if (e.score == score)
                return;
        }
        // The time is fixed, so the expected lines can spell out the day of a new best.
        entries_.push_back({score, "Robin", "2026-12-25T06:52:00.000Z"});
    }
    std::vector<LeaderboardEntry> Top(std::string_view leaderboard, int count) const override {
        asked.push_back(std::string(leaderboard) + " " + std::to_string(count));
        // Sorts a copy, which leaves the kept entries in the order they came in; equal scores stay
        // in that order too.
        std::vector<LeaderboardEntry> top = entries_;
        std::stable_sort(top.begin(), top.end(),
                         [](const auto& a, const auto& b) { return a.score > b.score; });
        if (top.size() > static_cast<size_t>(count))
            top.resize(static_cast<size_t>(count));
        return top;
    }

    // Mutable because Top() is const and still has to note each request.
    mutable std::vector<std::string> asked;

private:
    std::vector<LeaderboardEntry> entries_;
};

struct TopScoresCase {
    std::string name;
    std::vector<LeaderboardEntry> earlier;
    // A filled line is the rank, the score and the date part of the entry's time:
    // 2026-01-02T10:00:00.000Z shows as 2026-01-02.
    std::array<std::string, 5> lines;
    std::array<std::string, 5> linesAfterDouble;  // the best raised from 200 to 240 by the video
};

TEST_F(RushSceneTest, TheGameOverPanelListsTheFiveBestScoresWithTheirDaysIncludingTheNewBest) {
    // The old best of 200 stays listed beside 240, since they are two separate scores. In the last
    // case 200 ranks seventh and isn't shown, while 240 comes in fifth and pushes 220 off the
    // list.
    const std::vector<TopScoresCase> cases = {
        {"only this best",
         {},
         {"1.  200   2026-12-25", "", "", "", ""},
         {"1.  240   2026-12-25", "2.  200   2026-12-25", "", "", ""}},
        {"earlier scores around it",
         {{900, "Robin", "2026-01-02T10:00:00.000Z"}, {150, "Robin", "2026-02-03T23:59:59.000Z"}},
         {"1.  900   2026-01-02", "2.  200   2026-12-25", "3.  150   2026-02-03", "", ""},
         {"1.  900   2026-01-02", "2.  240   2026-12-25", "3.  200   2026-12-25", "4.  150   2026-02-03",
          ""}},
        {"more than five: the highest five",
         {{10, "Robin", "2025-01-01T00:00:00.000Z"},
          {500, "Robin", "2025-02-01T00:00:00.000Z"},
          {400, "Robin", "2025-03-01T00:00:00.000Z"},
          {300, "Robin", "2025-04-01T00:00:00.000Z"},
          {250, "Robin", "2025-05-01T00:00:00.000Z"},
          {220, "Robin", "2025-06-01T00:00:00.000Z"}},
         {"1.  500   2025-02-01", "2.  400   2025-03-01", "3.  300   2025-04-01", "4.  250   2025-05-01",
          "5.  220   2025-06-01"},
         {"1.  500   2025-02-01", "2.  400   2025-03-01", "3.  300   2025-04-01", "4.  250   2025-05-01",
          "5.  240   2026-12-25"}},
    };
    for (const TopScoresCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so no scores or noted requests carry over. It is declared before the
        // service scope that points to it and is therefore destroyed after it.
        MemoryLeaderboard leaderboard(c.earlier);
        const ScopedService<CloudServices> use(world.engine(), &leaderboard);
        Start(0, 200);
        // Below the best of 200, so the first list holds 200 and not 120; doubled to 240, it
        // becomes the new best.
        RushBoard::score = 120;
        board().timeLeft = 0.001f;
        world.StepSeconds(2.1f);
        ASSERT_TRUE(Showing("gameOverPanel"));
        EXPECT_TRUE(Showing("gameOverTopScores"));
        EXPECT_EQ(LabelText("topScoresTitle"), "Your best scores");
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(LabelText("topScore" + std::to_string(i + 1)), c.lines[i]) << i;
        EXPECT_EQ(leaderboard.asked, std::vector<std::string>{"RushMode 5"})
            << "asked once, after the best went in";

        AdsManager::instance()->RewardedVideoRewarded("Double_Score_Rush_mode");
        // The lines fetched when the panel opened don't contain 240, so the open panel has to be
        // filled again after the reward.
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(LabelText("topScore" + std::to_string(i + 1)), c.linesAfterDouble[i]) << i;
    }
}

TEST_F(RushSceneTest, WithNoLeaderboardKeptThePanelShowsNoBestScores) {
    Start(0, 50);  // the recording cloud service: scores go in, none come back
    board().timeLeft = 0.001f;
    world.StepSeconds(2.1f);
    ASSERT_TRUE(Showing("gameOverPanel"));
    EXPECT_FALSE(Showing("gameOverTopScores"));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(LabelText("topScore" + std::to_string(i)), "") << i;
    // Only the list is left out; the rest of the panel must still be there, or the player could
    // not go on.
    EXPECT_TRUE(Showing("playAgainButton"));
}

}  // namespace
}  // namespace qb::test
