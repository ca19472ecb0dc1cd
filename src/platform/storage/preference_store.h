#pragma once
// The preference store: a persistent map from text keys to 32-bit integers or texts.
//
// Contract (every implementation):
//   - One entry per key, holding either an integer or a text. Setting a key replaces its
//     entry, whatever type it held.
//   - GetInt on a missing key, or on a key holding a text, returns `defaultValue` (0 unless
//     given). GetText likewise returns `defaultValue` ("" unless given) for a missing key or
//     one holding an integer. HasKey is true for a key of either type.
//   - Keys and texts are arbitrary bytes (the empty key included) and are stored unchanged.
//   - A write is done when the call returns: a persistent store has committed it to disk, so
//     a crash or a kill right afterwards does not lose it. Flush() exists for callers that
//     want to say "this must be on disk now"; with per-write commits it has nothing left to do.
//   - Writes never fail from the caller's point of view: a store that cannot write logs the
//     reason and keeps the values in memory for the rest of the run (see the implementation).
//   - Main thread only; no locking.
//
// The public calls are not virtual; implementations provide the protected primitives
// (the non-virtual interface idiom keeps the defaults in one place).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qb {

using PreferenceValue = std::variant<std::int32_t, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    std::string GetText(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetText(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Flush();

    // The entry with its type, for tools and the scenario's `print pref`.
    std::optional<PreferenceValue> Find(std::string_view key) const;
    void Set(std::string_view key, const PreferenceValue& value);
    // Every key, sorted by byte value.
    std::vector<std::string> Keys() const;

protected:
    virtual std::optional<PreferenceValue> Load(std::string_view key) const = 0;
    virtual void Store(std::string_view key, const PreferenceValue& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
    virtual void Sync() = 0;
    virtual std::vector<std::string> AllKeys() const = 0;
};

}  // namespace qb
