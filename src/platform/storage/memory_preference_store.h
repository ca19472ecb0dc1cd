#pragma once
// A preference store that lives in memory only: for tests, and the stand-in the SQLite store
// falls back to when its file cannot be used. Same contract as PreferenceStore; nothing is
// kept after the object dies.

#include <functional>
#include <map>

#include "platform/storage/preference_store.h"

namespace qb {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;

protected:
    std::optional<PreferenceValue> Load(std::string_view key) const override;
    void Store(std::string_view key, const PreferenceValue& value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    void Sync() override {}
    std::vector<std::string> AllKeys() const override;

private:
    std::map<std::string, PreferenceValue, std::less<>> entries_;
};

}  // namespace qb
