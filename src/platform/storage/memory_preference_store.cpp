/*
 * Keeps preferences in an ordered map and, while recording is on, logs which keys each commit
 * wrote. Store, Erase and EraseAll call Note before they touch the map; Note puts the key in the
 * open group or makes it a commit of its own, and EndGroup turns the group into one commit.
 */
#include "platform/storage/memory_preference_store.h"

namespace qb {

std::optional<PreferenceValue> MemoryPreferenceStore::Load(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemoryPreferenceStore::Note(std::string_view key) {
    if (!recording_)
        return;
    if (InTransaction()) {
        group_.emplace(key);
    } else {
        commits_.push_back({std::string(key)});
    }
}

void MemoryPreferenceStore::EndGroup() {
    // A transaction that noted no key adds no commit, rather than an empty set.
    if (!group_.empty())
        commits_.push_back(std::move(group_));
    // A moved-from set has unspecified contents, so it is emptied explicitly.
    group_.clear();
}

void MemoryPreferenceStore::Store(std::string_view key, const PreferenceValue& value) {
    Note(key);
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), value);
        return;
    }
    it->second = value;
}

void MemoryPreferenceStore::Erase(std::string_view key) {
    Note(key);
    const auto it = entries_.find(key);
    if (it != entries_.end()) {
        entries_.erase(it);
    }
}

void MemoryPreferenceStore::EraseAll() {
    Note("*");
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
