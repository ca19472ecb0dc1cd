// Sign-in with the local profile, the cloud wrapper's start, and the local "RushMode"
// leaderboard that rush submissions reach, with its top five and their dates.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/core/wall_clock.h"
#include "platform/headless/headless_world.h"
#include "platform/services/local/local_game_services.h"
#include "platform/services/services.h"
#include "services/game_services/game_services_manager.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// Runs sign-in and score submission against the local services, with a headless world, a manual
// clock and a leaderboard file in a directory of its own for each test. The constructor registers
// a scene holding the two managers; nothing of it exists until a test loads it. Tests put their
// own services in place through ScopedService before loading the scene, so that the managers find
// them when they start.
class GameServicesTest : public ::testing::Test {
protected:
    GameServicesTest() {
        dir_ = fs::temp_directory_path() / ("quibblox-game-services-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        world.engine().Provide<WallClock>(&clock);
        world.engine().RegisterScene("Services", [](Engine& engine) {
            Object& holder = engine.CreateObject("GameServicesManager");
            holder.AddComponent<GameServicesManager>();
            holder.AddComponent<CloudServicesManager>();
        });
    }
    ~GameServicesTest() override {
        // The scene's objects go first, while the clock and the services of the world are still
        // there; the clock is withdrawn next, since it is destroyed before the world.
        world.engine().DestroyAllObjects();
        world.engine().Provide<WallClock>(nullptr);
        fs::remove_all(dir_);
    }
    std::vector<std::string> NewLog() {
        std::vector<std::string> lines;
        // Taking the lines also uses them up, so a bare call to NewLog discards what was logged so
        // far.
        for (const LogLine& line : world.log().TakeNew())
            lines.push_back(line.text);
        return lines;
    }
    std::unique_ptr<LocalCloudServices> Leaderboard(const std::string& player) {
        // Each call opens a new object on the same file, which lets a test check what is stored
        // and not just what one object remembers.
        return std::make_unique<LocalCloudServices>(Services::EventsOf(world.engine()),
                                                    dir_ / "leaderboard.sqlite", &world.engine(), player);
    }
    static std::vector<std::string> Lines(const std::vector<LeaderboardEntry>& entries) {
        std::vector<std::string> lines;
        for (const LeaderboardEntry& e : entries)
            lines.push_back(std::to_string(e.score) + " " + e.player + " " + e.time);
        return lines;
    }

    HeadlessWorld world;
    ManualWallClock clock{*ParseIsoInstant("2026-03-29T01:30:00Z")};
    fs::path dir_;
};

TEST_F(GameServicesTest, TheLocalProfileIsTheSettingsNameElseTheAccountsName) {
    EXPECT_EQ(LocalPlayerName("Robin"), "Robin");
    // The expected name is read from the system's user database, so the test does not depend on
    // environment variables such as USER.
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(LocalPlayerName(""), account->pw_name);
}

TEST_F(GameServicesTest, TheFirstScreenSignsThePlayerInAndStartsTheCloudWrapper) {
    LocalGameServices profile(Services::EventsOf(world.engine()), "Robin");
    auto cloud = Leaderboard("Robin");
    // Declared after the services they point to, so these registrations are undone before the
    // services are destroyed.
    ScopedService<GameServices> useProfile(world.engine(), &profile);
    ScopedService<CloudServices> useCloud(world.engine(), cloud.get());
    EXPECT_EQ(profile.PlayerDisplayName(), "") << "nobody is signed in yet";
    NewLog();
    ASSERT_TRUE(world.LoadScene("Services"));
    world.StepFrames(3);
    // The whole list is compared, so the welcome has to come before the wrapper's line and nothing
    // else may be logged. The newline is part of the message.
    EXPECT_EQ(NewLog(), (std::vector<std::string>{"Welcome Robin\n", "Initialized"}));
    EXPECT_EQ(profile.PlayerDisplayName(), "Robin");
}

TEST_F(GameServicesTest, AFailedSignInWritesOneLineWithTheStatus) {
    // The world's own game services are used here, told to report a canceled sign-in.
    world.services().gameServices.SetSignInStatus(SignInStatus::Canceled);
    NewLog();
    ASSERT_TRUE(world.LoadScene("Services"));
    world.StepFrames(3);
    const std::vector<std::string> log = NewLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "Sign-in to the game services failed: Canceled"), log.end());
}

TEST_F(GameServicesTest, RushSubmissionsReachTheLocalLeaderboardWithTheirDates) {
    auto cloud = Leaderboard("Robin");
    ScopedService<CloudServices> use(world.engine(), cloud.get());
    // The rush board submits its best score after every game, as it does.
    struct Game {
        const char* at;
        int64_t best;
    };
    for (const Game g : {Game{"2026-03-29T01:30:00Z", 120}, Game{"2026-03-29T01:40:00Z", 120},
                         Game{"2026-03-29T02:00:00Z", 640}, Game{"2026-03-30T09:00:00Z", 640},
                         Game{"2026-03-30T10:00:00Z", 700}, Game{"2026-03-31T10:00:00Z", 880},
                         Game{"2026-04-01T10:00:00Z", 1020}, Game{"2026-04-02T10:00:00Z", 1500}}) {
        // A score is dated by the clock at its submission, so the clock is set first.
        clock.Set(*ParseIsoInstant(g.at));
        Services::GetCloudServices().SubmitScore("RushMode", g.best);
    }
    // A score this high would lead the RushMode list if the boards were not kept apart.
    Services::GetCloudServices().SubmitScore("Other'); DROP TABLE scores; --", 99999);
    const std::vector<std::string> top = {
        "1500 Robin 2026-04-02T10:00:00.000Z", "1020 Robin 2026-04-01T10:00:00.000Z",
        "880 Robin 2026-03-31T10:00:00.000Z",  "700 Robin 2026-03-30T10:00:00.000Z",
        "640 Robin 2026-03-29T02:00:00.000Z",  // first reached then, submitted again later
    };
    // The eight submissions hold six different scores, so 120 drops out of the top five. 640
    // appears once, dated 02:00 on the 29th when it was first reached, not the next morning.
    EXPECT_EQ(Lines(cloud->Top("RushMode", 5)), top);
    // Read through a second object on the same file while the first is still open.
    EXPECT_EQ(Lines(Leaderboard("Robin")->Top("RushMode", 5)), top) << "kept in the data directory";
    // Asking for ten reaches the lowest score, 120, which keeps its first date of 01:30 and not
    // the repeat at 01:40.
    EXPECT_EQ(Lines(cloud->Top("RushMode", 10)).back(), "120 Robin 2026-03-29T01:30:00.000Z");
    EXPECT_EQ(cloud->Top("Other'); DROP TABLE scores; --", 5).size(), 1u) << "names are bound, not spliced";
}

}  // namespace
}  // namespace qb
