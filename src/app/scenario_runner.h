#pragma once
// The scenario language: plain-text scripts that drive the game headless, one command a line
// (`#` starts a comment, blank lines are skipped). The verbs, their arguments and what they
// print are documented in docs/scenarios.md; the project's tests and its reviewers use the
// same language, so keep the two in step.
//
// Every frame is 1/60 s on a 1080 x 1920 screen. A line that cannot run prints
// "script:LINE: error: WHY" on standard error and the run stops with exit code 2; an unknown
// verb also lists the verbs there are.
//
// The runner knows the verbs every run has (time, keys, touches, preferences, scenes, what
// can be printed of any scene); the game adds the rest to verbs() before Run()
// (scenario_board.h).

#include <iosfwd>
#include <string>
#include <vector>

#include "app/scenario_verbs.h"

namespace qb {

class GameSession;

class ScenarioRunner {
public:
    ScenarioRunner(GameSession& session, std::ostream& out, std::ostream& err);

    ScenarioVerbs& verbs() { return verbs_; }
    const ScenarioContext& context() const { return context_; }

    // Runs the whole script text; returns the process exit code (0, or 2 on the first error).
    int Run(const std::string& text);

private:
    // Runs one line's words; returns the error, or empty when it ran.
    std::string RunLine(const std::vector<std::string>& words, const std::string& rest);
    void AddCoreVerbs();

    ScenarioContext context_;
    std::ostream& err_;
    ScenarioVerbs verbs_;
};

}  // namespace qb
