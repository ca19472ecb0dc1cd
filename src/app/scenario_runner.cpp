/*
 * Runs a scenario script line by line and supplies the verbs that do not depend on a particular
 * board. Run() splits a line into words, RunLine() finds the verb and checks the argument count,
 * and the verb's handler then acts on the game session. An error text travels back the same way as
 * a return value: empty means go on, anything else is printed with its line number and ends the
 * run. The handlers keep references to the session and the output stream, so both must outlive the
 * runner.
 */
#include "app/scenario_runner.h"

#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/game_session.h"
#include "platform/storage/data_files.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"

namespace qb {
namespace {

// Names match exactly, so `left` is unknown. A key added to this table must also be added to the
// error and help texts of `key` and `keys`, which spell the names out.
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

// Splits a line into words; a word that starts with '#' starts a comment.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        // Only a '#' at the start of a word begins a comment: `seed 7 # note` gives two words,
        // while `a#b` stays one word.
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
        // Leaves pos on the blank after the word. If there is none, the line ends with that word
        // and nothing follows it.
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

// The verbs are added last because their handlers copy context_ or take the session from it.
ScenarioRunner::ScenarioRunner(GameSession& session, std::ostream& out, std::ostream& err)
    : context_{session, out}, err_(err) {
    AddCoreVerbs();
}

int ScenarioRunner::Run(const std::string& text) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted as well, so the number in an error is the line's
        // place in the script text.
        ++number;
        // getline leaves the '\r' of a Windows line ending on the line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> words = Words(line);
        if (words.empty())
            continue;
        // Three words are skipped to suit `pref text KEY`, whose text starts at the fourth. Other
        // verbs here use the separate words instead of `rest`, so a new verb that reads it needs
        // the same number of words before its text.
        const std::string error = RunLine(words, RestAfterWords(line, 3));
        if (!error.empty()) {
            // Flushed first so that what the script printed comes out before the error when both
            // streams go to the same place. Lines already run keep their effects.
            context_.out.flush();
            err_ << "script:" << number << ": error: " << error << "\n";
            return 2;
        }
    }
    return 0;
}

// `words` must not be empty, since words[0] is read when no verb matches; Run() skips such lines.
std::string ScenarioRunner::RunLine(const std::vector<std::string>& words, const std::string& rest) {
    size_t nameWords = 0;
    const ScenarioVerb* verb = verbs_.Find(words, &nameWords);
    if (verb == nullptr) {
        // The first word may still begin known verbs, as `print` does. Then their usage is a more
        // useful answer than the full list.
        const std::string group = verbs_.GroupUsage(words[0]);
        if (!group.empty())
            return "usage: " + group;
        return "unknown command " + Printable(words[0]) + "\nverbs:\n" + verbs_.Listing();
    }
    // nameWords tells where the arguments begin. In `pref int coins 5` the name takes two words,
    // so Arg(0) is "coins" and Arg(1) is "5".
    const ScenarioLine line{words, nameWords, rest};
    const auto args = static_cast<int>(line.ArgCount());
    // Handlers read their arguments by position without checking that they are there, so minArgs
    // must cover each one a handler reads unconditionally. kAnyCount lifts the upper limit.
    if (args < verb->minArgs || (verb->maxArgs != ScenarioVerb::kAnyCount && args > verb->maxArgs))
        return "usage: " + verb->usage;
    return verb->handler(line);
}

