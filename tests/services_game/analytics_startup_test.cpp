// The analytics start-up components and the screen views, with the recording services: the
// calls made, their arguments and their order, the log lines, and the key kept out of the log.
#include "services/analytics/analytics_startup.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/engine.h"
#include "platform/services/local/service_settings.h"
#include "scenes/scenes.h"
#include "services_fixture.h"

namespace qb::test {
namespace {

// Loads a small scene with the start-up components, steps a few frames and compares what the
// recording services and the log took down with exact lists. The fixture publishes its settings
// and registers the scene; a test then changes the settings or the services' scripted state and
// loads the scene, in that order, because the first calls are made while the components are
// created. Taking new calls or log lines also empties them, so each comparison covers just what
// happened since the last take.
constexpr const char* kKey = "QX7Z2M4K9P0R5T8V1W3Y";

class AnalyticsStartupTest : public ServicesTest {
protected:
    // The scene is built when it is loaded, not here, so a test can still swap the settings or
    // script a service before Run().
    AnalyticsStartupTest() {
        settings.secondaryAnalyticsApiKey = kKey;
        world.engine().Provide<ServiceSettings>(&settings);
        world.engine().RegisterScene("Startup", [](Engine& engine) {
            AddAnalyticsStartup(engine);
            AddScreenViewLogger(engine, "Splash", "FirstLoading");
        });
    }
    // The engine holds a pointer to the settings member, which is destroyed before the base
    // class's world, so the pointer is withdrawn first.
    ~AnalyticsStartupTest() override { world.engine().Provide<ServiceSettings>(nullptr); }

    // Loads the start-up scene and runs `frames` frames; the calls and log lines it made.
    void Run(int frames = 3) {
        // Both results are thrown away: this drops whatever was recorded earlier, so the test's
        // next take starts at the scene load.
        NewCalls();
        NewLog();
        // A failed ASSERT returns from Run() and not from the test, so the caller's own checks
        // still run after a failed load.
        ASSERT_TRUE(world.LoadScene("Startup"));
        world.StepFrames(frames);
    }
    // Reads the whole log through Lines(), because the tests have already drained the new lines
    // with NewLog() by the time they call this.
    void ExpectKeyNowhereInTheLog() {
        for (const LogLine& line : world.log().Lines())
            EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
    }

