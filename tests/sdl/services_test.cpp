// Rumble and the resource resolver: the parts that need no device.

#include <gtest/gtest.h>

#include "platform/sdl/resource_resolver.h"
#include "platform/sdl/sdl_haptics.h"
#include "sdl_fixture.h"

namespace qb::test {
namespace {

// Passing means no call crashed, whether made before Initialize, after it or after a repeated one.
// SUCCEED only notes whether a device was found, so either outcome passes.
TEST(HapticsTest, PulsesWithoutADeviceDoNothing) {
    SdlHaptics haptics;
    haptics.Pop();  // before Initialize is allowed
    haptics.Initialize();
    haptics.Initialize();
    haptics.Pop();
    haptics.Peek();
    haptics.Vibrate();
    SUCCEED() << (haptics.HasDevice() ? "a rumble device is attached" : "no rumble device");
}

TEST(ResourceResolverTest, FirstDirectoryHoldingTheFileWins) {
    TempDir overlay, shipped;
    overlay.Write("art/a.svg", "overlay");
    shipped.Write("art/a.svg", "shipped");
    shipped.Write("art/b.svg", "shipped");
    shipped.Write("art/dir.svg/inner", "");  // a directory named like a file is not a file
    // Order decides: a.svg is in both directories and comes from the overlay, which is listed
    // first, while b.svg falls through to the second.
    const ResourceResolver resolve = DirectoryResolver({overlay.path().string(), shipped.path().string()});
    EXPECT_EQ(resolve("art/a.svg"), (overlay.path() / "art/a.svg").string());
    EXPECT_EQ(resolve("art/b.svg"), (shipped.path() / "art/b.svg").string());
    EXPECT_EQ(resolve("art/c.svg"), std::nullopt);
    EXPECT_EQ(resolve("art/dir.svg"), std::nullopt);
}

TEST(ResourceResolverTest, NamesLeavingTheDirectoriesAreRefused) {
    for (const char* name : {"", "/etc/passwd", "../a", "art/../../a", "art//a", "art/./a", "art/", "a\\b"})
        EXPECT_FALSE(IsSafeResourcePath(name)) << name;
    // Path parts are judged whole: a part equal to `..` is refused above, but `..hidden` is an
    // ordinary file name and passes.
    for (const char* name : {"a", "art/ui/coin.svg", "art/..hidden", "sounds/merge_1.wav"})
        EXPECT_TRUE(IsSafeResourcePath(name)) << name;
}

}  // namespace
}  // namespace qb::test
