#include "app/scenario_runner.h"

#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>

#include "app/game_session.h"
#include "platform/storage/data_files.h"
#include "platform/ui/text.h"

namespace qb {
namespace {

constexpr int kSettleLimitFrames = 600;  // 10 s

std::optional<Key> KeyNamed(const std::string& name) {
    static const std::pair<const char*, Key> kKeys[] = {
        {"LEFT", Key::Left}, {"RIGHT", Key::Right}, {"UP", Key::Up},
        {"DOWN", Key::Down}, {"SPACE", Key::Space}, {"ESCAPE", Key::Escape},
    };
    for (const auto& [keyName, key] : kKeys) {
        if (name == keyName)
            return key;
    }
    return std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(const std::string& word) {
    T value{};
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<float> ParseSeconds(const std::string& word) {
    // from_chars for float is not in every standard library we build with; strtof is exact enough.
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

int FramesFor(float seconds) {
    // The small allowance keeps 0.5 s at 30 frames despite the float's rounding.
    return static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f));
}

// Splits a line into words; a word that starts with '#' starts a comment.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        if (word[0] == '#')
            break;
        words.push_back(word);
    }
    return words;
}

// What follows the first `count` words of the line, blanks around it trimmed.
std::string RestAfterWords(const std::string& line, int count) {
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos)
            return "";
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos)
            return "";
    }
    const size_t start = line.find_first_not_of(" \t", pos);
    if (start == std::string::npos)
        return "";
    const size_t end = line.find_last_not_of(" \t\r");
    return line.substr(start, end - start + 1);
}

}  // namespace

ScenarioRunner::ScenarioRunner(GameSession& session, ScenarioHooks hooks, std::ostream& out,
                               std::ostream& err)
    : session_(session), hooks_(std::move(hooks)), out_(out), err_(err) {}

int ScenarioRunner::Run(const std::string& text) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        const std::string error = RunLine(words, RestAfterWords(line, 3));
        if (!error.empty()) {
            out_.flush();
            err_ << "script:" << number << ": error: " << error << "\n";
            return 2;
        }
    }
    return 0;
}

void ScenarioRunner::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        session_.Frame();
}

std::string ScenarioRunner::RunLine(const std::vector<std::string>& words, const std::string& rest) {
    const std::string& verb = words[0];
    const size_t args = words.size() - 1;
    auto usage = [&](const char* form) { return std::string("usage: ") + form; };

    if (verb == "seed") {
        if (args != 1)
            return usage("seed N");
        auto seed = ParseNumber<uint32_t>(words[1]);
        if (!seed)
            return "not a seed: " + words[1];
        session_.engine().random().Seed(*seed);
        return "";
    }
    if (verb == "pref") {
        if (args >= 3 && words[1] == "int") {
            if (args != 3)
                return usage("pref int KEY VALUE");
            auto value = ParseNumber<int32_t>(words[3]);
            if (!value)
                return "not a 32-bit integer: " + words[3];
            session_.prefs().SetInt(words[2], *value);
            return "";
        }
        if (args >= 2 && words[1] == "text") {
            session_.prefs().SetText(words[2], rest);
            return "";
        }
        if (args == 2 && words[1] == "delete") {
            session_.prefs().DeleteKey(words[2]);
            return "";
        }
        return usage("pref int KEY VALUE | pref text KEY VALUE | pref delete KEY");
    }
    if (verb == "scene") {
        if (args != 1)
            return usage("scene NAME");
        if (!session_.engine().HasScene(words[1]))
            return "no scene named " + words[1];
        session_.engine().LoadSceneNow(words[1]);
        StepFrames(1);
        return "";
    }
    if (verb == "step") {
        if (args > 1)
            return usage("step [N]");
        int frames = 1;
        if (args == 1) {
            auto n = ParseNumber<int>(words[1]);
            if (!n || *n < 0)
                return "not a frame count: " + words[1];
            frames = *n;
        }
        StepFrames(frames);
        return "";
    }
    if (verb == "wait") {
        if (args != 1)
            return usage("wait SECONDS");
        auto seconds = ParseSeconds(words[1]);
        if (!seconds)
            return "not a number of seconds: " + words[1];
        StepFrames(FramesFor(*seconds));
        return "";
    }
    if (verb == "key" || verb == "keys") {
        if (args == 0 || (verb == "key" && args != 1))
            return usage(verb == "key" ? "key NAME" : "keys NAME NAME ...");
        std::vector<Key> keys;
        for (size_t i = 1; i < words.size(); ++i) {
            auto key = KeyNamed(words[i]);
            if (!key)
                return "unknown key " + words[i] + " (LEFT, RIGHT, UP, DOWN, SPACE, ESCAPE)";
            keys.push_back(*key);
        }
        session_.world().ReleaseKeys(keys);  // one frame, in which they are all released
        return "";
    }
    if (verb == "swipe")
        return Swipe(words);
    if (verb == "tap") {
        if (args != 1)
            return usage("tap NAME");
        return Tap(words[1]);
    }
    if (verb == "place" || verb == "clear" || verb == "settle") {
        ScenarioBoard* board = hooks_.board ? hooks_.board() : nullptr;
        if (verb == "place") {
            if (args != 3)
                return usage("place X Y VALUE");
            auto x = ParseNumber<int>(words[1]);
            auto y = ParseNumber<int>(words[2]);
            auto value = ParseNumber<int>(words[3]);
            if (!x || !y || !value)
                return "place takes three integers";
            if (board == nullptr)
                return "no board in this scene";
            return board->Place(*x, *y, *value);
        }
        if (args != 0)
            return usage(verb == "clear" ? "clear" : "settle");
        if (board == nullptr)
            return "no board in this scene";
        if (verb == "clear") {
            board->Clear();
            return "";
        }
        for (int frame = 0; !board->Settled(); ++frame) {
            if (frame >= kSettleLimitFrames)
                return "the board did not settle within 10 s";
            StepFrames(1);
            board = hooks_.board ? hooks_.board() : nullptr;
            if (board == nullptr)
                return "the board went away while settling";
        }
        return "";
    }
    if (verb == "print")
        return RunPrint(words);
    if (verb == "screenshot") {
        if (args != 1)
            return usage("screenshot FILE");
        return session_.Screenshot(words[1]);
    }
    return "unknown command " + verb;
}

