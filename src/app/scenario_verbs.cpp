/*
 * Keeps the scenario verbs in one vector and matches the words of a line against it. Find picks
 * the entry and says how many words its name took, which ScenarioLine needs to locate the
 * arguments; GroupUsage and Listing build help text from the same entries. The parsing functions
 * answer a bad word with an empty optional instead of throwing.
 */
#include "app/scenario_verbs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/game_session.h"

namespace qb {

void ScenarioContext::StepFrames(int frames) const {
    for (int i = 0; i < frames; ++i)
        session.Frame();
}

// Replacing in place keeps the verb's position, and so its place in GroupUsage, which follows the
// order of adding.
void ScenarioVerbs::Add(ScenarioVerb verb) {
    for (ScenarioVerb& existing : verbs_) {
        if (existing.name == verb.name) {
            existing = std::move(verb);
            return;
        }
    }
    verbs_.push_back(std::move(verb));
}

// `nameWords` is written only on a match. The result points into verbs_, so a later Add can
// replace the entry or move it.
const ScenarioVerb* ScenarioVerbs::Find(const std::vector<std::string>& words, size_t* nameWords) const {
    if (words.empty())
        return nullptr;
    if (words.size() >= 2) {
        const std::string twoWords = words[0] + " " + words[1];
        for (const ScenarioVerb& verb : verbs_) {
            if (verb.name == twoWords) {
                *nameWords = 2;
                return &verb;
            }
        }
    }
    for (const ScenarioVerb& verb : verbs_) {
        if (verb.name == words[0]) {
            *nameWords = 1;
            return &verb;
        }
    }
    return nullptr;
}

std::string ScenarioVerbs::GroupUsage(std::string_view first) const {
    std::string usage;
    for (const ScenarioVerb& verb : verbs_) {
        const std::string_view name = verb.name;
        // The space after the prefix makes `first` a whole word: "print" takes in "print board",
        // but neither "printer" nor a verb named just "print".
        if (name.size() > first.size() && name.starts_with(first) && name[first.size()] == ' ')
            usage += (usage.empty() ? "" : " | ") + verb.usage;
    }
    return usage;
}

std::string ScenarioVerbs::Listing() const {
    std::vector<const ScenarioVerb*> sorted;
    size_t width = 0;
    for (const ScenarioVerb& verb : verbs_) {
        sorted.push_back(&verb);
        width = std::max(width, verb.usage.size());
    }
    // Sorts pointers, so verbs_ itself stays in the order of adding.
    std::sort(sorted.begin(), sorted.end(),
              [](const ScenarioVerb* a, const ScenarioVerb* b) { return a->name < b->name; });
    std::string listing;
    for (const ScenarioVerb* verb : sorted)
        listing +=
            "  " + verb->usage + std::string(width - verb->usage.size() + 2, ' ') + verb->description + "\n";
    return listing;
}

std::string Printable(std::string_view word) {
    std::string shown;
    for (const char c : word) {
        // Unsigned, so that a byte of 0x80 or more cannot compare as negative or print as a longer
        // hex number.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            // Four characters and the terminator: a tab becomes \x09.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    return shown;
}

template <class T>
std::optional<T> ParseNumber(const std::string& word) {
    T value{};
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12x" stops at the x and fails, as do an empty word and a
    // number too large for T.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}
// The body is visible only here, so another number type needs its own line here.
template std::optional<int> ParseNumber<int>(const std::string&);
template std::optional<uint32_t> ParseNumber<uint32_t>(const std::string&);

std::optional<float> ParseSeconds(const std::string& word, std::string* why) {
    // from_chars for float is not in every standard library we build with; strtof is exact enough.
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // The empty word needs its own test: strtof stops at its start, which is also its end.
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value) || value < 0) {
        *why = "not a number of seconds: " + Printable(word);
        return std::nullopt;
    }
    if (value > kLongestScenarioSeconds) {
        std::ostringstream text;
        text << "more than " << kLongestScenarioSeconds << " seconds (a day of frames): " << Printable(word);
        *why = text.str();
        return std::nullopt;
    }
    return value;
}

// Part frames round up: 0.51 s is 30.6 frames and gives 31, while 0 s gives ceil(-0.001), which is
// 0.
int FramesToWait(float seconds) {
    // The small allowance keeps 0.5 s at 30 frames despite the float's rounding.
    return static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f));
}

}  // namespace qb
