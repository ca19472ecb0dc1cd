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
//   - Writes that belong together (a won level: its stars, levels and coins) are grouped
//     with a Transaction: they are committed at once when the outermost group ends, so a
//     kill leaves all of them or none. Reads inside a group see its writes. Groups nest.
//   - Writes never fail from the caller's point of view: a store that cannot write logs the
//     reason and keeps the values in memory (see the implementation). UnsavedReason() then
//     says why, so the game can tell the player that progress is not being saved.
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

    // Writes made while one of these lives are committed together when the outermost one
    // ends:
    //     { PreferenceStore::Transaction group(prefs); prefs.SetInt(...); prefs.SetInt(...); }
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PreferenceStore& store_;
    };
    bool InTransaction() const { return groupDepth_ > 0; }

    // Keeps the store's journal small (a persistent store folds its write-ahead log into the
    // database and truncates it). Called at start and after each level end.
    void Checkpoint();

    // Empty while writes are kept as promised; otherwise why they are not reaching the disk
    // ("the disk is full", "the data directory is read-only").
    std::string UnsavedReason() const;

protected:
    virtual std::optional<PreferenceValue> Load(std::string_view key) const = 0;
    virtual void Store(std::string_view key, const PreferenceValue& value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;
    virtual void Sync() = 0;
    virtual std::vector<std::string> AllKeys() const = 0;
    // The outermost group begins and ends; nested groups do not reach these.
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
    virtual void Compact() {}
    virtual std::string WhyUnsaved() const { return {}; }

private:
    int groupDepth_ = 0;
};

}  // namespace qb
