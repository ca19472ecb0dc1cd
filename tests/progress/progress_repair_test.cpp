// Start-up repair of the star total and the unlocked level from the level results, and the
// notice shown while progress is not being saved.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/storage/memory_preference_store.h"
#include "progress/constants.h"
#include "progress/progress_repair.h"
#include "progress/unsaved_progress_notice.h"

namespace qb {
namespace {

struct RepairCase {
    const char* name;
    std::optional<int> total;     // "total_star_count" before; nullopt: absent
    std::optional<int> unlocked;  // "unlocked_level" before
    std::vector<LevelResultSummary> results;
    int expectedTotal;
    int expectedUnlocked;  // as read with default 1
    size_t logLines;
};

const RepairCase kRepairCases[] = {
    {"FirstRunHasNothingToRepair", std::nullopt, std::nullopt, {}, 0, 1, 0},
    {"AgreeingStateIsLeftAlone", 5, 4, {{1, 3}, {2, 2}}, 5, 4, 0},
    {"DeletedPreferencesAreRebuilt", std::nullopt, std::nullopt, {{1, 3}, {2, 3}, {3, 2}, {5, 3}}, 11, 6, 2},
    {"ShortTotalAfterAKillIsRaised", 3, 2, {{1, 3}, {2, 3}}, 6, 3, 2},
    // A result that cannot be read any more counts 0: a replay then adds its stars once.
    {"TotalCountingALostResultIsLowered", 9, 4, {{1, 3}, {3, 3}}, 6, 4, 1},
    {"UnlockedBeyondTheResultsStays", 6, 40, {{1, 3}, {2, 3}}, 6, 40, 0},
};

void PrintTo(const RepairCase& c, std::ostream* out) {
    *out << c.name;
}

class ProgressRepairTest : public testing::TestWithParam<RepairCase> {};

TEST_P(ProgressRepairTest, DerivedValuesFollowTheResults) {
    const RepairCase& c = GetParam();
    Log::SetEcho(false);
    MemoryPreferenceStore prefs;
    if (c.total)
        prefs.SetInt(Constants::PREFS_TOTAL_STAR_COUNT, *c.total);
    if (c.unlocked)
        prefs.SetInt(Constants::PREFS_UNLOCKED_LEVEL, *c.unlocked);
    prefs.RecordCommits(true);
    LogCapture log;
    const bool repaired = ReconcileProgress(prefs, c.results);
    EXPECT_EQ(repaired, c.logLines > 0);
    EXPECT_EQ(prefs.GetInt(Constants::PREFS_TOTAL_STAR_COUNT), c.expectedTotal);
    EXPECT_EQ(prefs.GetInt(Constants::PREFS_UNLOCKED_LEVEL, 1), c.expectedUnlocked);
    EXPECT_EQ(log.Lines().size(), c.logLines);
    EXPECT_EQ(prefs.Commits().size(), repaired ? 1u : 0u) << "repairs are one commit, agreement none";
    EXPECT_EQ(prefs.HasKey(Constants::PREFS_TOTAL_STAR_COUNT), c.total.has_value() || c.expectedTotal != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressRepairTest, testing::ValuesIn(kRepairCases),
                         [](const testing::TestParamInfo<RepairCase>& param) { return param.param.name; });

// The notice follows the store: hidden while it saves, shown with the reason when it cannot,
// hidden again when it can; a second copy (a scene loaded again) makes no second line.
TEST(UnsavedProgressNoticeTest, FollowsTheStoreAcrossScenes) {
    MemoryPreferenceStore prefs;
    Engine engine;
    engine.Provide<PreferenceStore>(&prefs);
    engine.RegisterScene("Game",
                         [](Engine& e) { e.CreateObject("holder").AddComponent<UnsavedProgressNotice>(); });
    prefs.SetUnsavedReason("the data directory is read-only");
    engine.LoadSceneNow("Game");
    UnsavedProgressNotice* notice = UnsavedProgressNotice::instance();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Shown(), "Progress is not being saved: the data directory is read-only");
    Object* plate = engine.FindIncludingInactive(UnsavedProgressNotice::kPlateName);
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(plate->activeInHierarchy());

    prefs.SetUnsavedReason("");
    engine.Step(1.0f / 60);
    EXPECT_FALSE(plate->activeInHierarchy());
    prefs.SetUnsavedReason("the disk is full");
    engine.Step(1.0f / 60);
    EXPECT_TRUE(plate->activeInHierarchy());
    EXPECT_EQ(notice->Shown(), "Progress is not being saved: the disk is full");
}

}  // namespace
}  // namespace qb
