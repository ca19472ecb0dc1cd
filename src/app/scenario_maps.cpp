/*
 * Lets a script prepare level result files and read back what a level button displays. The two
 * `result` verbs write through the engine's storage, one a proper record and the other text that
 * is no record. `print button` changes nothing: it finds the button by object name and puts its
 * state, stars and number on one line. Handlers return an empty string on success and the reason
 * otherwise, which stops the script.
 */
#include "app/scenario_maps.h"

#include <string>

#include "app/game_session.h"
#include "app/scenario_runner.h"
#include "board/level_save_object.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/data_files.h"
#include "platform/ui/image.h"
#include "progress/level_map/level_button.h"

namespace qb {

namespace {

std::string StateName(LevelButton::State state) {
    switch (state) {
        case LevelButton::State::Locked:
            return "locked";
        case LevelButton::State::Unlocked:
            return "unlocked";
        case LevelButton::State::Current:
            return "current";
    }
    // Reached only by a value outside the three states, so the line can still be printed.
    return "?";
}

// "**-": a filled star is *, an empty one -; "hidden" when the stars are not shown.
std::string StarsShown(const LevelButton& button, const std::string& filledSprite) {
    // One missing or inactive star makes the whole answer "hidden", even if those before it were
    // read. An active star without an Image counts as empty, as does one whose sprite name is not
    // exactly filledSprite.
    const Object* stars[] = {button.starOne.get(), button.starTwo.get(), button.starThree.get()};
    std::string shown;
    for (const Object* star : stars) {
        if (star == nullptr || !star->activeSelf())
            return "hidden";
        const Image* picture = star->GetComponent<Image>();
        shown += picture != nullptr && picture->sprite == filledSprite ? '*' : '-';
    }
    return shown;
}

// Levels start at 1, so 0, negative numbers and words are refused. `why` is written only on
// failure and must not be null.
std::optional<int> LevelArg(const std::string& word, std::string* why) {
    const std::optional<int> level = ParseNumber<int>(word);
    if (!level || *level < 1) {
        *why = "not a level number: " + Printable(word);
        return std::nullopt;
    }
    return level;
}

}  // namespace

void AddMapScenarioVerbs(ScenarioRunner& runner) {
    const ScenarioContext ctx = runner.context();
    ScenarioVerbs& verbs = runner.verbs();
    verbs.Add({"result", "result LEVEL STARS",
               [ctx](const ScenarioLine& line) -> std::string {
                   std::string why;
                   const std::optional<int> level = LevelArg(line.Arg(0), &why);
                   if (!level)
                       return why;
                   const std::optional<int> stars = ParseNumber<int>(line.Arg(1));
                   if (!stars)
                       return "not a number: " + Printable(line.Arg(1));
                   // Only the level's range is checked here; the star count is passed on as given,
                   // so a script can ask for 7 stars. A failed write becomes the script's error.
                   const Status written = WriteLevelResult(ctx.session.engine(), {*level, *stars, 0});
                   return written.Ok() ? "" : written.error;
               },
               "Write the level's result file holding that many stars.", 2, 2});
    // Shares its first word with `result`, so the verb lookup must prefer the longer name. Taken
    // as `result`, the line `result damaged 6` would fail with "damaged" as its level number.
    verbs.Add({"result damaged", "result damaged LEVEL",
               [ctx](const ScenarioLine& line) -> std::string {
                   std::string why;
                   const std::optional<int> level = LevelArg(line.Arg(0), &why);
                   if (!level)
                       return why;
                   const DataDirectory* dir = ctx.session.engine().Get<DataDirectory>();
                   if (dir == nullptr)
                       return "no data directory in this run";
                   // Uses the same file name as a real result, so the damaged text takes the place
                   // of any record the level had.
                   const Status written =
                       DataFiles(dir->path).Replace(LevelResultFileName(*level), "not a level result");
                   return written.Ok() ? "" : written.error;
               },
               "Write a result file of the level that holds no result.", 1, 1});
    verbs.Add(
        {"print button", "print button NAME",
         [ctx](const ScenarioLine& line) -> std::string {
             const std::string& name = line.Arg(0);
             // Inactive objects are searched too, so a button that is switched off can still be
             // printed.
             const Object* object = ctx.session.engine().FindIncludingInactive(name);
             const LevelButton* button = object != nullptr ? object->GetComponent<LevelButton>() : nullptr;
             if (button == nullptr)
                 return "no level button named " + Printable(name);
             const Object* number = button->levelNumberObject.get();
             ctx.out << name << " " << StateName(button->state()) << " stars "
                     << StarsShown(*button, "ui/star_filled") << " number "
                     << (number != nullptr && number->activeSelf() ? "shown" : "hidden") << "\n";
             return "";
         },
         "`NAME STATE stars SSS number shown|hidden`: a level button (* a filled star, - an empty one).", 1,
         1});
}

}  // namespace qb
