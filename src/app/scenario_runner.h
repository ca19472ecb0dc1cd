#pragma once
// The scenario language: plain-text scripts that drive the game headless, one command a line
// (`#` starts a comment, blank lines are skipped). The verbs, their arguments and what they
// print are documented in docs/scenarios.md; the project's tests and its reviewers use the
// same language, so keep the two in step.
//
// Every frame is 1/60 s on a 1080 x 1920 screen. A line that cannot run prints
// "script:LINE: error: WHY" on standard error and the run stops with exit code 2.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace qb {

class GameSession;

// What the scenario verbs that act on a board need of it. The game supplies one for the
// active scene's board; a scene without a board has none.
class ScenarioBoard {
public:
    virtual ~ScenarioBoard() = default;
    // Empty on success, else why not.
    virtual std::string Place(int x, int y, int value) = 0;
    virtual void Clear() = 0;
    // Waiting for input, with no tween, flight or routine of the board running.
    virtual bool Settled() = 0;
    virtual std::string Picture() = 0;    // the Space key's text picture
    virtual std::string StateName() = 0;  // "WAIT", "PROCESSING", ...
};

struct ScenarioHooks {
    // The active scene's board, or null.
    std::function<ScenarioBoard*()> board;
    // The coin balance, or none when no coin counter exists.
    std::function<std::optional<int>()> coins;
};

class ScenarioRunner {
public:
    ScenarioRunner(GameSession& session, ScenarioHooks hooks, std::ostream& out, std::ostream& err);

    // Runs the whole script text; returns the process exit code (0, or 2 on the first error).
    int Run(const std::string& text);

private:
    // Runs one line's words; returns the error, or empty when it ran.
    std::string RunLine(const std::vector<std::string>& words, const std::string& rest);
    std::string RunPrint(const std::vector<std::string>& words);
    std::string Swipe(const std::vector<std::string>& words);
    std::string Tap(const std::string& name);
    void StepFrames(int frames);

    GameSession& session_;
    ScenarioHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace qb
