// The nine map scenes on the headless world: one button per level, the three states decided
// from the unlocked level, stars from the result files, the scroll view centred (and clamped)
// on the current level with the marker on it, the presses, the star label, the shop, the links,
// and the way back from a won level to its map.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "board/level_save_object.h"
#include "game_scene_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builders.h"
#include "progress/constants.h"
#include "progress/level_map/level_button.h"
#include "progress/level_maps.h"
#include "progress/levels_manager.h"
#include "scenes/level_map_texts.h"
#include "scenes/scenes.h"

namespace qb::test {
namespace {

class LevelMapTest : public GameSceneTest {
protected:
    void Progress(int unlocked, int current) {
        world.prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, unlocked);
        world.prefs().SetInt(Constants::PREFS_CURRENT_LEVEL, current);
        // A manager made by an earlier scene keeps what it read; make it read again.
        if (LevelsManager* levels = world.engine().FindObjectOfType<LevelsManager>())
            levels->RefreshLevels();
    }

    void Open(std::string_view scene) { ASSERT_TRUE(world.LoadScene(std::string(scene))) << scene; }

    LevelButton& ButtonNamed(const std::string& name) {
        Object* object = world.engine().FindIncludingInactive(name);
        LevelButton* button = object != nullptr ? object->GetComponent<LevelButton>() : nullptr;
        if (button == nullptr)
            throw std::runtime_error("no level button " + name);
        return *button;
    }
    LevelButton& Button(int level) { return ButtonNamed("Level" + std::to_string(level)); }

    // "current ---", "unlocked **-", "locked hidden 7": the state, the stars (* filled,
    // - empty) and the number when it shows.
    std::string Shown(int level) {
        const LevelButton& button = Button(level);
        const char* states[] = {"locked", "unlocked", "current"};
        std::string shown = states[static_cast<int>(button.state())];
        const Object* stars[] = {button.starOne.get(), button.starTwo.get(), button.starThree.get()};
        std::string starText;
        for (const Object* star : stars) {
            if (!star->activeSelf()) {
                starText = "hidden";
                break;
            }
            starText += star->GetComponent<Image>()->sprite == "ui/star_filled" ? '*' : '-';
        }
        shown += " " + starText;
        if (button.levelNumberObject->activeSelf())
            shown += " " + button.levelNumberText->text;
        return shown;
    }

    // The warnings and errors logged so far (information lines, such as the language table's
    // loading, are not problems).
    std::vector<std::string> Problems() {
        std::vector<std::string> lines;
        for (const LogLine& line : world.log().Lines()) {
            if (line.level != LogLevel::Info)
                lines.push_back(line.text);
        }
        return lines;
    }

    bool Pressable(int level) {
        const LevelButton& button = Button(level);
        return button.unlocked && button.object().GetComponent<qb::Button>()->interactable;
    }

    Object& Named(std::string_view name) {
        Object* object = world.engine().FindIncludingInactive(name);
        if (object == nullptr)
            throw std::runtime_error("no object " + std::string(name));
        return *object;
    }

    // Top and bottom edges of an interface object, in canvas units.
    static float Top(const Object& o) { return o.WorldPosition().y + o.size.y * o.WorldScale().y / 2; }
    static float Bottom(const Object& o) { return o.WorldPosition().y - o.size.y * o.WorldScale().y / 2; }

