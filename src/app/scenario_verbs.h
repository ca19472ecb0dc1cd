#pragma once
// The scenario language's verbs as a table, as a console keeps its commands: each verb has a
// name, its usage, a handler and a one-line description. The runner registers the verbs
// every run has; a board kind or a subsystem registers its own (scenario_board.h), so a new
// verb is one more entry, not one more branch.
//
// A name is one word ("step") or two ("print board", "video ready"); a line is matched on its
// first two words first. Verbs that share a first word form a group: a line that names the
// group but none of its verbs gets the group's usages.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class GameSession;

// What a handler may use: the session, standard output, and the frame clock.
struct ScenarioContext {
    GameSession& session;
    std::ostream& out;
    void StepFrames(int frames) const;
};

// One line as a handler sees it.
struct ScenarioLine {
    const std::vector<std::string>& words;  // the line's words, the verb's name first
    size_t nameWords;                       // how many of them the name takes
    const std::string& rest;                // the text after the first three words (pref text)

    size_t ArgCount() const { return words.size() - nameWords; }
    const std::string& Arg(size_t i) const { return words[nameWords + i]; }
};

struct ScenarioVerb {
    static constexpr int kAnyCount = -1;

    std::string name;
    std::string usage;
    // Returns why the line cannot run, or empty when it ran.
    std::function<std::string(const ScenarioLine&)> handler;
    std::string description;
    // How many words may follow the name; a line outside the range gets "usage: USAGE".
    int minArgs = 0;
    int maxArgs = 0;  // kAnyCount: no limit
};

class ScenarioVerbs {
public:
    // Adds a verb; a second verb of the same name replaces the first (a board kind may
    // specialise a general verb).
    void Add(ScenarioVerb verb);
    // The verb a line names, or null; `nameWords` says how many words its name took.
    const ScenarioVerb* Find(const std::vector<std::string>& words, size_t* nameWords) const;
    // The usages of the verbs whose name starts with `first`, joined by " | "; empty when
    // there are none.
    std::string GroupUsage(std::string_view first) const;
    // One line per verb, by name: its usage and description.
    std::string Listing() const;

private:
    std::vector<ScenarioVerb> verbs_;
};

// --- parsing shared by the handlers ---

// A word as an error message shows it: printable ASCII as it is, every other byte and the
// backslash escaped (\xNN, \\), so a message never carries control characters or broken text.
std::string Printable(std::string_view word);

template <class T>
std::optional<T> ParseNumber(const std::string& word);
extern template std::optional<int> ParseNumber<int>(const std::string&);
extern template std::optional<uint32_t> ParseNumber<uint32_t>(const std::string&);

// The longest time one verb may run the game for: a day of frames. Longer waits are a typo,
// and the frame count of one must fit an int.
inline constexpr float kLongestScenarioSeconds = 24 * 60 * 60;

// A finite number of seconds from 0 up to kLongestScenarioSeconds; else why not.
std::optional<float> ParseSeconds(const std::string& word, std::string* why);
// Whole frames for `wait`: ceil(seconds x 60).
int FramesToWait(float seconds);

}  // namespace qb
