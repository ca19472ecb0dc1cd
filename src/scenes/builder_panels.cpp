// The level editor's panels around the builder board.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/rules/monster_values.h"
#include "builder/level_builder_board.h"
#include "builder/level_edits.h"
#include "builder/level_export.h"
#include "builder/level_play_test.h"
#include "builder/score_tracker.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "scenes/builder_scene_parts.h"
#include "scenes/builder_texts.h"

namespace qb::builder_scene {

namespace {

// The order here is the order of the toggles on screen and the index into EditorLabels::spawn. Six
// fit the row: the last is centred at -230 + 125 * 5 = 395, while a seventh at 520 would run past
// the row's edge.
constexpr std::array<int32_t, 6> kSpawnChoices = {2, 4, 8, 16, 32, 64};
constexpr int32_t kCheckGames = 40;
// A fixed seed and game count give repeated checks of an unchanged level the same inputs.
constexpr uint64_t kCheckSeed = 1;
// The captions "-10" and "+10" are written out by hand below and have to change together with this
// step.
constexpr float kTimeStep = 10;

// The labels the refresh writes.
struct EditorLabels {
    Ref<Text> mode;
    std::array<Ref<Text>, kLevelGoalSlots> goalType;
    std::array<Ref<Image>, kLevelGoalSlots> goalPicture;
    std::array<Ref<Text>, kLevelGoalSlots> goalCount;
    // Entry i is the background of the toggle for kSpawnChoices[i].
    std::array<Ref<Image>, kSpawnChoices.size()> spawn;
    Ref<Text> timeCap;
    Ref<Text> status;
    Color on, off;
};

// The goal badge of a monster value, from the default picture set as the builder's tiles.
std::string GoalPicture(int32_t value) {
    return "goals/goal_" + std::to_string(value);
}

Text* CaptionOf(Object& pill) {
    return pill.GetComponentInChildren<Text>();
}

// Asked for at each press rather than once, so a check or export uses the level number of that
// moment; without a tracker it is level 1.
int32_t CurrentLevel() {
    const ScoreTracker* tracker = ScoreTracker::instance();
    return tracker != nullptr ? tracker->CurrentLevel() : 1;
}

// Rewrites the labels from the board's present state and changes nothing on the board. The mode
// comes first because it needs no level; with no level loaded the other labels keep what they last
// showed.
void Refresh(const EditorLabels& labels, const LevelBuilderBoard& board) {
    if (Text* mode = labels.mode.get())
        mode->text = board.mode == LevelBuilderBoard::EditMode::Bricks ? "Bricks" : "Monsters";
    if (!board.levelData)
        return;
    const LevelDefinition& d = board.levelData->definition;
    for (size_t i = 0; i < kLevelGoalSlots; ++i) {
        // A goal shows its monster, as the level's goal row does; a slot without one a dash.
        const bool typed = ArrayPositionOfMonsterValue(d.monsterTypes[i]).has_value();
        if (Text* type = labels.goalType[i].get())
            type->text = typed ? "" : "-";
        if (Image* picture = labels.goalPicture[i].get()) {
            // The sprite is set only for a known monster value, since the picture name is built
            // from that value. A slot with type 8 and count 3 shows "goals/goal_8" and "x3"; a
            // slot without a type hides the picture but still shows its count.
            picture->object().SetActive(typed);
            if (typed)
                picture->sprite = GoalPicture(d.monsterTypes[i]);
        }
        if (Text* count = labels.goalCount[i].get())
            count->text = "x" + std::to_string(d.monsterCount[i]);
    }
    for (size_t i = 0; i < kSpawnChoices.size(); ++i) {
        // A toggle is lit when its value occurs anywhere in the list, so order and duplicates do
        // not matter: {8, 2} lights the first and third. A listed value outside the six choices
        // has no toggle to show it.
        const bool chosen = std::find(d.initialMonsters.begin(), d.initialMonsters.end(), kSpawnChoices[i]) !=
                            d.initialMonsters.end();
        if (Image* toggle = labels.spawn[i].get())
            toggle->color = chosen ? labels.on : labels.off;
    }
    // The cast drops any fraction, so 12.5 would read "12 s".
    if (Text* time = labels.timeCap.get())
        time->text = std::to_string(static_cast<int>(d.timeCap)) + " s";
}

// Refresh does not touch the status line, so a message stays through later edits until another
// replaces it.
void SetStatus(const EditorLabels& labels, const std::string& text) {
    if (Text* status = labels.status.get())
        status->text = text;
}

// The tool row: five pills side by side.
constexpr float kToolWidth = 196;
constexpr float kToolStep = 208;
// Index 2 is the centre of the row. Index 0 gives (0 - 2) * 208 = -416, and with half a pill's
// width the row reaches -514, just inside its 1040 units.
float ToolX(int index) {
    return (static_cast<float>(index) - 2) * kToolStep;
}

}  // namespace

void BuildEditorPanels(const Widgets& ui, Object& canvas, LevelBuilderBoard& board) {
    const Palette& palette = ui.palette();
    // Shared because the press handlers and the board's onChanged go on using the labels after
    // this function returns.
    auto labels = std::make_shared<EditorLabels>();
    labels->on = palette.positive;
    labels->off = palette.muted;
    // The handlers copy this plain pointer, which does not keep the board alive; the board has to
    // exist for as long as the buttons can be pressed.
    LevelBuilderBoard* target = &board;

    // The tool row.
    Object& tools = CreateUiObject(canvas, "editorTools", {0, 660}, {1040, 110});
    Object& mode = ui.PillButton(tools, "modeButton", "Monsters", {ToolX(0), 0}, {kToolWidth, 100},
                                 palette.informative, [target] {
                                     // The mode is switched directly and not through Edit, so this
                                     // handler has to announce the change itself or the caption
                                     // would stay stale. onChanged is looked up at press time, as
                                     // it is assigned only at the end of the build.
                                     target->mode = target->mode == LevelBuilderBoard::EditMode::Bricks
                                                        ? LevelBuilderBoard::EditMode::Monsters
                                                        : LevelBuilderBoard::EditMode::Bricks;
                                     if (target->onChanged)
                                         target->onChanged();
                                 });
    labels->mode = CaptionOf(mode);
    ui.PillButton(tools, "undoButton", builder_texts::kUndo, {ToolX(1), 0}, {kToolWidth, 100},
                  palette.negative, [target, labels] {
                      if (!target->Undo())
                          SetStatus(*labels, std::string(builder_texts::kNothingToUndo.english));
                  });
    ui.PillButton(tools, "checkButton", builder_texts::kCheck, {ToolX(2), 0}, {kToolWidth, 100},
                  palette.accent, [target, labels] {
                      if (!target->levelData)
                          return;
                      // The check is given the same exported form that the export button writes,
                      // so the verdict applies to what would be exported.
                      const CheckVerdict verdict = CheckLevel(
                          ExportedLevel(*target->levelData, CurrentLevel()), kCheckGames, kCheckSeed);
                      const std::string line = VerdictText(verdict);
                      Log::Info("Level check: " + line);
                      SetStatus(*labels, line);
                  });
    ui.PillButton(tools, "exportButton", builder_texts::kExport, {ToolX(3), 0}, {kToolWidth, 100},
                  palette.positive, [target, labels] {
                      if (!target->levelData)
                          return;
                      const ExportResult result =
                          ExportLevel(target->engine(), ExportedLevel(*target->levelData, CurrentLevel()));
                      // front() relies on a failed result carrying at least one fault; only the
                      // first is shown.
                      const std::string line =
                          result.Ok() ? "Exported " + result.path : result.faults.front();
                      Log::Info("Level export: " + line);
                      SetStatus(*labels, line);
                  });
    // Saves the layout and plays it on the classic board; a layout the board would refuse
    // stays here and says why.
    ui.PillButton(tools, "playTestButton", builder_texts::kPlayTest, {ToolX(4), 0}, {kToolWidth, 100},
                  palette.informative, [target, labels] {
                      const PlayTestStart start = StartPlayTest(*target, CurrentLevel());
                      // Only a refusal is reported; a play-test that starts leaves the status line
                      // as it was.
                      if (!start.Ok()) {
                          Log::Info("Play-test refused: " + start.faults.front());
                          SetStatus(*labels, start.faults.front());
                      }
                  });

    // The five goal slots: the type cycles along the monster values, the count goes up.
    Object& goals = CreateUiObject(canvas, "goalSlots", {0, 495}, {1040, 200});
    // Handlers capture `slot` by value, so each button keeps its own number after the loop moves
    // on.
    for (int32_t slot = 0; slot < kLevelGoalSlots; ++slot) {
        // Centres run from -400 to 400; pills 180 wide on a step of 200 leave 20 units between
        // neighbours.
        const float x = -400.0f + 200.0f * static_cast<float>(slot);
        const std::string n = std::to_string(slot);
        Object& type = ui.PillButton(
            goals, "goalType" + n, "-", {x, 45}, {180, 90}, palette.plate,
            [target, slot] { target->Edit([slot](BuilderLevelRecord& r) { CycleGoalType(r, slot); }); });
        Object& count = ui.PillButton(
            goals, "goalCount" + n, "x0", {x, -50}, {180, 80}, palette.plateDeep,
            [target, slot] { target->Edit([slot](BuilderLevelRecord& r) { AddGoalCount(r, slot); }); });
        labels->goalType[static_cast<size_t>(slot)] = CaptionOf(type);
        // The smallest monster's badge is only a placeholder: the Refresh at the end hides it or
        // puts the slot's own picture in.
        Image& picture =
            ui.Picture(type, "goalPicture", GoalPicture(kSmallestMonsterValue), {0, 0}, {78, 78});
        // Lets a press on the picture through to the pill beneath it, which cycles the type.
        picture.raycastTarget = false;
        labels->goalPicture[static_cast<size_t>(slot)] = &picture;
        labels->goalCount[static_cast<size_t>(slot)] = CaptionOf(count);
    }
    labels->status = &ui.Caption(canvas, "editorStatus", "", 36, {0, 365}, {1040, 60}, palette.onPlate, 4);

    // The spawn values and the time cap, below the board.
    Object& spawns = CreateUiObject(canvas, "spawnValues", {0, -745}, {1040, 110});
    ui.Caption(spawns, "spawnCaption", builder_texts::kSpawns, 40, {-410, 0}, {200, 90}, palette.onPlate, 4);
    for (size_t i = 0; i < kSpawnChoices.size(); ++i) {
        const int32_t value = kSpawnChoices[i];
        Object& toggle = ui.PillButton(
            spawns, "spawn" + std::to_string(value), std::to_string(value),
            {-230.0f + 125.0f * static_cast<float>(i), 0}, {115, 90}, palette.muted, [target, value] {
                target->Edit([value](BuilderLevelRecord& r) { ToggleSpawnValue(r, value); });
            });
        // The image on the pill's own object is its background, which Refresh tints to show
        // whether the value is chosen.
        labels->spawn[i] = toggle.GetComponent<Image>();
    }
    Object& time = CreateUiObject(canvas, "timeCap", {0, -865}, {1040, 110});
    ui.Caption(time, "timeCaption", builder_texts::kTimeCap, 40, {-410, 0}, {200, 90}, palette.onPlate, 4);
    ui.PillButton(time, "timeLess", "-10", {-150, 0}, {160, 90}, palette.negative,
                  [target] { target->Edit([](BuilderLevelRecord& r) { AddTimeCap(r, -kTimeStep); }); });
    labels->timeCap = &ui.Caption(time, "timeCapText", "0 s", 48, {40, 0}, {200, 90}, palette.onPlate, 4);
    ui.PillButton(time, "timeMore", "+10", {230, 0}, {160, 90}, palette.positive,
                  [target] { target->Edit([](BuilderLevelRecord& r) { AddTimeCap(r, kTimeStep); }); });

    // The board loaded its level when it was created, before this handler existed, so the first
    // Refresh has to be called by hand. Later changes arrive through onChanged, which also keeps
    // the labels alive.
    board.onChanged = [labels, target] { Refresh(*labels, *target); };
    Refresh(*labels, board);
}

}  // namespace qb::builder_scene
