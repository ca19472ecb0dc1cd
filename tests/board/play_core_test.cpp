// The play core on its own: a second kind of board built from the rules, PlayGrid and
// FlyingCoins alone, as the rush board is, with no classic Board in the scene. What the
// classic board's tests show through the Game scene must hold here without it.
#include <gtest/gtest.h>

#include "board/play/flying_coins.h"
#include "board/play/motion_watch.h"
#include "board/play/node_object.h"
#include "board/play/play_grid.h"
#include "board/play/tile_style_holder.h"
#include "platform/core/engine.h"
#include "platform/headless/headless_world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"

namespace qb::test {
namespace {

// The board of another mode: a grid, its coins, and a merge count of its own.
class TinyBoard : public Component, public PlayGrid {
public:
    explicit TinyBoard(PlaySceneFields fields) : scene(std::move(fields)) {}

    // Held as a member because the cells are made later, in OnCreate, and not in the constructor.
    PlaySceneFields scene;
    FlyingCoins* coins = nullptr;
    int merges = 0;

    // Counts merges on top of the grid's own handling, which must still run for the merge itself
    // to happen. Moving 2 2 2 2 RIGHT brings the count to 2, one for each pair.
    void Combine(Node* from, Node* to) override {
        PlayGrid::Combine(from, to);
        ++merges;
    }
    // Plans on a snapshot, so the plan is complete before a cell changes. The cells hold the
    // outcome when this returns, while the tiles still travel. Call Settle until it returns true
    // before the next move.
    void MoveTo(Direction dir) {
        ApplyMove(PlanMove(CellsSnapshot(), dir));
        StartSlides();
    }
    // The settle step every board ends a move with; false while a tile still slides.
    bool Settle() {
        if (AnySliding())
            return false;
        DestroyMerged();
        SettleTileValues();
        // A mark left on a cell would stop slides and merges there in the next move.
        ClearMarks();
        return true;
    }
    // Puts a tile with a value on the grid without a move. Returns null and occupies no cell when
    // PlaceTile gives no tile, as for (4, 0).
    NodeObject* Place(int x, int y, int value) {
        NodeObject* tile = PlaceTile({x, y});
        if (tile != nullptr) {
            // The value goes on first, since Occupy is handed the cell and the tile but no number.
            tile->SetValue(value);
            Occupy(*NodeAt({x, y}), *tile);
        }
        return tile;
    }

protected:
    void OnCreate() override {
        CreateCells(engine(), scene);
        coins = &object().AddComponent<FlyingCoins>();
        // Coins share the board's motion watch, so one wait on motion().Idle() can take in their
        // flights too.
        coins->motion = sharedMotion();
    }
};

// Gives each test a fresh headless world whose scene holds a canvas, a CoinManager, a
// TileStyleHolder and one TinyBoard. The scene is registered under its name first, then loaded by
// it.
class PlayCoreTest : public ::testing::Test {
protected:
    PlayCoreTest() {
        world.engine().RegisterScene("PlayCore", [](Engine& engine) {
            engine.CreateObject("GameManagers").AddComponent<CoinManager>();
            TileStyleHolder& styles = engine.CreateObject("TileStyleHolder").AddComponent<TileStyleHolder>();
            // The names tell both the list and the index: value 8 has index 2, so it shows
            // default_2 or beach_2. The loop is bounded by tilestyles, so beachMonsterStyles must
            // be at least as long.
            for (size_t i = 0; i < styles.tilestyles.size(); ++i) {
                styles.tilestyles[i].monsterSprite = "default_" + std::to_string(i);
                styles.beachMonsterStyles[i].monsterSprite = "beach_" + std::to_string(i);
            }
            Object& canvas = CreateCanvas(engine);
            PlaySceneFields fields;
            fields.emptyNodeRect = &CreateUiObject(canvas, "cells", {0, 0}, {400, 400});
            fields.realNodeRect = &CreateUiObject(canvas, "tiles", {0, 0}, {400, 400});
            fields.emptyNodeTemplate = [](Object& parent) -> Object& {
                return CreateUiObject(parent, "cell", {0, 0}, {100, 100});
            };
            fields.nodeTemplate = [](Object& parent) -> Object& {
                Object& root = CreateUiObject(parent, "tile", {0, 0}, {100, 100});
                Image& picture = AddImage(root, "", {100, 100});
                root.AddComponent<NodeObject>().monImage = &picture;
                return root;
            };
            Object& boardObject = CreateUiObject(canvas, "NodeBoard", {0, 0}, {400, 400});
            boardObject.AddComponent<TinyBoard>(std::move(fields));
        });
        // An ASSERT cannot stand in a constructor, because it returns from the function.
        EXPECT_TRUE(world.LoadScene("PlayCore"));
    }

