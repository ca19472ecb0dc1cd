/*
 * Forwards the public calls to the protected virtual primitives, keeping type checks and defaults
 * out of the backends. Single-key reads go through Load, and both typed setters end in Store.
 * Transactions share one depth counter on the store, and a backend hears of a group only when that
 * counter leaves or returns to zero.
 */
#include "platform/storage/preference_store.h"

#include <utility>

namespace qb {

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const std::optional<PreferenceValue> value = Load(key);
    if (!value || !std::holds_alternative<std::int32_t>(*value)) {
        return defaultValue;
    }
    return std::get<std::int32_t>(*value);
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view defaultValue) const {
    std::optional<PreferenceValue> value = Load(key);
    // The null test comes first because holds_alternative dereferences the optional. A stored
    // integer 5 yields the default here, not "5".
    if (!value || !std::holds_alternative<std::string>(*value)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(std::move(*value));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Store(key, PreferenceValue(value));
}

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
    Store(key, PreferenceValue(std::string(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Load(key).has_value();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Erase(key);
}

void PreferenceStore::DeleteAll() {
    EraseAll();
}

void PreferenceStore::Flush() {
    Sync();
}

std::optional<PreferenceValue> PreferenceStore::Find(std::string_view key) const {
    return Load(key);
}

void PreferenceStore::Set(std::string_view key, const PreferenceValue& value) {
    Store(key, value);
}

std::vector<std::string> PreferenceStore::Keys() const {
    return AllKeys();
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
    // Tests the old depth: 0 becomes 1 and begins the group, 1 becomes 2 silently.
    if (store_.groupDepth_++ == 0)
        store_.BeginGroup();
}

PreferenceStore::Transaction::~Transaction() {
    // Tests the new depth, so InTransaction() is already false inside EndGroup;
    // SqlitePreferenceStore's CatchUp returns early otherwise.
    if (--store_.groupDepth_ == 0)
        store_.EndGroup();
}

void PreferenceStore::Checkpoint() {
    Compact();
}

std::string PreferenceStore::UnsavedReason() const {
    return WhyUnsaved();
}

}  // namespace qb
