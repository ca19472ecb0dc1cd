#pragma once
// The fixture of the shell's tests: a headless world (memory store, recorders, 1/60 s frames)
// with every scene registered, the shipped data as text resources, and service settings the
// test can fill in.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_world.h"
#include "platform/services/local/service_settings.h"
#include "platform/storage/text_resources.h"

namespace qb::test {

using Lines = std::vector<std::string>;

// A shipped language file (data/lang/FILE) read whole, key to text.
std::map<std::string, std::string> ShippedTable(std::string_view file);

class ShellTest : public ::testing::Test {
protected:
    ShellTest();

    void Load(const std::string& scene) { ASSERT_TRUE(world.LoadScene(scene)); }
    // Every scene a player can reach that the game registers (not the developer's builder
    // and showcase).
    std::vector<std::string> PlayerScenes();
    // The analytics lines since the last call ("event NAME k=v").
    Lines NewEvents() { return world.services().analytics.TakeNewEventLines(); }
    Lines NewLog();
    // The text of the label NAME (hidden ones included).
    std::string TextOf(const std::string& name);
    bool Shown(const std::string& name);
    // The sprite of the image NAME, or of NAME/CHILD.
    std::string SpriteOf(const std::string& name);

    HeadlessWorld world;
    TextResources resources;
    ServiceSettings settings;
};

}  // namespace qb::test