    void TapAndLoad(std::string_view name) {
        ASSERT_TRUE(world.Tap(name)) << name;
        world.StepFrames(1);
    }
};

TEST_F(LevelMapTest, EachMapHoldsOneButtonPerLevelNamedLevelAndItsNumber) {
    Progress(1, 1);
    for (const LevelMap& map : LevelMaps()) {
        Open(map.scene);
        std::vector<LevelButton*> buttons = world.engine().FindObjectsOfType<LevelButton>(true);
        std::set<int> levels;
        for (const LevelButton* button : buttons) {
            EXPECT_EQ(button->object().name(), "Level" + std::to_string(button->levelNumber)) << map.scene;
            EXPECT_EQ(button->levelNumberText->text, std::to_string(button->levelNumber)) << map.scene;
            levels.insert(button->levelNumber);
        }
        EXPECT_EQ(buttons.size(), levels.size()) << map.scene << ": a level twice";
        ASSERT_FALSE(levels.empty()) << map.scene;
        EXPECT_EQ(*levels.begin(), map.firstLevel) << map.scene;
        EXPECT_EQ(*levels.rbegin(), map.lastLevel) << map.scene;
        EXPECT_EQ(static_cast<int>(levels.size()), map.lastLevel - map.firstLevel + 1) << map.scene;
        // Each button sits three levels under the scroll view, which is what finds it.
        for (const LevelButton* button : buttons)
            EXPECT_NE(button->object().parent()->parent()->parent()->GetComponent<ScrollView>(), nullptr);
        EXPECT_EQ(world.engine().Find("previousMapButton") != nullptr, PreviousMap(map) != nullptr)
            << map.scene;
        EXPECT_EQ(world.engine().Find("nextMapButton") != nullptr, NextMap(map) != nullptr) << map.scene;
        EXPECT_EQ(Problems(), std::vector<std::string>{}) << map.scene;
    }
}

TEST_F(LevelMapTest, EveryKeyedLabelOfAMapIsInTheMapsTable) {
    for (const LevelMap& map : LevelMaps()) {
        Open(map.scene);
        int keyed = 0;
        for (const Text* label : world.engine().FindObjectsOfType<Text>(true)) {
            if (label->textKey.empty())
                continue;
            ++keyed;
            EXPECT_EQ(label->text, EnglishOf(level_map_texts::kTable, label->textKey))
                << map.scene << ": " << label->object().name() << " under " << label->textKey;
        }
        EXPECT_GE(keyed, 5) << map.scene;  // the name, the links, the shop
    }
}

TEST_F(LevelMapTest, AFirstRunShowsLevelOneCurrentWithTheMarkerAndEveryOtherLevelLocked) {
    Open("LevelMapBeach");
    EXPECT_EQ(LevelsManager::instance()->maxUnlockedLevel, 1);
    EXPECT_EQ(Shown(1), "current ---");
    EXPECT_TRUE(Pressable(1));
    for (int level = 2; level <= 60; ++level) {
        EXPECT_EQ(Shown(level), "locked hidden " + std::to_string(level));
        EXPECT_FALSE(Pressable(level)) << level;
    }
    const Vec3 anchor = Button(1).object().Child(4).WorldPosition();
    const Vec3 marker = Named("LocationMarker").WorldPosition();
    EXPECT_FLOAT_EQ(marker.x, anchor.x);
    EXPECT_FLOAT_EQ(marker.y, anchor.y);
    // Level 1 is near the bottom: centring on it is clamped, so the map's bottom edge rests on
    // the view's.
    EXPECT_NEAR(Bottom(Named("MapContent")), Bottom(Named("MapScroll")), 0.5f);
}

TEST_F(LevelMapTest, TheViewCentresOnTheCurrentLevelAtOnceClampedAtTheEnds) {
    const struct {
        int unlocked;
        const char* edge;  // which edge the clamp holds, or "" for a centred level
    } cases[] = {{30, ""}, {45, ""}, {2, "bottom"}, {60, "top"}};
    for (const auto& c : cases) {
        Progress(c.unlocked, c.unlocked);
        Open("LevelMapBeach");
        const Object& view = Named("MapScroll");
        const Object& content = Named("MapContent");
        EXPECT_EQ(Shown(c.unlocked), "current ---") << c.unlocked;
        if (std::string(c.edge) == "top")
            EXPECT_NEAR(Top(content), Top(view), 0.5f) << c.unlocked;
        else if (std::string(c.edge) == "bottom")
            EXPECT_NEAR(Bottom(content), Bottom(view), 0.5f) << c.unlocked;
        else
            EXPECT_NEAR(Button(c.unlocked).object().WorldPosition().y, view.WorldPosition().y, 0.5f)
                << c.unlocked;
        // At once: no scrolling is left to do.
        const Vec3 before = content.WorldPosition();
        world.StepFrames(30);
        EXPECT_FLOAT_EQ(content.WorldPosition().y, before.y) << c.unlocked;
    }
}

TEST_F(LevelMapTest, UnlockedButtonsShowTheStarsOfTheirResultFiles) {
    const struct {
        int stars;
        const char* shown;
    } cases[] = {{1, "*--"}, {2, "**-"}, {3, "***"}, {0, "---"}, {4, "---"}, {7, "---"}, {-2, "---"}};
    int level = 1;
    for (const auto& c : cases)
        ASSERT_TRUE(WriteLevelResult(world.engine(), {level++, c.stars, 0}).Ok());
    const int damaged = level++;
    const std::filesystem::path dir = dataDirectory.path;
    std::ofstream(dir / LevelResultFileName(damaged)) << "not a level result";
    const int withoutFile = level++;
    Progress(level, level);
    Open("LevelMapBeach");
    level = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(level), std::string("unlocked ") + c.shown + " " + std::to_string(level)) << c.stars;
        ++level;
    }
    EXPECT_EQ(Shown(damaged), "unlocked --- " + std::to_string(damaged));
    EXPECT_EQ(Shown(withoutFile), "unlocked --- " + std::to_string(withoutFile));
    EXPECT_TRUE(Pressable(damaged));
    // One line for each file the reader refuses (above 3 or below 0 stars, not a record), none
    // for the missing one.
    const std::vector<std::string> problems = Problems();
    for (const int refused : {5, 6, 7, damaged}) {
        int lines = 0;
        for (const std::string& line : problems)
            lines += line.find(LevelResultFileName(refused)) != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1) << refused;
    }
    EXPECT_EQ(problems.size(), 4u);
}

