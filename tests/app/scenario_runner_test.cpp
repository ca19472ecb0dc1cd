// The scenario runner refuses what it cannot do with "script:LINE: error: WHY", quoting the
// input printably; the verb table matches two-word names first and lets a later verb of the
// same name take over.
#include "app/scenario_runner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/game_session.h"
#include "app/options.h"
#include "app/scenario_board.h"

namespace qb::test {
namespace {

class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        dir = std::filesystem::temp_directory_path() / ("qb_runner_test_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        options.dataDir = dir.string();
        options.seed = 5;
    }
    ~ScenarioRunnerTest() override { std::filesystem::remove_all(dir); }

    // Runs the script in a fresh session; `err` gets standard error.
    int Run(const std::string& script) {
        // The streams are members shared by successive runs, so both are emptied first; afterwards
        // they hold the output of the latest run alone.
        out.str("");
        err.str("");
        GameSession session(options, GameSession::Drawing::Offscreen);
        // ASSERT_EQ needs a function returning void, so a session that failed to open is reported
        // here and the run still goes on.
        EXPECT_EQ(session.error(), "");
        ScenarioRunner runner(session, out, err);
        // Must come before Run, so that the script's lines can find the game's verbs.
        AddGameScenarioVerbs(runner);
        return runner.Run(script);
    }

    std::filesystem::path dir;
    AppOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScenarioRunnerTest, RefusesWhatItCannotDo) {
    // The values sit just past each limit or beside the allowed set: 86401 is one second more than
    // 24 x 3600, 131072 is twice the largest monster, 3 is no power of two and 1 lies below the
    // smallest. 1e30 is too large a number, whereas inf is refused as no number at all.
    const struct {
        const char* script;
        // An unprintable byte is expected back as four characters, \x1B for the byte 1b, and a
        // single backslash as two.
        const char* error;
    } cases[] = {
        {"wait 86401", "script:1: error: more than 86400 seconds (a day of frames): 86401\n"},
        {"wait 1e30", "script:1: error: more than 86400 seconds (a day of frames): 1e30\n"},
        {"wait inf", "script:1: error: not a number of seconds: inf\n"},
        {"swipe 0 0 10 10 1e12", "script:1: error: more than 86400 seconds (a day of frames): 1e12\n"},
        {"swipe 0 0 nan 10 1", "script:1: error: not a coordinate: nan\n"},
        {"scene Game\nplace 0 0 3",
         "script:2: error: not a monster value (2, 4, 8 ... 65536) nor 0 for a brick: 3\n"},
        {"scene Game\nplace 0 0 131072",
         "script:2: error: not a monster value (2, 4, 8 ... 65536) nor 0 for a brick: 131072\n"},
        {"scene Game\nplace 0 0 -2",
         "script:2: error: not a monster value (2, 4, 8 ... 65536) nor 0 for a brick: -2\n"},
        {"scene Game\nplace 1 0 1",
         "script:2: error: not a monster value (2, 4, 8 ... 65536) nor 0 for a brick: 1\n"},
        {"scene Game\nclear\nplace 0 0 2\nplace 0 0 4", "script:4: error: cell (0, 0) is taken\n"},
        {"screenshot /nonexistent-dir/shot.png",
         "script:1: error: Cannot save the screenshot /nonexistent-dir/shot.png: No such file or "
         "directory\n"},
        {"scene No\x01where\x1b[2J", "script:1: error: no scene named No\\x01where\\x1B[2J\n"},
        {"seed \xff\xfe", "script:1: error: not a seed: \\xFF\\xFE\n"},
        {"tap back\\slash", "script:1: error: no active object named back\\\\slash\n"},
        {"video fail soon", "script:1: error: not an error code: soon\n"},
        {"pref int lonely", "script:1: error: usage: pref int KEY VALUE\n"},
        {"pref", "script:1: error: usage: pref int KEY VALUE | pref text KEY VALUE | pref delete KEY\n"},
        {"print scene now", "script:1: error: usage: print scene\n"},
    };
    // Each case gets a new session, though all of them share the fixture's data directory. The
    // script is added to both checks so that a failure names its case.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_EQ(err.str(), c.error) << c.script;
    }
}

TEST_F(ScenarioRunnerTest, TakesTheEdgesOfWhatItCanDo) {
    // The accepted side of the limits: the largest and smallest monster, 0 for a brick, and a wait
    // and a swipe of no length. `clear` comes before the places, since a taken cell is refused.
    EXPECT_EQ(Run("scene Game\nclear\nplace 0 0 65536\nplace 1 0 0\nplace 2 0 2\nwait 0\nswipe 0 0 1 1 0\n"
                  "print scene"),
              0)
        << err.str();
    // An exact match, so the verbs before `print scene` must have written nothing to this stream.
    EXPECT_EQ(out.str(), "scene Game\n");
}

TEST_F(ScenarioRunnerTest, AnUnknownVerbListsTheVerbs) {
    EXPECT_EQ(Run("step\njump 3"), 2);
    const std::string listing = err.str();
    EXPECT_TRUE(listing.starts_with("script:2: error: unknown command jump\nverbs:\n")) << listing;
    // The two spaces before and the one after hold each usage in place, so a longer word that
    // merely contains it does not count as a match.
    for (const char* usage :
         {"  clear ", "  place X Y VALUE ", "  print scene ", "  video fail CODE ", "  wait SECONDS "})
        EXPECT_NE(listing.find(usage), std::string::npos) << usage;
}

TEST(ScenarioVerbsTest, TwoWordNamesFirstAndALaterVerbTakesOver) {
    ScenarioVerbs verbs;
    std::string ran;
    // Makes a verb whose handler leaves its name in `ran`, showing which one was called. `name` is
    // captured by copy because the parameter is gone by then.
    auto verb = [&ran](std::string name) {
        return ScenarioVerb{name,
                            name,
                            [&ran, name](const ScenarioLine&) {
                                ran = name;
                                return std::string();
                            },
                            "",
                            0,
                            ScenarioVerb::kAnyCount};
    };
    // The shorter name goes in first, so a search that took the first match in order of adding
    // would wrongly settle on `print`.
    verbs.Add(verb("print"));
    verbs.Add(verb("print board"));
    size_t nameWords = 0;
    const std::vector<std::string> line = {"print", "board"};
    ASSERT_NE(verbs.Find(line, &nameWords), nullptr);
    EXPECT_EQ(verbs.Find(line, &nameWords)->name, "print board");
    // Counts the words of the line taken up by the name: 2 for `print board`, but 1 for `print
    // else`, where `else` is left over as an argument.
    EXPECT_EQ(nameWords, 2u);
    const std::vector<std::string> other = {"print", "else"};
    EXPECT_EQ(verbs.Find(other, &nameWords)->name, "print");
    EXPECT_EQ(nameWords, 1u);

    ScenarioVerb replacement = verb("print board");
    replacement.handler = [&ran](const ScenarioLine&) {
        ran = "the rush board's picture";
        return std::string();
    };
    verbs.Add(std::move(replacement));
    const ScenarioVerb* found = verbs.Find(line, &nameWords);
    // Both verbs are called `print board`, so running the handler is what tells the replacement
    // from the first one.
    found->handler({line, nameWords, ""});
    EXPECT_EQ(ran, "the rush board's picture");
    EXPECT_EQ(verbs.Listing().find("print board"), verbs.Listing().rfind("print board"));  // listed once
}

}  // namespace
}  // namespace qb::test
