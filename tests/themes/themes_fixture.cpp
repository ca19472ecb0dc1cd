/*
 * Builds a headless world on a store that tests can inspect, gives its engine the services it
 * needs and registers the scenes. The lookups then read named objects, active or not, once a scene
 * is loaded and stepped.
 */
#include "themes_fixture.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/scenes.h"
#include "shell/home_screen_button.h"

namespace qb::test {

namespace {

// The raw pointer is taken before ownership moves to the caller, so it is valid only while that
// owner lives.
std::unique_ptr<PreferenceStore> MakeStore(GroupNotingStore*& out) {
    auto store = std::make_unique<GroupNotingStore>();
    out = store.get();
    return store;
}

}  // namespace

// The store pointer is declared before the world, so it already exists when MakeStore fills it in
// during the world's construction.
ThemesTest::ThemesTest() : world(MakeStore(store)), resources({}, QB_SOURCE_DATA_DIR) {
    world.engine().Provide<TextResources>(&resources);
    world.engine().Provide<ServiceSettings>(&settings);
    world.engine().Provide<WallClock>(&clock);
    RegisterScenes(world.engine());
}

bool ThemesTest::Shown(const std::string& name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    return object != nullptr && object->activeInHierarchy();
}

// A missing object or image gives a marker with the name, so a failed comparison says which lookup
// missed.
std::string ThemesTest::SpriteOf(const std::string& name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    const Image* image = object != nullptr ? object->GetComponent<Image>() : nullptr;
    return image != nullptr ? image->sprite : "<no image " + name + ">";
}

std::string ThemesTest::TextOf(const std::string& name) {
    const Object* object = world.engine().FindIncludingInactive(name);
    const Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
    return text != nullptr ? text->text : "<no label " + name + ">";
}

void ThemesTest::OpenThemePanel() {
    Load("HomeScreen");
    world.StepSeconds(0.1f);
    HomeScreenButton::instance()->showThemePanel();
    world.StepSeconds(0.1f);
}

}  // namespace qb::test