int OpenFileCount() {
    int count = 0;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (readdir(fds) != nullptr)
            ++count;
        closedir(fds);
    }
    return count;
}

TEST_F(LevelMapTest, ReadingSixtyResultFilesLeavesNoneOpen) {
    for (int level = 1; level <= 59; ++level)
        ASSERT_TRUE(WriteLevelResult(world.engine(), {level, 1 + level % 3, 0}).Ok());
    Progress(60, 60);
    Open("LevelMapBeach");  // the first load opens what a scene keeps (fonts, sounds)
    const int before = OpenFileCount();
    Open("LevelMapBeach");
    EXPECT_EQ(Shown(59), "unlocked *** 59");
    EXPECT_EQ(OpenFileCount(), before);
}

TEST_F(LevelMapTest, AFingerDragsTheMapWhichGlidesOnAfterItLetsGoAndPressesNothing) {
    WriteLevel(WinnableLevel(29));
    Progress(30, 30);
    Open("LevelMapBeach");
    // The drag starts on an open level's button: it scrolls and never presses it.
    const Vec2 from = ScreenPointOf(Button(29).object());
    const Object& content = Named("MapContent");
    const float start = content.WorldPosition().y;
    // Down the screen across the first buttons: the map moves down, showing higher levels.
    world.Swipe(from, {from.x, from.y - 700}, 0.25f);
    const float released = content.WorldPosition().y;
    EXPECT_LT(released, start - 400);
    world.StepFrames(20);
    const float glided = content.WorldPosition().y;
    EXPECT_LT(glided, released - 50);
    world.StepFrames(600);
    const float stopped = content.WorldPosition().y;
    world.StepFrames(60);
    EXPECT_NEAR(content.WorldPosition().y, stopped, 1.0f);  // the glide has died down
    EXPECT_EQ(world.engine().activeScene(), "LevelMapBeach");
    // The glide stops within the map: its top edge never comes below the view's.
    EXPECT_GE(Top(content), Top(Named("MapScroll")) - 0.5f);
}

