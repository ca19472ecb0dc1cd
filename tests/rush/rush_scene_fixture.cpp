/*
 * Drives a real rush scene for the tests and reads its state back. Start writes the preferences
 * before it loads the scene, so the new game opens with the wanted coins and best score. SetCells
 * then swaps the random opening tiles for known ones and waits for them to settle, so the next key
 * meets a waiting board. The board is looked up by name on every call, so access follows the scene
 * loaded last and no reference needs to survive a reload.
 */
#include "rush_scene_fixture.h"

#include "board/play/node_object.h"
#include "board/play/price_label.h"
#include "platform/ui/text.h"
#include "progress/coin_manager.h"
#include "progress/constants.h"
#include "scenes/scenes.h"

namespace qb::test {

RushSceneTest::RushSceneTest() {
    world.engine().random().Seed(20240611u);
    RegisterScenes(world.engine());
}

RushBoard& RushSceneTest::Start(int coins, int best) {
    world.prefs().SetInt(Constants::PREFS_REMAINING_COINS, coins);
    if (best >= 0) {
        world.prefs().SetInt(Constants::PREFS_HIGH_SCORE_RUSH, best);
    } else {
        world.prefs().DeleteKey(Constants::PREFS_HIGH_SCORE_RUSH);
    }
    // A second Start in one test can find a manager already alive, so the balance is set on it as
    // well as in the store.
    if (CoinManager* manager = CoinManager::instance())
        manager->SetCoins(coins);
    // Loading runs the scene's first frame.
    EXPECT_TRUE(world.LoadScene("RushMode"));
    Events();
    return board();
}

RushBoard& RushSceneTest::board() {
    RushBoard* found = nullptr;
    if (Object* holder = world.Find("NodeBoard"))
        found = holder->GetComponent<RushBoard>();
    // The method returns a reference and has nothing to give back without a board, so it throws,
    // which ends the test at once.
    if (found == nullptr)
        throw std::runtime_error("no rush board in the scene");
    return *found;
}

void RushSceneTest::Settle() {
    // A failed ASSERT returns from this helper only; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(world.StepUntil([this] { return board().IsSettled(); }, 600))
        << "state " << RushBoard::StateName(board().state);
}

void RushSceneTest::SetCells(const std::vector<std::array<int, 3>>& tiles) {
    board().ClearCells();
    for (const auto& [x, y, value] : tiles) {
        board().CreateSpecificBlock(x, y, value);
        ASSERT_TRUE(board().NodeAt({x, y})->realNodeObj) << x << ", " << y;
    }
    Settle();
}

void RushSceneTest::FillStuck() {
    std::vector<std::array<int, 3>> tiles;
    for (int y = 0; y < 4; ++y) {
        // Even rows read 2 4 8 16 and odd rows 8 16 2 4, so no cell equals its neighbour in either
        // direction.
        for (int x = 0; x < 4; ++x)
            tiles.push_back({x, y, 2 << ((x + 2 * (y % 2)) % 4)});
    }
    SetCells(tiles);
}

std::string RushSceneTest::Row(int y) {
    std::string row;
    for (int x = 0; x < 4; ++x) {
        const Node* node = board().NodeAt({x, y});
        row += (x == 0 ? "" : " ") + (node->value ? std::to_string(*node->value) : std::string("N"));
    }
    return row;
}

int RushSceneTest::TileCount() {
    int count = 0;
    // The list can hold empty references, so its size is not the number of tiles.
    for (const Ref<NodeObject>& tile : board().realNodeList)
        count += tile ? 1 : 0;
    return count;
}

int RushSceneTest::Coins() {
    return CoinManager::instance()->Coins();
}

bool RushSceneTest::Showing(std::string_view name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    return object != nullptr && object->activeInHierarchy();
}

std::string RushSceneTest::LabelText(std::string_view name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    // A missing label yields a text naming it, so the comparison fails readably instead of
    // crashing.
    return text != nullptr ? text->text : "<no label " + std::string(name) + ">";
}

Color RushSceneTest::PriceColour(const Ref<Object>& button) {
    const Text* label = PriceLabel(button);
    return label != nullptr ? label->color : Color{};
}

}  // namespace qb::test
