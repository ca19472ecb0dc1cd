// Kills at every write: the game is run through a scenario (a first win, a replayed win, a
// skip, a purchase) and killed with SIGKILL just before its 1st, 2nd, 3rd ... write to the data
// directory (QUIBBLOX_KILL_BEFORE_WRITE, see platform/storage/write_points.h), until a run gets
// through. After each kill the game is started again, and then:
//   - no temporary file is left, the preferences pass PRAGMA integrity_check and no
//     half-finished level result is pending;
//   - the star total is the sum of the result files and the unlocked level is past every
//     level with a result;
//   - either the whole of the flow landed (the level's result, stars, levels and coins are
//     those of an uninterrupted run) or none of it did (stars, levels and, where something
//     was paid, coins as before);
//   - played on (the flow run again when it had not landed), the game ends where an
//     uninterrupted run ends: nothing lost, nothing paid twice, nothing to play again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/level_save_object.h"
#include "run_game.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

using test::GameRun;
using test::Outcome;

// The flow's scenario, killed before write `killAt` (0: never).
Outcome RunGame(const fs::path& data, const std::string& scenario, int killAt) {
    return test::RunGame(data, scenario, GameRun{.killAt = killAt});
}

// What the data directory holds after a run.
struct Progress {
    std::map<std::string, std::string> prefs;  // key -> value as text
    std::map<int, int> results;                // level -> stars
    std::vector<std::string> temporaryFiles;
    std::string integrity;

    int Int(const std::string& key, int fallback = 0) const {
        const auto it = prefs.find(key);
        return it == prefs.end() ? fallback : std::stoi(it->second);
    }
    int Stars() const { return Int("total_star_count"); }
    int Coins() const { return Int("remaining_coins"); }
    int Unlocked() const { return Int("unlocked_level", 1); }
    int Current() const { return Int("current_level"); }
    int ResultOf(int level) const {
        const auto it = results.find(level);
        return it == results.end() ? 0 : it->second;
    }
    std::string Describe() const {
        std::ostringstream out;
        out << "stars " << Stars() << ", coins " << Coins() << ", unlocked " << Unlocked() << ", current "
            << Current() << ", results";
        for (const auto& [level, stars] : results)
            out << " " << level << ":" << stars;
        return out.str();
    }
};

Progress Read(const fs::path& data) {
    Progress progress;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos)
            progress.temporaryFiles.push_back(name);
        int level = 0;
        if (std::sscanf(name.c_str(), "level%d.save", &level) == 1) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            LevelSaveObject record;
            if (DecodeLevelSave(bytes, record).Ok())
                progress.results[level] = record.levelStars;
        }
    }
    sqlite3* db = nullptr;
    const std::string uri = "file:" + (data / "prefs.sqlite").string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            progress.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                progress.prefs[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return progress;
}

struct Flow {
    const char* name;
    std::vector<const char*> setup;  // scenarios that make the state before the flow
    const char* scenario;
    int level;  // the level whose result the flow writes (0: none)
    bool pays;  // coins go out: they must change exactly once
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.name;
}

const Flow kFlows[] = {
    {"FirstWin", {}, "first_win", 1, false},
    {"ReplayedWin", {"replay_setup"}, "replayed_win", 1, false},
    {"Skip", {"skip_setup"}, "skip", 12, true},
    {"Purchase", {"purchase_setup"}, "purchase", 0, true},
};

class CrashPointTest : public testing::TestWithParam<Flow> {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("quibblox-crash-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "before");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path Fresh(const std::string& name) {
        const fs::path dir = root_ / name;
        fs::remove_all(dir);
        fs::copy(root_ / "before", dir, fs::copy_options::recursive);
        return dir;
    }

    fs::path root_;
};

