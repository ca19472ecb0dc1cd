#pragma once
// The calendar's tests: the home screen on a headless world with the shipped data, a wall clock
// that stands still until the test moves it, and a preference store that remembers the order of
// its writes.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/wall_clock.h"
#include "platform/headless/headless_world.h"
#include "platform/services/local/service_settings.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/text_resources.h"

namespace qb {
class DailyRewards;
class DailyRewardsInterface;
}  // namespace qb

namespace qb::test {

using Lines = std::vector<std::string>;

// A memory store that lists every key written, in order, with "begin" and "commit" around
// each group of writes.
class WriteOrderStore : public PreferenceStore {
public:
    std::vector<std::string> writes;

protected:
    std::optional<PreferenceValue> Load(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        return it != values_.end() ? std::optional<PreferenceValue>(it->second) : std::nullopt;
    }
    void Store(std::string_view key, const PreferenceValue& value) override {
        writes.emplace_back(key);
        values_[std::string(key)] = value;
    }
    void Erase(std::string_view key) override { values_.erase(std::string(key)); }
    void EraseAll() override { values_.clear(); }
    void Sync() override {}
    std::vector<std::string> AllKeys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values_)
            keys.push_back(key);
        return keys;
    }
    void BeginGroup() override { writes.emplace_back("begin"); }
    void EndGroup() override { writes.emplace_back("commit"); }

private:
    std::map<std::string, PreferenceValue> values_;
};

class CalendarTest : public ::testing::Test {
protected:
    CalendarTest();

    // The home screen, with the calendar's panel opened from its button.
    void OpenHomeAndPanel();
    // Stores a claim of `day` made `hoursAgo` hours before the clock (negative: after it).
    void StoreClaim(int day, double hoursAgo);
    void Advance(std::chrono::seconds by) {
        clock.Advance(by);
        world.StepFrames(1);
    }

    DailyRewards& Calendar();
    DailyRewardsInterface& Panel();
    Lines NewEvents() { return world.services().analytics.TakeNewEventLines(); }
    Lines NewLog();
    std::string TextOf(const std::string& name);
    bool Shown(const std::string& name);
    int Coins();
    // The state of each day entry, "A" available, "-" unavailable, "C" claimed.
    std::string States();

    static WallTime At(std::string_view iso);

    WriteOrderStore* store;
    HeadlessWorld world;
    ManualWallClock clock{At("2026-06-10T09:00:00Z")};
    TextResources resources;
    ServiceSettings settings;
};

}  // namespace qb::test
