#include "platform/storage/memory_preference_store.h"

namespace qb {

std::optional<PreferenceValue> MemoryPreferenceStore::Load(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryPreferenceStore::Store(std::string_view key, const PreferenceValue& value) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), value);
        return;
    }
    it->second = value;
}

void MemoryPreferenceStore::Erase(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) {
        entries_.erase(it);
    }
}

void MemoryPreferenceStore::EraseAll() {
    entries_.clear();
}

std::vector<std::string> MemoryPreferenceStore::AllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace qb
