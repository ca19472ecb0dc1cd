/*
 * Sets up a headless world with the real scenes and the shipped data files, and reads back what
 * the scenes show. The constructor provides the resources and the service settings and then
 * registers the scenes; a test loads one and asks for its texts, sprites or visibility by object
 * name. The lookups also find inactive objects, and a missing one gives a readable text or false
 * instead of a crash.
 */
#include "shell_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/scene_names.h"
#include "scenes/scenes.h"
#include "shell/localization_manager.h"

namespace qb::test {

std::map<std::string, std::string> ShippedTable(std::string_view file) {
    std::ifstream in(std::string(QB_SOURCE_DATA_DIR) + "/lang/" + std::string(file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    LocalizationReadResult read = ReadLocalizationTable(text.str(), file);
    // A fault fails the test that asked, but the items that were read still fill the table.
    EXPECT_EQ(read.fault, "") << file;
    std::map<std::string, std::string> table;
    for (LocalizationItem& item : read.items)
        table.emplace(item.key, item.value);
    return table;
}

ShellTest::ShellTest() : resources({}, QB_SOURCE_DATA_DIR) {
    world.engine().Provide<TextResources>(&resources);
    world.engine().Provide<ServiceSettings>(&settings);
    RegisterScenes(world.engine());
}

std::vector<std::string> ShellTest::PlayerScenes() {
    std::vector<std::string> scenes;
    for (std::string_view name :
         {scene_names::kFirstLoading, scene_names::kHomeScreen, scene_names::kGame, scene_names::kRushMode}) {
        scenes.emplace_back(name);
    }
    scenes.insert(scenes.end(), scene_names::kLevelMaps.begin(), scene_names::kLevelMaps.end());
    // Drops the names that this world has no scene for, so a caller can load each name it gets.
    std::erase_if(scenes, [this](const std::string& scene) { return !world.engine().HasScene(scene); });
    return scenes;
}

Lines ShellTest::NewLog() {
    Lines lines;
    for (const LogLine& line : world.log().TakeNew())
        lines.push_back(line.text);
    return lines;
}

std::string ShellTest::TextOf(const std::string& name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "<no label " + name + ">";
}

bool ShellTest::Shown(const std::string& name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    return object != nullptr && object->activeInHierarchy();
}

std::string ShellTest::SpriteOf(const std::string& name) {
    // A name may lead to a child: "panel/icon" finds panel and then its child icon. Without a
    // slash the position is npos, and substr then takes the whole name.
    const size_t slash = name.find('/');
    const Object* object = world.engine().FindIncludingInactive(name.substr(0, slash));
    if (object != nullptr && slash != std::string::npos)
        object = object->FindChild(name.substr(slash + 1));
    const Image* image = object != nullptr ? object->GetComponent<Image>() : nullptr;
    return image != nullptr ? image->sprite : "<no image " + name + ">";
}

}  // namespace qb::test