TEST_P(CrashPointTest, EveryKillLeavesAllOrNothingAndPlayingOnLosesNothing) {
    const Flow& flow = GetParam();
    for (const char* setup : flow.setup)
        ASSERT_EQ(RunGame(root_ / "before", setup, 0), Outcome::Finished) << setup;
    const Progress before = Read(root_ / "before");

    const fs::path reference = Fresh("reference");
    ASSERT_EQ(RunGame(reference, flow.scenario, 0), Outcome::Finished);
    const Progress after = Read(reference);
    const bool paid = after.Coins() != before.Coins();
    ASSERT_TRUE(!flow.pays || paid) << "the flow pays nothing: " << after.Describe();
    if (flow.level > 0) {
        ASSERT_GT(after.ResultOf(flow.level), before.ResultOf(flow.level)) << after.Describe();
    }
    auto landed = [&](const Progress& p) {
        return flow.level > 0 ? p.ResultOf(flow.level) == after.ResultOf(flow.level)
                              : p.Coins() == after.Coins();
    };

    int kills = 0;
    for (int killAt = 1;; ++killAt) {
        ASSERT_LT(killAt, 200) << "the flow never got through";
        SCOPED_TRACE("killed before write " + std::to_string(killAt));
        const fs::path data = Fresh("run");
        const Outcome outcome = RunGame(data, flow.scenario, killAt);
        ASSERT_NE(outcome, Outcome::Failed);
        if (outcome == Outcome::Finished)
            break;
        ++kills;

        ASSERT_EQ(RunGame(data, "restart", 0), Outcome::Finished);
        const Progress restarted = Read(data);
        const std::string state = restarted.Describe();
        EXPECT_TRUE(restarted.temporaryFiles.empty()) << restarted.temporaryFiles.front();
        EXPECT_EQ(restarted.integrity, "ok");
        EXPECT_EQ(restarted.prefs.count("pending_level_result"), 0u) << state;
        int sum = 0, highest = 0;
        for (const auto& [level, stars] : restarted.results) {
            sum += stars;
            highest = std::max(highest, level);
        }
        EXPECT_EQ(restarted.Stars(), sum) << state;
        EXPECT_GE(restarted.Unlocked(), highest + 1) << state;

        if (landed(restarted)) {
            EXPECT_EQ(restarted.Stars(), after.Stars()) << state;
            EXPECT_EQ(restarted.Unlocked(), after.Unlocked()) << state;
            EXPECT_EQ(restarted.Current(), after.Current()) << "nothing to play again: " << state;
            EXPECT_EQ(restarted.Coins(), after.Coins()) << state;
            continue;
        }
        EXPECT_EQ(restarted.Stars(), before.Stars()) << state;
        EXPECT_EQ(restarted.Unlocked(), before.Unlocked()) << state;
        if (flow.pays) {
            EXPECT_EQ(restarted.Coins(), before.Coins()) << "paid for nothing: " << state;
        } else {
            EXPECT_GE(restarted.Coins(), before.Coins()) << state;
        }
        // Played on: the flow again, now without a kill.
        ASSERT_EQ(RunGame(data, flow.scenario, 0), Outcome::Finished);
        const Progress replayed = Read(data);
        EXPECT_EQ(replayed.Stars(), after.Stars()) << replayed.Describe();
        EXPECT_EQ(replayed.Unlocked(), after.Unlocked()) << replayed.Describe();
        EXPECT_EQ(replayed.Current(), after.Current()) << replayed.Describe();
        EXPECT_TRUE(landed(replayed)) << replayed.Describe();
        if (flow.pays) {
            EXPECT_EQ(replayed.Coins(), after.Coins()) << "paid twice or not at all: " << replayed.Describe();
        } else {
            EXPECT_GE(replayed.Coins(), after.Coins()) << "coins lost: " << replayed.Describe();
        }
    }
    std::printf("%s: killed at each of %d writes\n", flow.name, kills);
    EXPECT_GT(kills, 3);
}

// The preferences deleted, the result files kept: the next start rebuilds the star total and
// the unlocked level from the files.
TEST_P(CrashPointTest, DeletedPreferencesAreRebuiltFromTheResults) {
    if (GetParam().level == 0)
        GTEST_SKIP() << "the flow writes no result";
    for (const char* setup : GetParam().setup)
        ASSERT_EQ(RunGame(root_ / "before", setup, 0), Outcome::Finished) << setup;
    const fs::path data = Fresh("run");
    ASSERT_EQ(RunGame(data, GetParam().scenario, 0), Outcome::Finished);
    const Progress played = Read(data);
    for (const char* companion : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"})
        fs::remove(data / companion);
    ASSERT_EQ(RunGame(data, "restart", 0), Outcome::Finished);
    const Progress rebuilt = Read(data);
    EXPECT_EQ(rebuilt.Stars(), played.Stars()) << rebuilt.Describe();
    EXPECT_EQ(rebuilt.Unlocked(), played.Unlocked()) << rebuilt.Describe();
}

INSTANTIATE_TEST_SUITE_P(Flows, CrashPointTest, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& param) { return param.param.name; });

// A result file damaged after level 1 was won with one star: it counts as no result, so the
// replay's three stars are counted once (total 3), not on top of the lost star (4).
TEST(DamagedResult, ReplayedToAWinIsCountedOnce) {
    const fs::path data = fs::temp_directory_path() / ("quibblox-damaged-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    ASSERT_EQ(RunGame(data, "replay_setup", 0), Outcome::Finished);
    ASSERT_EQ(Read(data).Stars(), 1);
    std::ofstream(data / "level1.save", std::ios::binary | std::ios::trunc) << "not a level result";
    ASSERT_EQ(RunGame(data, "restart", 0), Outcome::Finished);
    EXPECT_EQ(Read(data).Stars(), 0) << "a damaged result holds no stars";
    ASSERT_EQ(RunGame(data, "replayed_win", 0), Outcome::Finished);
    const Progress replayed = Read(data);
    EXPECT_EQ(replayed.ResultOf(1), 3);
    EXPECT_EQ(replayed.Stars(), 3) << replayed.Describe();
    fs::remove_all(data);
}

}  // namespace
}  // namespace qb