TEST_F(LevelMapTest, TheMouseWheelScrollsTheMapWithinItsEndsAndNotOverTheBars) {
    Progress(1, 1);
    Open("LevelMapBeach");
    const Object& view = Named("MapScroll");
    const Object& content = Named("MapContent");
    const Vec2 overMap = ScreenPointOf(view);
    const Vec2 overBottomBar = ScreenPointOf(Named("bottomBar"));
    auto turn = [&](Vec2 at, float notches) {
        world.engine().input().QueueWheel(at, {0, notches});
        world.StepFrames(1);
        return content.WorldPosition().y;
    };
    const float bottom = content.WorldPosition().y;
    EXPECT_NEAR(Bottom(content), Bottom(view), 0.5f);  // a first run opens at the bottom

    // Away from the player shows higher levels: the map moves down under the view, a notch
    // at a time, and toward the player brings it back.
    const float up = turn(overMap, 1);
    EXPECT_LT(up, bottom - 50);
    EXPECT_NEAR(turn(overMap, 2), bottom - 3 * (bottom - up), 0.5f);
    EXPECT_NEAR(turn(overMap, -3), bottom, 0.5f);
    // It clamps at both ends and does not glide on.
    turn(overMap, -5);
    EXPECT_NEAR(Bottom(content), Bottom(view), 0.5f);
    turn(overMap, 1000);
    EXPECT_NEAR(Top(content), Top(view), 0.5f);
    const float top = content.WorldPosition().y;
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(content.WorldPosition().y, top);
    // Over the bars the wheel moves nothing, and the shop card over the map takes it too.
    EXPECT_FLOAT_EQ(turn(overBottomBar, -3), top);
    ASSERT_TRUE(world.Tap("shopButton"));
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(turn(overMap, -3), top);
    EXPECT_EQ(world.engine().activeScene(), "LevelMapBeach");
}

TEST_F(LevelMapTest, ALockedButtonDoesNothingAndAnOpenOneStartsItsLevel) {
    WriteLevel(WinnableLevel(2));
    Progress(3, 3);
    Open("LevelMapBeach");
    TapAndLoad("Level5");
    EXPECT_EQ(world.engine().activeScene(), "LevelMapBeach");
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 3);

    TapAndLoad("Level2");
    EXPECT_EQ(world.engine().activeScene(), "Game");
    EXPECT_EQ(LevelsManager::instance()->currentLevel, 2);
    EXPECT_EQ(Named("LevelNumberText").GetComponent<Text>()->text, "2");
}

TEST_F(LevelMapTest, TheStarLabelShowsTheTotalAndTheShopOpensAndCloses) {
    world.prefs().SetInt(Constants::PREFS_TOTAL_STAR_COUNT, 42);
    Open("LevelMapVolcano");
    EXPECT_EQ(Named("StarCountText").GetComponent<Text>()->text, "42");
    EXPECT_FALSE(Named("shopPanel").activeSelf());
    TapAndLoad("shopButton");
    EXPECT_TRUE(Named("shopPanel").activeSelf());
    TapAndLoad("shopPanelClose");
    EXPECT_FALSE(Named("shopPanel").activeSelf());
}

TEST_F(LevelMapTest, TheBarsLeadToTheNeighbouringMapsAndHome) {
    const struct {
        const char* from;
        const char* button;
        const char* to;
    } cases[] = {
        {"LevelMapBeach", "nextMapButton", "LevelMapVolcano"},
        {"LevelMapVolcano", "previousMapButton", "LevelMapBeach"},
        {"LevelMap480", "nextMapButton", "LevelMap520"},
        {"LevelMap520", "previousMapButton", "LevelMap480"},
        {"LevelMapDesert", "homeButton", "HomeScreen"},
    };
    for (const auto& c : cases) {
        Open(c.from);
        TapAndLoad(c.button);
        EXPECT_EQ(world.engine().activeScene(), c.to) << c.from << " " << c.button;
    }
}