    ServiceSettings settings;
};

TEST_F(AnalyticsStartupTest, AFirstStartActivatesAfterInitializingAndStartsBothServicesInOrder) {
    // Three frames are enough for the last call: the dependency check is made in the frame of the
    // starts, but the default app is created after its answer, and so after the screen view.
    Run();
    // The app-events service is asked when the object is made; its answer comes between that
    // and the first frame, in which the other components start.
    EXPECT_EQ(NewCalls(), (Lines{
                              "appEvents.IsInitialized -> false",
                              "appEvents.Initialize",
                              "appEvents.IsInitialized -> true",
                              "appEvents.ActivateApp",
                              "secondaryAnalytics.Start apiKey=" + std::string(kKey) +
                                  " crashReporting=true logging=true logLevel=Verbose",
                              "crashReporting.CheckAndFixDependencies",
                              "analytics.SetCurrentScreen Splash FirstLoading",
                              "crashReporting.CreateDefaultApp",
                          }));
    EXPECT_EQ(NewLog(), Lines{"The app-events service is initialized"});
    EXPECT_EQ(NewEvents(), Lines{}) << "a screen view is not an event, and the second service gets none";
    // The recorded start call does contain the key, as its argument; the rule concerns the log
    // alone.
    ExpectKeyNowhereInTheLog();
}

TEST_F(AnalyticsStartupTest, EachOutcomeOfTheStartsGivesItsCallsAndOneLine) {
    struct Case {
        std::string name;
        // Runs before the scene is loaded, since the app-events service is asked as soon as its
        // component is made.
        std::function<void(RecordingServices&)> script;
        // The two services' calls are compared separately, so these cases say nothing about the
        // order between them; the test above does.
        Lines appEvents, crashReporting, log;
    };
    const std::vector<Case> cases = {
        {"already initialized",
         [](RecordingServices& s) { s.appEvents.SetInitialized(true); },
         {"appEvents.IsInitialized -> true", "appEvents.ActivateApp"},
         {"crashReporting.CheckAndFixDependencies", "crashReporting.CreateDefaultApp"},
         {"The app-events service is initialized"}},
        {"initialization fails",
         [](RecordingServices& s) { s.appEvents.SetInitializeSucceeds(false); },
         {"appEvents.IsInitialized -> false", "appEvents.Initialize", "appEvents.IsInitialized -> false"},
         {"crashReporting.CheckAndFixDependencies", "crashReporting.CreateDefaultApp"},
         {"The app-events service failed to initialize"}},
        {"dependencies missing",
         [](RecordingServices& s) {
             // Starting out initialized keeps the app-events part on its short path, so the
             // dependency status is what differs from the first case. With it missing, the check
             // is made but no default app follows.
             s.appEvents.SetInitialized(true);
             s.crashReporting.SetDependencyStatus(DependencyStatus::UnavailableMissing);
         },
         {"appEvents.IsInitialized -> true", "appEvents.ActivateApp"},
         {"crashReporting.CheckAndFixDependencies"},
         {"The app-events service is initialized",
          "Could not resolve the crash reporting's dependencies: UnavailableMissing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because scripted states, recorded calls and log lines would
        // carry over to the next one.
        HeadlessWorld fresh;
        fresh.engine().Provide<ServiceSettings>(&settings);
        // Without the screen view logger, unlike the fixture's scene.
        fresh.engine().RegisterScene("Startup", [](Engine& engine) { AddAnalyticsStartup(engine); });
        c.script(fresh.services());
        ASSERT_TRUE(fresh.LoadScene("Startup"));
        fresh.StepFrames(3);
        EXPECT_EQ(fresh.services().calls.LinesOf("appEvents"), c.appEvents);
        EXPECT_EQ(fresh.services().calls.LinesOf("crashReporting"), c.crashReporting);
        Lines log;
        for (const LogLine& line : fresh.log().Lines())
            log.push_back(line.text);
        // Compares the complete log since the world was made, so one extra line from any source
        // fails the case.
        EXPECT_EQ(log, c.log);
        fresh.engine().Provide<ServiceSettings>(nullptr);
    }
}

TEST_F(AnalyticsStartupTest, TheGameClockStandsStillWhileTheAppEventsServiceCoversTheGame) {
    Run();
    EXPECT_EQ(world.engine().time().timeScale, 1.0f);
    // False means the game is hidden. The scale is read after one more frame.
    world.services().appEvents.RaiseGameVisibility(false);
    world.StepFrames(1);
    EXPECT_EQ(world.engine().time().timeScale, 0.0f);
    // An exact comparison of floats works here: with a scale of 0 each frame adds nothing, so the
    // value must stay bit for bit the same over the ten frames.
    const float before = world.engine().time().time;
    world.StepFrames(10);
    EXPECT_EQ(world.engine().time().time, before) << "no game time passes while hidden";
    world.services().appEvents.RaiseGameVisibility(true);
    world.StepFrames(2);
    EXPECT_EQ(world.engine().time().timeScale, 1.0f);
    EXPECT_GT(world.engine().time().time, before);
}

TEST_F(AnalyticsStartupTest, WithoutSettingsTheSecondServiceStartsWithAnEmptyKey) {
    // Must come before Run(), which loads the scene and so starts the service with whatever
    // settings are provided by then.
    world.engine().Provide<ServiceSettings>(nullptr);
    Run();
    EXPECT_EQ(
        world.services().calls.LinesOf("secondaryAnalytics"),
        Lines{"secondaryAnalytics.Start apiKey=\"\" crashReporting=true logging=true logLevel=Verbose"});
}

TEST_F(AnalyticsStartupTest, EachScreenReportsItselfOnceWhenItStarts) {
    struct Screen {
        const char* scene;
        // The arguments are the screen's group and then the scene's name, which differ except by
        // chance: "LevelMapBeach" reports as "Map LevelMapBeach".
        const char* line;
    };
    const Screen screens[] = {
        {"FirstLoading", "analytics.SetCurrentScreen Splash FirstLoading"},
        {"HomeScreen", "analytics.SetCurrentScreen Home HomeScreen"},
        {"LevelMapBeach", "analytics.SetCurrentScreen Map LevelMapBeach"},
        {"Game", "analytics.SetCurrentScreen Level Game"},
        {"RushMode", "analytics.SetCurrentScreen Rush RushMode"},
    };
    // Registers the game's real scenes, so this checks the loggers they contain and not one added
    // by the fixture.
    RegisterScenes(world.engine());
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.scene);
        // All screens load one after another in the same world, so the calls of the previous one
        // are dropped first.
        NewCalls();
        ASSERT_TRUE(world.LoadScene(s.scene));
        world.StepFrames(2);
        Lines views;
        for (const std::string& line : world.services().calls.TakeNewLines()) {
            // A match at position 0 means "starts with". The real scenes may call other services
            // too, and those lines are left out; comparing the rest with a one-line list catches
            // both a missing and a doubled view.
            if (line.rfind("analytics.SetCurrentScreen", 0) == 0)
                views.push_back(line);
        }
        EXPECT_EQ(views, Lines{s.line});
    }
}

}  // namespace
}  // namespace qb::test
