#include "app/scenario_board.h"

#include "board/board.h"
#include "board/board_probe.h"
#include "platform/core/engine.h"
#include "progress/coin_manager.h"

namespace qb {
namespace {

class ClassicScenarioBoard final : public ScenarioBoard {
public:
    explicit ClassicScenarioBoard(Board& board) : board_(&board) {}
    std::string Place(int x, int y, int value) override { return PlaceTile(*board_, x, y, value); }
    void Clear() override { ClearBoard(*board_); }
    bool Settled() override { return IsSettled(*board_); }
    std::string Picture() override { return BoardPicture(*board_); }
    std::string StateName() override { return qb::StateName(*board_); }

private:
    Board* board_;
};

}  // namespace

ScenarioHooks GameScenarioHooks(Engine& engine) {
    // One adapter at a time; it points at whichever board the scene has now.
    auto adapter = std::make_shared<std::unique_ptr<ClassicScenarioBoard>>();
    ScenarioHooks hooks;
    hooks.board = [&engine, adapter]() -> ScenarioBoard* {
        Board* board = FindBoard(engine);
        if (board == nullptr)
            return nullptr;
        *adapter = std::make_unique<ClassicScenarioBoard>(*board);
        return adapter->get();
    };
    hooks.coins = []() -> std::optional<int> {
        CoinManager* coins = CoinManager::instance();
        if (coins == nullptr)
            return std::nullopt;
        return coins->Coins();
    };
    return hooks;
}

}  // namespace qb
