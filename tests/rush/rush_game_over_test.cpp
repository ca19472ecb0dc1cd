// The end of a rush game: the removal sequence and its timings, the coins, the event, the
// panel, the leaderboard, the double score and leaving.
#include "board/play/node_object.h"
#include "platform/core/engine.h"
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
    auto runTo = [&](float seconds) {
        while (elapsed + kFrame / 2 < seconds) {
            world.StepFrames(1);
            elapsed += kFrame;
        }
    };
    for (size_t k = 0; k < tiles.size(); ++k) {
        SCOPED_TRACE(k);
        const float start = 0.5f + 0.1f * static_cast<float>(k);
        runTo(start - 0.03f);
        ASSERT_TRUE(tiles[k]);
        EXPECT_FLOAT_EQ(tiles[k]->object().localScale.x, 1.0f) << "not shrinking yet";
        EXPECT_EQ(Coins(), 1000 + 5 * static_cast<int>(k)) << "each tile pays as its coins take off";
        runTo(start + 0.05f);
        ASSERT_TRUE(tiles[k]);
        EXPECT_LT(tiles[k]->object().localScale.x, 1.0f) << "shrinking";
        EXPECT_EQ(Coins(), 1000 + 5 * static_cast<int>(k + 1));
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
    runTo(2.6f);
    for (const Ref<NodeObject>& tile : tiles)
        EXPECT_FALSE(tile) << "every tile is destroyed";
    EXPECT_EQ(TileCount(), 0);
    world.StepSeconds(1.5f);
    EXPECT_EQ(Coins(), 1080);
    EXPECT_EQ(LabelText("coinText"), "1080");
    EXPECT_TRUE(Events().empty()) << "the game ends once";
    EXPECT_EQ(Submitted(world).size(), 1u);
}

TEST_F(RushSceneTest, TheTimerEndsTheGameOnceAndOnlyTilesThatStandVanish) {
    Start(0, 0);
    SetCells({{0, 0, 2}, {2, 3, 8}});
    board().timeLeft = 2 * kFrame + 0.001f;
    world.StepFrames(2);
    EXPECT_FALSE(board().gameOver());
    world.StepFrames(1);
    ASSERT_TRUE(board().gameOver());
    EXPECT_EQ(Events(), std::vector<std::string>{"event rush_game_over score=0 best=0 coins_left=0"});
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
        board().timeLeft = 0.001f;
        world.StepSeconds(2.1f);
        ASSERT_TRUE(Showing("gameOverPanel"));
        EXPECT_EQ(LabelText("gameOverScoreText"), "SCORE:120");
        EXPECT_EQ(LabelText("gameOverHighScoreText"), "BEST:" + std::to_string(c.best));
        Events();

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
    RushBoard::score = 10;
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    world.StepFrames(2);
    EXPECT_EQ(RushBoard::score, 10) << "no video ready: nothing happens";
    world.services().rewardedVideo.SetAvailable(true);
    world.StepFrames(1);
    ASSERT_TRUE(world.Tap("gameOverAdButton"));
    ASSERT_TRUE(world.StepUntil([] { return RushBoard::score == 20; }, 120));
}

TEST_F(RushSceneTest, ThePanelLeadsToANewGameOrHome) {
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
    EXPECT_GT(board().timeLeft, 7.9f);
    ASSERT_TRUE(world.Tap("pauseButton"));
    ASSERT_TRUE(world.Tap("homeButton"));
    world.StepFrames(2);
    EXPECT_EQ(world.engine().activeScene(), "HomeScreen");
}

}  // namespace
}  // namespace qb::test