void ScenarioRunner::AddCoreVerbs() {
    // Handlers that capture ctx by value get their own copy of the context, but the session and
    // the stream in it are still the shared ones.
    const ScenarioContext& ctx = context_;
    GameSession& session = context_.session;

    verbs_.Add({"seed", "seed N",
                [&session](const ScenarioLine& line) -> std::string {
                    // Read as an unsigned 32-bit number, so a word that does not parse as one is
                    // refused and the random source keeps its state.
                    auto seed = ParseNumber<uint32_t>(line.Arg(0));
                    if (!seed)
                        return "not a seed: " + Printable(line.Arg(0));
                    session.engine().random().Seed(*seed);
                    return "";
                },
                "Seed the random source (before the first scene).", 1, 1});

    verbs_.Add({"pref int", "pref int KEY VALUE",
                [&session](const ScenarioLine& line) -> std::string {
                    auto value = ParseNumber<int>(line.Arg(1));
                    if (!value)
                        return "not a 32-bit integer: " + Printable(line.Arg(1));
                    session.prefs().SetInt(line.Arg(0), *value);
                    return "";
                },
                "Store an integer preference.", 2, 2});
    verbs_.Add({"pref text", "pref text KEY VALUE",
                [&session](const ScenarioLine& line) -> std::string {
                    // The text comes from `rest`, not from the arguments, which would lose its
                    // spacing. `pref text KEY` alone stores an empty text.
                    session.prefs().SetText(line.Arg(0), line.rest);
                    return "";
                },
                "Store a text preference (the text runs to the end of the line).", 1,
                ScenarioVerb::kAnyCount});
    verbs_.Add({"pref delete", "pref delete KEY",
                [&session](const ScenarioLine& line) -> std::string {
                    session.prefs().DeleteKey(line.Arg(0));
                    return "";
                },
                "Delete a preference.", 1, 1});

    verbs_.Add({"scene", "scene NAME",
                [ctx](const ScenarioLine& line) -> std::string {
                    // Checked before loading, so a misspelt name leaves the current scene running.
                    if (!ctx.session.engine().HasScene(line.Arg(0)))
                        return "no scene named " + Printable(line.Arg(0));
                    ctx.session.engine().LoadSceneNow(line.Arg(0));
                    // This frame counts: `scene X` followed by `step 5` has run six frames since
                    // the load.
                    ctx.StepFrames(1);
                    return "";
                },
                "Load a scene and run it to its first frame.", 1, 1});

    verbs_.Add({"step", "step [N]",
                [ctx](const ScenarioLine& line) -> std::string {
                    int frames = 1;
                    if (line.ArgCount() == 1) {
                        auto n = ParseNumber<int>(line.Arg(0));
                        // `step 0` is allowed and asks for no frames; only negative or unreadable
                        // counts are refused.
                        if (!n || *n < 0)
                            return "not a frame count: " + Printable(line.Arg(0));
                        frames = *n;
                    }
                    ctx.StepFrames(frames);
                    return "";
                },
                "Advance N frames (default 1).", 0, 1});
    verbs_.Add({"wait", "wait SECONDS",
                [ctx](const ScenarioLine& line) -> std::string {
                    std::string why;
                    auto seconds = ParseSeconds(line.Arg(0), &why);
                    if (!seconds)
                        return why;
                    // Waiting is stepping: the time is turned into a number of frames, which run
                    // at once rather than in real time.
                    ctx.StepFrames(FramesToWait(*seconds));
                    return "";
                },
                "Advance frames until that much time has passed.", 1, 1});

    // Shared by `key` and `keys`, which differ only in how many names they accept. The names are
    // all looked up before anything is sent, so one unknown name in `keys LEFT FOO` means LEFT is
    // not released either.
    auto releaseKeys = [&session](const ScenarioLine& line) -> std::string {
        std::vector<Key> keys;
        for (size_t i = 0; i < line.ArgCount(); ++i) {
            auto key = KeyNamed(line.Arg(i));
            if (!key)
                return "unknown key " + Printable(line.Arg(i)) + " (LEFT, RIGHT, UP, DOWN, SPACE, ESCAPE)";
            keys.push_back(*key);
        }
        session.world().ReleaseKeys(keys);  // one frame, in which they are all released
        return "";
    };
    verbs_.Add({"key", "key NAME", releaseKeys,
                "Release a key in the next frame: LEFT, RIGHT, UP, DOWN, SPACE, ESCAPE.", 1, 1});
    verbs_.Add({"keys", "keys NAME NAME ...", releaseKeys, "Release several keys in the same frame.", 1,
                ScenarioVerb::kAnyCount});

    verbs_.Add({"swipe", "swipe X0 Y0 X1 Y1 SECONDS",
                [&session](const ScenarioLine& line) -> std::string {
                    float v[4];
                    for (size_t i = 0; i < 4; ++i) {
                        const std::string& word = line.Arg(i);
                        char* end = nullptr;
                        v[i] = std::strtof(word.c_str(), &end);
                        // The whole word must be a number: the first test catches a word with no
                        // number at its start, the second trailing text such as `12px`. strtof
                        // also accepts "nan" and "inf" and overflows to infinity, which isfinite
                        // refuses.
                        if (end == word.c_str() || *end != '\0' || !std::isfinite(v[i]))
                            return "not a coordinate: " + Printable(word);
                    }
                    std::string why;
                    auto seconds = ParseSeconds(line.Arg(4), &why);
                    if (!seconds)
                        return why;
                    // The arguments pair up as start (v[0], v[1]) and end (v[2], v[3]). They are
                    // all checked by now, so a bad duration starts no touch.
                    session.world().Swipe({v[0], v[1]}, {v[2], v[3]}, *seconds);
                    return "";
                },
                "One finger: down at (X0, Y0), moving, up at (X1, Y1) after SECONDS; pixels, y up.", 5, 5});
    verbs_.Add({"tap", "tap NAME",
                [&session](const ScenarioLine& line) -> std::string {
                    // A tap that finds no target is an error, so a script cannot carry on as if
                    // the press had happened.
                    if (!session.world().Tap(line.Arg(0)))
                        return "no active object named " + Printable(line.Arg(0));
                    return "";
                },
                "A finger press and release at the centre of the active object NAME.", 1, 1});

    verbs_.Add({"print scene", "print scene",
                [ctx](const ScenarioLine&) -> std::string {
                    ctx.out << "scene " << ctx.session.engine().activeScene() << "\n";
                    return "";
                },
                "`scene NAME`: the active scene."});
    verbs_.Add({"print pref", "print pref KEY",
                [ctx](const ScenarioLine& line) -> std::string {
                    const std::string& key = line.Arg(0);
                    std::optional<PreferenceValue> value = ctx.session.prefs().Find(key);
                    // A missing key is an answer, not an error, so a script can show that a
                    // preference was deleted.
                    if (!value) {
                        ctx.out << key << " absent\n";
                    } else if (const auto* number = std::get_if<int32_t>(&*value)) {
                        ctx.out << key << "=" << *number << "\n";
                    } else {
                        // Relies on a preference being either an int32_t or a string; std::get
                        // throws if PreferenceValue holds some other type.
                        ctx.out << key << "=" << std::get<std::string>(*value) << "\n";
                    }
                    return "";
                },
                "`KEY=VALUE`, or `KEY absent`.", 1, 1});
    verbs_.Add({"print text", "print text NAME",
                [ctx](const ScenarioLine& line) -> std::string {
                    const std::string& name = line.Arg(0);
                    // Inactive objects are found too, so a label can be read while it is hidden.
                    Object* object = ctx.session.engine().FindIncludingInactive(name);
                    if (object == nullptr)
                        return "no object named " + Printable(name);
                    const Text* label = object->GetComponent<Text>();
                    if (label == nullptr)
                        return Printable(name) + " has no text";
                    ctx.out << name << ": " << label->text << "\n";
                    return "";
                },
                "`NAME: TEXT`: the text of the label NAME.", 1, 1});
    verbs_.Add({"print picture", "print picture NAME",
                [ctx](const ScenarioLine& line) -> std::string {
                    const std::string& name = line.Arg(0);
                    Object* object = ctx.session.engine().FindIncludingInactive(name);
                    if (object == nullptr)
                        return "no object named " + Printable(name);
                    const std::string* sprite = nullptr;
                    // An Image is preferred; the SpriteRenderer is asked only if there is none. An
                    // object with neither gets an error.
                    if (const Image* image = object->GetComponent<Image>())
                        sprite = &image->sprite;
                    else if (const SpriteRenderer* world = object->GetComponent<SpriteRenderer>())
                        sprite = &world->sprite;
                    if (sprite == nullptr)
                        return Printable(name) + " has no picture";
                    ctx.out << name << ": " << *sprite << "\n";
                    return "";
                },
                "`NAME: SPRITE`: the picture of the image or world sprite NAME.", 1, 1});
    verbs_.Add({"print active", "print active NAME",
                [ctx](const ScenarioLine& line) -> std::string {
                    const Object* object = ctx.session.engine().FindIncludingInactive(line.Arg(0));
                    // Unlike `print text`, a missing object is printed as "missing" and the script
                    // goes on.
                    const char* state = object == nullptr             ? "missing"
                                        : object->activeInHierarchy() ? "active"
                                                                      : "inactive";
                    ctx.out << line.Arg(0) << " " << state << "\n";
                    return "";
                },
                "`NAME active`, `NAME inactive` or `NAME missing`.", 1, 1});
    verbs_.Add({"print events", "print events",
                [ctx](const ScenarioLine&) -> std::string {
                    for (const std::string& event : ctx.session.services().analytics.TakeNewEventLines())
                        ctx.out << event << "\n";
                    return "";
                },
                "Analytics events since the last `print events`: `event NAME k=v ...`."});
    // How many links have been printed so far. It is held by shared_ptr because the handler has to
    // change it between calls, and copies of the handler then share one count.
    auto linksSeen = std::make_shared<size_t>(0);
    verbs_.Add({"print links", "print links",
                [ctx, linksSeen](const ScenarioLine&) -> std::string {
                    // Opened() gives the whole list, so the count marks where the new links start.
                    // With two links printed and a third opened, the loop begins at index 2 and
                    // prints just that one.
                    const std::vector<std::string>& opened = ctx.session.services().linkOpener.Opened();
                    for (size_t i = *linksSeen; i < opened.size(); ++i)
                        ctx.out << opened[i] << "\n";
                    *linksSeen = opened.size();
                    return "";
                },
                "Links handed to the system since the last `print links`, one a line, as opened."});
    verbs_.Add({"print log", "print log",
                [ctx](const ScenarioLine&) -> std::string {
                    for (const LogLine& logLine : ctx.session.log().TakeNew())
                        ctx.out << "log " << logLine.text << "\n";
                    return "";
                },
                "Log lines since the last `print log`: `log TEXT`."});
    verbs_.Add({"print files", "print files",
                [ctx](const ScenarioLine&) -> std::string {
                    for (const std::string& file : DataFiles(ctx.session.dataDir()).List())
                        ctx.out << file << "\n";
                    return "";
                },
                "The data directory's files, one a line, sorted."});

    verbs_.Add({"screenshot", "screenshot FILE",
                [&session](const ScenarioLine& line) { return Printable(session.Screenshot(line.Arg(0))); },
                "Write the current frame as PNG.", 1, 1});
}

}  // namespace qb