    TinyBoard& board() { return *world.engine().FindObjectOfType<TinyBoard>(); }
    int Tiles() {
        int count = 0;
        for (const Ref<NodeObject>& tile : board().realNodeList)
            count += tile ? 1 : 0;
        return count;
    }
    // Prints a row from the left, with N for a cell without a value; a brick would print as 0.
    std::string Row(int y) {
        std::string row;
        for (int x = 0; x < 4; ++x) {
            const Node* node = board().NodeAt({x, y});
            row += (x == 0 ? "" : " ") + (node->value ? std::to_string(*node->value) : std::string("N"));
        }
        return row;
    }

    HeadlessWorld world;
};

struct CoreMove {
    const char* name;
    std::array<int, 4> row;  // y = 0 from the left; 0 is empty here
    Direction dir;
    const char* after;
    int merges;
};

class PlayCoreMoves : public PlayCoreTest, public ::testing::WithParamInterface<CoreMove> {};

TEST_P(PlayCoreMoves, SlideMergeAndSettleWithoutTheClassicBoard) {
    const CoreMove& c = GetParam();
    for (int x = 0; x < 4; ++x) {
        if (c.row[static_cast<size_t>(x)] != 0) {
            ASSERT_NE(board().Place(x, 0, c.row[static_cast<size_t>(x)]), nullptr);
        }
    }
    ASSERT_TRUE(world.StepUntil([this] { return board().motion().Idle(); }, 120)) << "the spawn punches end";
    board().MoveTo(c.dir);
    EXPECT_EQ(Row(0), c.after) << "the cells change when the move is planned";
    // The condition does the work: it changes nothing while a tile slides, and the first call that
    // finds them all at rest cleans up the move and ends the wait.
    ASSERT_TRUE(world.StepUntil([this] { return board().Settle(); }, 120));
    ASSERT_TRUE(world.StepUntil([this] { return board().motion().Idle(); }, 120));

    EXPECT_EQ(board().merges, c.merges);
    int withValue = 0;
    for (const auto& node : board().nodeData) {
        EXPECT_FALSE(node->combined);
        if (!node->value) {
            EXPECT_FALSE(node->realNodeObj);
            continue;
        }
        // Counted to compare with the tiles in play: four tiles placed for EachCellMergesOnce must
        // leave two, one for each remaining value.
        ++withValue;
        ASSERT_TRUE(node->realNodeObj);
        EXPECT_EQ(node->realNodeObj->value(), *node->value) << "the tile shows its cell";
        EXPECT_TRUE(node->realNodeObj->object().activeSelf());
    }
    EXPECT_EQ(Tiles(), withValue) << "merged tiles are gone, the rest stay";
}

// In EachCellMergesOnce the right pair makes the 4 at x = 3 and the left pair the 4 at x = 2; the
// marks keep these two from joining into 8. Names become part of the test names, so they hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Board, PlayCoreMoves,
    ::testing::Values(CoreMove{"OnePair", {2, 2, 0, 0}, Direction::RIGHT, "N N N 4", 1},
                      CoreMove{"EachCellMergesOnce", {2, 2, 2, 2}, Direction::RIGHT, "N N 4 4", 2},
                      CoreMove{"AcrossTheGap", {4, 0, 0, 4}, Direction::LEFT, "8 N N N", 1},
                      CoreMove{"NothingMoves", {2, 4, 2, 4}, Direction::LEFT, "2 4 2 4", 0}),
    [](const ::testing::TestParamInfo<CoreMove>& tested) { return std::string(tested.param.name); });

TEST_F(PlayCoreTest, APoofKeepsItsCellTakenUntilTheTileIsGone) {
    // Fills the grid so that the poofed cell is the one place that can come free. Values run from
    // 2 to 256 and repeat; (1, 2) is i = 9, which gives 2 << 1 = 4.
    for (int i = 0; i < 16; ++i)
        ASSERT_NE(board().Place(i % 4, i / 4, 2 << (i % 8)), nullptr);
    Node* cell = board().NodeAt({1, 2});
    int shrinks = 0;
    int puffs = 0;
    Ref<Object> puff;
    // A call for a different cell adds 100, so it cannot pass as the one expected shrink.
    const RoutineHandle poof = board().StartRoutine(board().PoofAway(
        cell, 0.2f, [&](Node& shrinking) { shrinks += &shrinking == cell ? 1 : 100; },
        [&](Object& parent, int32_t value) -> Ref<Object> {
            ++puffs;
            EXPECT_EQ(value, 2 << 1);
            puff = &CreateUiObject(parent, "puff", {0, 0}, {10, 10});
            return puff;
        }));
    // Tracked so that the wait on motion().Idle() below covers this routine.
    board().motion().Track(poof);

    // No step has been run yet, so these checks see what the routine does as soon as it is
    // started.
    EXPECT_FALSE(cell->value) << "the value leaves at once";
    EXPECT_EQ(Tiles(), 15) << "the tile leaves play at once";
    EXPECT_TRUE(cell->realNodeObj) << "but keeps its cell";
    EXPECT_EQ(board().RandomFreeCell(), nullptr) << "so no spawn lands under the puff";
    world.StepSeconds(0.25f);
    EXPECT_EQ(shrinks, 1);
    EXPECT_EQ(puffs, 1);
    EXPECT_TRUE(puff);
    ASSERT_TRUE(world.StepUntil([this] { return board().motion().Idle(); }, 120));
    EXPECT_FALSE(cell->realNodeObj);
    EXPECT_FALSE(puff);
    EXPECT_EQ(board().RandomFreeCell(), cell);
}

TEST_F(PlayCoreTest, ClearingTakesEveryTileOffAndLeavesTheCells) {
    for (int i = 0; i < 6; ++i)
        board().Place(i, 0, 2);  // x = 4 and 5 are off the grid: no tile
    EXPECT_EQ(Tiles(), 4);
    // Kept to show that clearing empties the nodes in place and does not replace them.
    const Node* first = board().nodeData[0].get();
    // Settle is not called, so the marks and the merged tiles of 2 2 2 2 are still there for
    // ClearCells to deal with.
    board().MoveTo(Direction::RIGHT);  // tiles under way when the board is cleared
    board().ClearCells();
    world.StepFrames(2);
    EXPECT_EQ(Tiles(), 0);
    ASSERT_EQ(board().nodeData.size(), 16u);
    EXPECT_EQ(board().nodeData[0].get(), first);
    for (const auto& node : board().nodeData) {
        EXPECT_FALSE(node->value);
        EXPECT_FALSE(node->realNodeObj);
        EXPECT_FALSE(node->combined);
    }
    EXPECT_EQ(world.engine().FindObjectOfType<NodeObject>(), nullptr) << "no tile object is left";
}

TEST_F(PlayCoreTest, FlyingCoinsCreditAtOnceAndNeverMakeACoinMidFlight) {
    CoinManager::instance()->SetCoins(100);
    FlyingCoins& coins = *board().coins;
    Object& canvas = *world.Find("Canvas");
    Text& counter = AddText(CreateUiObject(canvas, "counter", {0, 0}, {100, 50}), "100", 30);
    CoinSceneFields fields;
    fields.coinContainer = &CreateUiObject(canvas, "coinContainer", {0, 0}, {400, 400});
    fields.coinTemplate = [](Object& parent) -> Object& {
        Object& coin = CreateUiObject(parent, "coin", {0, 0}, {20, 20});
        AddImage(coin, "", {20, 20});
        return coin;
    };
    fields.maxCoins = 6;
    fields.minAnimationDuration = 0.2f;
    fields.maxAnimationDuration = 0.3f;
    coins.Configure(fields);
    coins.labels = {&counter};
    // Builds the pool from the container, template and limit, so Configure has to come first.
    coins.PrepareCoins();
    const size_t made = fields.coinContainer->ChildCount();
    ASSERT_EQ(made, 6u);

    // The balance becomes 100 + 5 = 105 at once. Three of those coins are still flying, so the
    // label's target is 105 - 3 = 102; the two that found no coin object are not waited for. All
    // six idle objects are taken, which empties the queue.
    coins.AnimateCoins({0, 0, 0}, 5);  // 10 coin objects wanted, 6 idle
    EXPECT_EQ(CoinManager::instance()->Coins(), 105) << "credited when awarded";
    EXPECT_EQ(coins.coinsLanding(), 3) << "the three paying coins that found a coin object";
    EXPECT_EQ(coins.ShownCoinTarget(), 102);
    EXPECT_TRUE(coins.coinsAnimationQueue.empty());
    ASSERT_TRUE(world.StepUntil([&] { return board().motion().Idle() && coins.coinsLanding() == 0; }, 120));
    EXPECT_EQ(coins.coinsAnimationQueue.size(), made) << "every coin is back in the pool";
    EXPECT_EQ(fields.coinContainer->ChildCount(), made) << "no coin was made or destroyed";
    coins.CoinCheck();
    ASSERT_TRUE(world.StepUntil([&] { return !coins.CurrentlyAnimatingCoins; }, 120));
    EXPECT_EQ(counter.text, "105");
}

// A board whose tiles keep the default pictures, whatever the monster theme, and the classic
// tiles that follow it.
TEST_F(PlayCoreTest, TilesFollowTheMonsterThemeUnlessTheirBoardSaysNot) {
    world.prefs().SetText(Constants::PREFS_CURRENT_THEME_MONSTER, Constants::PREFS_BEACH_THEME_MONSTERS);
    for (const bool follows : {true, false}) {
        board().ClearCells();
        NodeObject* tile = board().PlaceTile({0, 0});
        ASSERT_NE(tile, nullptr);
        // Set before SetValue, which picks the picture; 8 has style index 2 in both lists.
        tile->followsMonsterTheme = follows;
        tile->SetValue(8);
        EXPECT_EQ(tile->monImage->sprite, follows ? "beach_2" : "default_2") << follows;
    }
}

}  // namespace
}  // namespace qb::test
