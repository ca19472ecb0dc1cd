#pragma once
// Reward receivers: who gets the reward of a rewarded video, by placement name.
//
// The ads manager knows the placements and their analytics, not the game objects that pay
// them out. Whatever pays out a placement registers a grant for it while it can take one and
// keeps the handle; dropping the handle (or destroying its owner) unregisters it. The ads
// manager then hands each reward to the receiver registered for its placement, or writes one
// log line when there is none. So services never name a board or a panel, and a new receiver
// is one registration in its own folder:
//
//   class Board : public Component {
//       void OnEnable() override {
//           extraCoins_ = RegisterRewardReceiver(engine(), placements::kExtraCoins,
//                                                [this] { HundredCoinsLevelUpReward(); });
//       }
//       void OnDisable() override { extraCoins_ = {}; }
//       RewardReceiverHandle extraCoins_;
//   };
//
// The registry belongs to one engine (Engine::Shared), so two engines in one process (tests)
// never see each other's receivers, and it needs no scene object to be found. When several
// receivers hold the same placement, the most recently registered one gets the reward; the
// earlier one gets it again once the later one unregisters. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class Engine;

// Owns one registration; moving it moves the registration, destroying it ends it. A handle may
// outlive the registry (the engine going away first): ending it is then harmless.
class RewardReceiverHandle {
public:
    RewardReceiverHandle() = default;
    RewardReceiverHandle(RewardReceiverHandle&& other) noexcept;
    RewardReceiverHandle& operator=(RewardReceiverHandle&& other) noexcept;
    RewardReceiverHandle(const RewardReceiverHandle&) = delete;
    RewardReceiverHandle& operator=(const RewardReceiverHandle&) = delete;
    ~RewardReceiverHandle() { Reset(); }

    void Reset();
    bool registered() const { return !registry_.expired(); }

private:
    friend class RewardReceivers;
    struct Table;
    RewardReceiverHandle(std::weak_ptr<Table> registry, uint64_t id)
        : registry_(std::move(registry)), id_(id) {}

    std::weak_ptr<Table> registry_;
    uint64_t id_ = 0;
};

class RewardReceivers {
public:
    RewardReceivers();

    // The engine's registry, made on first use.
    static RewardReceivers& Of(Engine& engine);

    [[nodiscard]] RewardReceiverHandle Register(std::string_view placement, std::function<void()> grant);
    bool HasReceiver(std::string_view placement) const;
    // Runs the placement's current grant; false when nothing is registered for it.
    bool Grant(std::string_view placement) const;

private:
    std::shared_ptr<RewardReceiverHandle::Table> table_;
};

// RewardReceivers::Of(engine).Register(placement, grant).
[[nodiscard]] RewardReceiverHandle RegisterRewardReceiver(Engine& engine, std::string_view placement,
                                                          std::function<void()> grant);

}  // namespace qb
