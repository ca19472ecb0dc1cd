/*
 * Checks scene changes: what survives a load, when the load takes effect, and what lookups find
 * afterwards. A scene is a registered function that builds its objects, and a load runs it after
 * dropping everything not marked to be kept. LoadSceneNow swaps at once, LoadScene at the end of
 * the frame, and LoadSceneAsync after a number of frames.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/instance.h"
#include "platform/core/log.h"
#include "test_components.h"

namespace qb {
namespace {
using test::StepFrames;

// Doesn't register itself, unlike a single-instance component. The slot has to find whichever copy
// is alive, or give null when there is none.
class BoardLike : public Component {
public:
    static BoardLike* Instance() { return slot.Get(); }
    static InstanceSlot<BoardLike> slot;
    int generation = 0;
};
InstanceSlot<BoardLike> BoardLike::slot;

// Each build of Game raises the caller's counter and stamps it on the board, so the first load
// gives 1 and a reload 2. The counter is captured by reference and must live as long as scenes are
// loaded.
void RegisterTwoScenes(Engine& engine, int& generation) {
    engine.RegisterScene("Game", [&generation](Engine& e) {
        Object& board = e.CreateObject("NodeBoard");
        board.AddComponent<BoardLike>().generation = ++generation;
        board.CreateChild("cell");
    });
    engine.RegisterScene("Home", [](Engine& e) { e.CreateObject("ScriptManager"); });
}

TEST(Scenes, ALoadKeepsTheLongLivedObjectsAndDropsTheRest) {
    Engine engine;
    int generation = 0;
    RegisterTwoScenes(engine, generation);
    ASSERT_TRUE(engine.LoadSceneNow("Game"));
    Object& keeper = engine.CreateObject("CoinManager");
    engine.KeepAcrossScenes(keeper);
    // Taken while Game is active. It must turn empty when the board goes with its scene.
    Ref<Object> board(engine.Find("NodeBoard"));

    ASSERT_TRUE(engine.LoadScene("Home"));
    EXPECT_EQ(engine.activeScene(), "Game");  // takes effect at the end of the frame
    StepFrames(engine, 1);
    EXPECT_EQ(engine.activeScene(), "Home");
    EXPECT_FALSE(board);
    EXPECT_EQ(engine.Find("NodeBoard"), nullptr);
    EXPECT_NE(engine.Find("ScriptManager"), nullptr);
    // The kept object must be the same one, not another of that name.
    EXPECT_EQ(engine.Find("CoinManager"), &keeper);
}

TEST(Scenes, AClassWideAccessorReachesTheNewCopyAfterAReload) {
    Engine engine;
    int generation = 0;
    RegisterTwoScenes(engine, generation);
    engine.LoadSceneNow("Game");
    ASSERT_NE(BoardLike::Instance(), nullptr);
    EXPECT_EQ(BoardLike::Instance()->generation, 1);
    engine.LoadScene("Game");
    StepFrames(engine, 1);
    ASSERT_NE(BoardLike::Instance(), nullptr);
    EXPECT_EQ(BoardLike::Instance()->generation, 2);
    // Home builds no board, so the accessor must give null and not the copy that was just
    // destroyed.
    engine.LoadSceneNow("Home");
    EXPECT_EQ(BoardLike::Instance(), nullptr);
}

TEST(Scenes, ABackgroundLoadReportsProgressThenSwaps) {
    Engine engine;
    int generation = 0;
    RegisterTwoScenes(engine, generation);
    engine.LoadSceneNow("Home");
    // The load is spread over 4 frames, so each step adds a quarter. Quarters are exact in
    // floating point, which allows the plain comparison below.
    auto load = engine.LoadSceneAsync("Game", 4);
    ASSERT_TRUE(load);
    std::vector<float> progress;
    // Progress is read after each step, so the last value, 1.0, belongs to the frame that sets
    // done.
    while (!load->done) {
        StepFrames(engine, 1);
        progress.push_back(load->progress);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(engine.activeScene(), "Game");
}

TEST(Scenes, AnUnknownSceneIsRefusedWithOneLogLine) {
    Log::SetEcho(false);
    LogCapture log;
    Engine engine;
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    EXPECT_EQ(engine.LoadSceneAsync("Nowhere"), nullptr);
    // Two refused calls, one line for each.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Nowhere"));
    Log::SetEcho(true);
}

TEST(Scenes, FindSkipsInactiveObjectsUnlessAsked) {
    Engine engine;
    Object& panel = engine.CreateObject("panel");
    // The button itself stays active. It is hidden from the plain searches only because its parent
    // is inactive.
    panel.CreateChild("button").SetTag("ThemeItem");
    panel.SetActive(false);
    EXPECT_EQ(engine.Find("button"), nullptr);
    EXPECT_NE(engine.FindIncludingInactive("button"), nullptr);
    EXPECT_EQ(engine.FindWithTag("ThemeItem"), nullptr);
    panel.SetActive(true);
    EXPECT_EQ(engine.FindAllWithTag("ThemeItem").size(), 1u);
    EXPECT_EQ(panel.FindChild("button"), engine.Find("button"));
}

}  // namespace
}  // namespace qb