std::string ScenarioRunner::Swipe(const std::vector<std::string>& words) {
    if (words.size() != 6)
        return "usage: swipe X0 Y0 X1 Y1 SECONDS";
    float v[4];
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        v[i] = std::strtof(words[static_cast<size_t>(i) + 1].c_str(), &end);
        if (end == words[static_cast<size_t>(i) + 1].c_str() || *end != '\0')
            return "not a coordinate: " + words[static_cast<size_t>(i) + 1];
    }
    auto seconds = ParseSeconds(words[5]);
    if (!seconds)
        return "not a number of seconds: " + words[5];
    session_.world().Swipe({v[0], v[1]}, {v[2], v[3]}, *seconds);
    return "";
}

std::string ScenarioRunner::Tap(const std::string& name) {
    if (!session_.world().Tap(name))
        return "no active object named " + name;
    return "";
}

std::string ScenarioRunner::RunPrint(const std::vector<std::string>& words) {
    if (words.size() < 2)
        return "usage: print board|state|coins|pref KEY|text NAME|active NAME|events|log|files";
    const std::string& what = words[1];
    const size_t args = words.size() - 2;
    if ((what == "board" || what == "state" || what == "coins" || what == "events" || what == "log" ||
         what == "files") &&
        args != 0) {
        return "usage: print " + what;
    }
    if (what == "board" || what == "state") {
        ScenarioBoard* board = hooks_.board ? hooks_.board() : nullptr;
        if (board == nullptr)
            return "no board in this scene";
        if (what == "board") {
            out_ << board->Picture();
        } else {
            out_ << "state " << board->StateName() << "\n";
        }
        return "";
    }
    if (what == "coins") {
        std::optional<int> coins = hooks_.coins ? hooks_.coins() : std::nullopt;
        if (!coins)
            return "no coin counter in this run";
        out_ << "coins " << *coins << "\n";
        return "";
    }
    if (what == "pref") {
        if (args != 1)
            return "usage: print pref KEY";
        const std::string& key = words[2];
        std::optional<PreferenceValue> value = session_.prefs().Find(key);
        if (!value) {
            out_ << key << " absent\n";
        } else if (const auto* number = std::get_if<int32_t>(&*value)) {
            out_ << key << "=" << *number << "\n";
        } else {
            out_ << key << "=" << std::get<std::string>(*value) << "\n";
        }
        return "";
    }
    if (what == "text") {
        if (args != 1)
            return "usage: print text NAME";
        Object* object = session_.engine().FindIncludingInactive(words[2]);
        if (object == nullptr)
            return "no object named " + words[2];
        const Text* label = object->GetComponent<Text>();
        if (label == nullptr)
            return words[2] + " has no text";
        out_ << words[2] << ": " << label->text << "\n";
        return "";
    }
    if (what == "active") {
        if (args != 1)
            return "usage: print active NAME";
        const Object* object = session_.engine().FindIncludingInactive(words[2]);
        const char* state = object == nullptr             ? "missing"
                            : object->activeInHierarchy() ? "active"
                                                          : "inactive";
        out_ << words[2] << " " << state << "\n";
        return "";
    }
    if (what == "events") {
        for (const std::string& line : session_.services().analytics.TakeNewEventLines())
            out_ << line << "\n";
        return "";
    }
    if (what == "log") {
        for (const LogLine& line : session_.log().TakeNew())
            out_ << "log " << line.text << "\n";
        return "";
    }
    if (what == "files") {
        for (const std::string& file : DataFiles(session_.dataDir()).List())
            out_ << file << "\n";
        return "";
    }
    return "cannot print " + what;
}

}  // namespace qb
