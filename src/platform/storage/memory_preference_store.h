#pragma once
// A preference store that lives in memory only: for tests, and the stand-in the SQLite store
// falls back to when its file cannot be used. Same contract as PreferenceStore; nothing is
// kept after the object dies.
//
// Asked to, it records its commits, so tests can see which writes were committed together:
// each write outside a transaction is one commit, a transaction one commit of every key it
// wrote.

#include <functional>
#include <map>
#include <set>

#include "platform/storage/preference_store.h"

namespace qb {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;

    void RecordCommits(bool on) { recording_ = on; }
    // The keys of each commit recorded, oldest first (DeleteAll commits the key "*").
    const std::vector<std::set<std::string>>& Commits() const { return commits_; }
    void ClearCommits() { commits_.clear(); }
    // What UnsavedReason() answers, for tests of the game's notice.
    void SetUnsavedReason(std::string why) { unsaved_ = std::move(why); }

protected:
    std::optional<PreferenceValue> Load(std::string_view key) const override;
    void Store(std::string_view key, const PreferenceValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void Sync() override {}
    std::vector<std::string> AllKeys() const override;
    void BeginGroup() override { group_.clear(); }
    void EndGroup() override;
    std::string WhyUnsaved() const override { return unsaved_; }

private:
    void Note(std::string_view key);

    std::map<std::string, PreferenceValue, std::less<>> entries_;
    std::vector<std::set<std::string>> commits_;
    std::set<std::string> group_;
    std::string unsaved_;
    bool recording_ = false;
};

}  // namespace qb
