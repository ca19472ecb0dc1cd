#pragma once
// The themes' tests: a headless world with every scene registered, on a store that notes which
// writes were grouped, and a clock the test moves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/wall_clock.h"
#include "platform/headless/headless_world.h"
#include "platform/services/local/service_settings.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/text_resources.h"

namespace qb::test {

// A store in memory that remembers, for each write, the key and how many groups had been
// committed before it (writes with the same number inside a group land together).
class GroupNotingStore final : public PreferenceStore {
public:
    struct Write {
        std::string key;
        bool grouped;
        int commitsBefore;
    };
    std::vector<Write> writes;

protected:
    std::optional<PreferenceValue> Load(std::string_view key) const override { return inner_.Find(key); }
    void Store(std::string_view key, const PreferenceValue& value) override {
        writes.push_back({std::string(key), InTransaction(), commits_});
        inner_.Set(key, value);
    }
    void Erase(std::string_view key) override { inner_.DeleteKey(key); }
    void EraseAll() override { inner_.DeleteAll(); }
    void Sync() override {}
    std::vector<std::string> AllKeys() const override { return inner_.Keys(); }
    void EndGroup() override { ++commits_; }

private:
    MemoryPreferenceStore inner_;
    int commits_ = 0;
};

class ThemesTest : public ::testing::Test {
protected:
    ThemesTest();

    void Load(const std::string& scene) { ASSERT_TRUE(world.LoadScene(scene)); }
    bool Shown(const std::string& name);
    std::string SpriteOf(const std::string& name);
    std::string TextOf(const std::string& name);
    PreferenceStore& prefs() { return world.prefs(); }
    // The home screen with its theme panel open.
    void OpenThemePanel();

    GroupNotingStore* store;
    HeadlessWorld world;
    // The engine's wall clock, which the test moves.
    ManualWallClock clock{WallTime(std::chrono::hours(24 * 365 * 56))};
    TextResources resources;
    ServiceSettings settings;
};

}  // namespace qb::test