TEST_F(LevelMapTest, AWonSixtiethLevelMakesSixtyOneCurrentOnTheVolcanoMap) {
    WriteLevel(WinnableLevel(61));
    world.prefs().SetInt(Constants::PREFS_UNLOCKED_LEVEL, 60);
    StartLevel(WinnableLevel(60));
    MeetTheGoal();
    WaitForLevelPanel();
    EXPECT_EQ(LevelsManager::instance()->maxUnlockedLevel, 61);
    TapAndLoad("nextButton");
    Settle();
    TapAndLoad("pauseButton");
    TapAndLoad("mapButton");
    ASSERT_EQ(world.engine().activeScene(), "LevelMapVolcano");
    EXPECT_EQ(Shown(61), "current ---");
    EXPECT_EQ(Shown(62), "locked hidden 62");
}

// A level button outside a map: the state still comes from its name, and a missing scroll view
// or marker only skips that step.
void BuildLooseButton(Object& parent, const std::string& name) {
    Object& button = CreateUiObject(parent, name, {0, 0}, {160, 160});
    AddImage(button, "ui/level_locked", {160, 160});
    for (const char* child : {"starOne", "starTwo", "starThree"})
        AddImage(CreateUiObject(button, child, {0, -60}, {50, 50}), "ui/star_empty", {50, 50});
    AddText(CreateUiObject(button, "levelNumber", {0, 0}, {120, 60}), "", 50);
    CreateUiObject(button, "markerAnchor", {0, 80}, {1, 1});
    LevelButton& level = button.AddComponent<LevelButton>();
    level.levelUnlocked = "ui/level_unlocked";
    level.levelLocked = "ui/level_locked";
    Ref<LevelButton> target(&level);
    AddButton(button, [target] {
        if (LevelButton* b = target.get())
            b->LoadGame();
    });
}

TEST_F(LevelMapTest, AButtonWhoseNameIsNoLevelLogsOneLineAndStaysLocked) {
    const std::vector<std::string> names = {"LevelOne", "Level-3", "Level", "Level0", "Stage4"};
    world.engine().RegisterScene("LooseButtons", [names](Engine& engine) {
        BuildGameManagers(engine);
        Object& canvas = CreateCanvas(engine);
        for (const std::string& name : names)
            BuildLooseButton(canvas, name);
    });
    Progress(5, 5);
    Open("LooseButtons");
    for (const std::string& name : names) {
        const LevelButton& button = ButtonNamed(name);
        EXPECT_EQ(button.state(), LevelButton::State::Locked) << name;
        EXPECT_FALSE(button.unlocked) << name;
        EXPECT_FALSE(button.object().GetComponent<qb::Button>()->interactable) << name;
        int lines = 0;
        for (const std::string& line : Problems())
            lines += line.find('"' + name + '"') != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1) << name;
    }
    EXPECT_EQ(Problems().size(), names.size());
}

TEST_F(LevelMapTest, AMissingScrollViewOrMarkerOnlySkipsThatStep) {
    for (const bool withMarker : {true, false}) {
        world.engine().RegisterScene("LooseButtons", [withMarker](Engine& engine) {
            BuildGameManagers(engine);
            Object& canvas = CreateCanvas(engine);
            Object& holder = CreateUiObject(canvas, "holder", {100, -300}, {400, 400});
            BuildLooseButton(holder, "Level5");
            if (withMarker)
                CreateUiObject(canvas, "LocationMarker", {-400, 800}, {1, 1});
        });
        Progress(5, 5);
        Open("LooseButtons");
        EXPECT_EQ(Shown(5), "current ---") << withMarker;
        EXPECT_TRUE(Pressable(5)) << withMarker;
        if (withMarker) {
            const Vec3 anchor = Button(5).object().Child(4).WorldPosition();
            EXPECT_FLOAT_EQ(Named("LocationMarker").WorldPosition().y, anchor.y);
            EXPECT_FLOAT_EQ(Named("LocationMarker").WorldPosition().x, anchor.x);
        }
        EXPECT_EQ(Problems(), std::vector<std::string>{}) << withMarker;
    }
}

}  // namespace
}  // namespace qb::test
