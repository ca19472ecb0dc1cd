/*
 * Keeps the grants in a table, from placement to a list in order of registration, the last being
 * the current one. RewardReceivers owns the table; each handle holds only a weak pointer and an
 * id, and removes its entry when it ends. So the handle, not the registry, decides how long a
 * grant stays registered.
 */
#include "services/ads/reward_receivers.h"

#include "platform/core/engine.h"

namespace qb {

struct RewardReceiverHandle::Table {
    struct Entry {
        uint64_t id;
        std::function<void()> grant;
    };
    // A placement is a key only while its list has an entry. HasReceiver tests just the key and
    // Grant takes back() on that basis, so Remove must drop an emptied list.
    std::map<std::string, std::vector<Entry>, std::less<>> byPlacement;
    uint64_t nextId = 1;

    void Remove(uint64_t id) {
        for (auto it = byPlacement.begin(); it != byPlacement.end(); ++it) {
            std::vector<Entry>& entries = it->second;
            for (auto e = entries.begin(); e != entries.end(); ++e) {
                if (e->id != id)
                    continue;
                entries.erase(e);
                if (entries.empty())
                    byPlacement.erase(it);
                return;
            }
        }
    }
};

RewardReceiverHandle::RewardReceiverHandle(RewardReceiverHandle&& other) noexcept
    : registry_(std::move(other.registry_)), id_(other.id_) {
    other.registry_.reset();
}

RewardReceiverHandle& RewardReceiverHandle::operator=(RewardReceiverHandle&& other) noexcept {
    if (this != &other) {
        // Ends the registration held so far; otherwise its entry would stay in the table with no
        // handle to remove it.
        Reset();
        registry_ = std::move(other.registry_);
        id_ = other.id_;
        other.registry_.reset();
    }
    return *this;
}

void RewardReceiverHandle::Reset() {
    if (std::shared_ptr<Table> table = registry_.lock())
        table->Remove(id_);
    registry_.reset();
}

RewardReceivers::RewardReceivers() : table_(std::make_shared<RewardReceiverHandle::Table>()) {}

RewardReceivers& RewardReceivers::Of(Engine& engine) {
    return engine.Shared<RewardReceivers>();
}

RewardReceiverHandle RewardReceivers::Register(std::string_view placement, std::function<void()> grant) {
    // Ids count up and are not reused, so a handle can only remove its own entry.
    const uint64_t id = table_->nextId++;
    auto it = table_->byPlacement.find(placement);
    if (it == table_->byPlacement.end())
        it = table_->byPlacement
                 .emplace(std::string(placement), std::vector<RewardReceiverHandle::Table::Entry>{})
                 .first;
    it->second.push_back({id, std::move(grant)});
    return RewardReceiverHandle(table_, id);
}

bool RewardReceivers::HasReceiver(std::string_view placement) const {
    return table_->byPlacement.find(placement) != table_->byPlacement.end();
}

bool RewardReceivers::Grant(std::string_view placement) const {
    const auto it = table_->byPlacement.find(placement);
    if (it == table_->byPlacement.end())
        return false;
    // A copy: the grant may end its own registration (or register another) while it runs.
    const std::function<void()> grant = it->second.back().grant;
    // An empty function still counts as a receiver: nothing runs, and the result is true.
    if (grant)
        grant();
    return true;
}

RewardReceiverHandle RegisterRewardReceiver(Engine& engine, std::string_view placement,
                                            std::function<void()> grant) {
    return RewardReceivers::Of(engine).Register(placement, std::move(grant));
}

}  // namespace qb
