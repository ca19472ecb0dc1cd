// The preference-store contract, run against both implementations.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "platform/core/log.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/sqlite_preference_store.h"
#include "temp_dir.h"

namespace qb {
namespace {

struct StoreKind {
    const char* name;
    // Builds a fresh store for one test. The memory store ignores the folder, while the SQLite one
    // puts its file there.
    std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& dir)> open;
};

const StoreKind kStoreKinds[] = {
    {"Memory", [](const std::filesystem::path&) { return std::make_unique<MemoryPreferenceStore>(); }},
    {"Sqlite",
     [](const std::filesystem::path& dir) {
         return std::make_unique<SqlitePreferenceStore>(dir / SqlitePreferenceStore::kFileName);
     }},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferenceStoreContract : public testing::TestWithParam<StoreKind> {
protected:
    // The store is opened while log_ is already capturing, so a line logged during opening also
    // fails the test.
    void SetUp() override {
        Log::SetEcho(false);
        store_ = GetParam().open(dir_.Path());
    }
    // Applies to every contract test: normal use of a store must log nothing, whatever the level.
    void TearDown() override {
        for (const LogLine& line : log_.Lines()) {
            ADD_FAILURE() << "unexpected log line: " << line.text;
        }
    }

    // Members are destroyed in reverse order, so the store closes before the log capture ends and
    // before the folder it lives in goes away.
    test::TempDir dir_;
    LogCapture log_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreContract, MissingKeysReadAsTheGivenDefault) {
    EXPECT_EQ(store_->GetInt("unlocked_level"), 0);
    EXPECT_EQ(store_->GetInt("unlocked_level", 1), 1);
    EXPECT_EQ(store_->GetText("current_theme_bg"), "");
    EXPECT_EQ(store_->GetText("current_theme_bg", "beach_theme_bg"), "beach_theme_bg");
    EXPECT_FALSE(store_->HasKey("unlocked_level"));
    EXPECT_FALSE(store_->Find("unlocked_level").has_value());
}

TEST_P(PreferenceStoreContract, KeysAndValuesAreStoredUnchanged) {
    // The explicit length keeps the zero byte and the b after it; without it the string would stop
    // at "a".
    const std::string nul("a\0b", 3);
    const std::string longText(100000, 'x');
    struct Case {
        std::string key;
        PreferenceValue value;
    };
    // Covers both ends of the integer range, an empty key, quotes and SQL text, multi-byte
    // characters, an embedded zero byte, an empty value and a long one. A store that pasted keys
    // into SQL or relied on C strings would fail here.
    const Case cases[] = {
        {"remaining_coins", 1400},
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"", std::string("the empty key")},
        {"'); DROP TABLE prefs; --", std::string("\" OR 1=1 --")},
        {"ключ 🐙", std::string("значение 🐙")},
        {nul, nul},
        {"empty_text", std::string()},
        {"long", longText},
    };
    // Everything is written before anything is read, so one key overwriting another is caught too.
    for (const Case& c : cases) {
        store_->Set(c.key, c.value);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(store_->Find(c.key), std::optional<PreferenceValue>(c.value)) << "key " << c.key;
    }
    EXPECT_EQ(store_->GetText("empty_text", "default"), "") << "an empty text is a value, not a missing key";
}

// A read as the wrong type acts as if the key were missing, yet the entry stays and HasKey still
// reports it.
TEST_P(PreferenceStoreContract, ReadingAsTheOtherTypeYieldsTheDefault) {
    store_->SetText("free_theme_start", "2024-05-01");
    store_->SetInt("dark_mode", 1);

    EXPECT_EQ(store_->GetInt("free_theme_start", 7), 7);
    EXPECT_EQ(store_->GetText("dark_mode", "none"), "none");
    EXPECT_TRUE(store_->HasKey("free_theme_start"));

    store_->SetInt("free_theme_start", 3);  // a write replaces the entry, type included
    EXPECT_EQ(store_->GetInt("free_theme_start"), 3);
    EXPECT_EQ(store_->GetText("free_theme_start", "gone"), "gone");
}

TEST_P(PreferenceStoreContract, DeletingKeys) {
    store_->SetInt("b", 2);
    store_->SetInt("a", 1);
    store_->SetText("c", "three");

    store_->DeleteKey("b");
    // Deleting a key that does not exist must be harmless.
    store_->DeleteKey("never_written");
    EXPECT_FALSE(store_->HasKey("b"));
    // Compared as a vector, so the order of the keys counts as well as their presence.
    EXPECT_EQ(store_->Keys(), (std::vector<std::string>{"a", "c"}));

    store_->DeleteAll();
    EXPECT_TRUE(store_->Keys().empty());
    EXPECT_EQ(store_->GetInt("a", -1), -1);

    store_->SetInt("a", 5);  // the store is usable after DeleteAll
    store_->Flush();
    EXPECT_EQ(store_->GetInt("a"), 5);
}

TEST_P(PreferenceStoreContract, GroupedWritesAreSeenInsideTheGroupAndAfterIt) {
    store_->SetInt("remaining_coins", 1400);
    {
        // A group lasts as long as its Transaction object, so the braces in this test decide where
        // each group ends.
        PreferenceStore::Transaction outer(*store_);
        store_->SetInt("remaining_coins", 400);
        {
            PreferenceStore::Transaction inner(*store_);
            store_->SetInt("current_level", 13);
            // Across the nesting, remaining_coins goes from 1400 to 400, is deleted, and ends at
            // 200; each read must see the latest step even though the outer group is still open.
            store_->DeleteKey("remaining_coins");
            EXPECT_TRUE(store_->InTransaction());
        }
        EXPECT_TRUE(store_->InTransaction()) << "an inner group does not end the outer one";
        EXPECT_FALSE(store_->HasKey("remaining_coins"));
        store_->SetInt("remaining_coins", 200);
    }
    EXPECT_FALSE(store_->InTransaction());
    EXPECT_EQ(store_->GetInt("remaining_coins"), 200);
    EXPECT_EQ(store_->GetInt("current_level"), 13);
    EXPECT_TRUE(store_->UnsavedReason().empty());
}

// The memory store's commit record is what the game's grouping tests read: one commit per
// outermost group, one per write outside a group.
TEST(MemoryPreferenceStore, RecordsOneCommitPerOutermostGroup) {
    MemoryPreferenceStore store;
    store.RecordCommits(true);
    store.SetInt("remaining_coins", 1400);
    {
        // Both objects share one scope, so inner is destroyed before outer and only the latter
        // ends the group. The first write gives the commit {remaining_coins}, the two grouped
        // writes give one commit with both keys, and the empty group below adds none.
        PreferenceStore::Transaction outer(store);
        store.SetInt("remaining_coins", 400);
        PreferenceStore::Transaction inner(store);
        store.SetInt("current_level", 13);
    }
    { PreferenceStore::Transaction empty(store); }
    const std::vector<std::set<std::string>> expected = {{"remaining_coins"},
                                                         {"current_level", "remaining_coins"}};
    EXPECT_EQ(store.Commits(), expected);
}

// The names become part of the test names, where googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract, testing::ValuesIn(kStoreKinds),
                         [](const testing::TestParamInfo<StoreKind>& param) { return param.param.name; });

}  // namespace
}  // namespace qb
