/*
 * Checks the lookup of text files through an ordered list of directories, with a shipped directory
 * as the last resort. Each test starts from a fresh tree on disk where the same names exist in
 * several places with different contents, so the text that comes back tells which copy was read.
 * Load takes a name without its extension, while LoadFile and Find take the full file name.
 */
#include "platform/storage/text_resources.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace qb {
namespace {

class TextResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"first/levels", "second/levels", "shipped/levels", "shipped/lang"}) {
            std::filesystem::create_directories(dir_ / folder);
        }
        // level1 exists in all three places, level2 in the last two and level3 only in the shipped
        // one, so each level stops the search at a different step.
        test::WriteFile(dir_ / "first/levels/level1.json", "first 1");
        test::WriteFile(dir_ / "second/levels/level1.json", "second 1");
        test::WriteFile(dir_ / "second/levels/level2.json", "second 2");
        test::WriteFile(dir_ / "shipped/levels/level1.json", "shipped 1");
        test::WriteFile(dir_ / "shipped/levels/level2.json", "shipped 2");
        test::WriteFile(dir_ / "shipped/levels/level3.json", "shipped 3");
        test::WriteFile(dir_ / "shipped/lang/english.json", "english");
    }

    // Must be declared before resources_: members are initialised in order of declaration, and
    // resources_ builds its paths from this one.
    test::TempDir dir_;
    TextResources resources_{{dir_ / "first", dir_ / "second"}, dir_ / "shipped"};
};

TEST_F(TextResourcesTest, FirstDirectoryHoldingTheFileWins) {
    EXPECT_EQ(resources_.Load("levels/level1").data, "first 1");
    EXPECT_EQ(resources_.Load("levels/level2").data, "second 2");
    EXPECT_EQ(resources_.Load("levels/level3").data, "shipped 3");
    EXPECT_EQ(resources_.LoadFile("lang/english.json").data, "english");
    EXPECT_EQ(resources_.Find("levels/level2.json").path, dir_ / "second/levels/level2.json");
}

TEST_F(TextResourcesTest, AFolderWithTheFilesNameDoesNotHideTheShippedFile) {
    // The folder sits in the first place searched, so a lookup that asked only whether the path
    // exists would stop here.
    std::filesystem::create_directories(dir_ / "first/levels/level3.json");
    EXPECT_EQ(resources_.Load("levels/level3").data, "shipped 3");
}

TEST_F(TextResourcesTest, MissingResourceSaysWhereItLooked) {
    const ReadResult missing = resources_.Load("levels/level999");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("levels/level999.json"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find((dir_ / "first").string()), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find((dir_ / "shipped").string()), std::string::npos) << missing.error;
}

TEST_F(TextResourcesTest, NamesThatWouldLeaveTheSearchPathAreRefused) {
    // From inside "first", the name "../secret" leads to exactly this file. Since it exists, the
    // refusal has to come from the name and not from a failed search.
    test::WriteFile(dir_ / "secret.json", "secret");
    const std::string absolute = (dir_ / "secret").string();
    for (const std::string& name : {std::string("../secret"), std::string("levels/../../secret"), absolute,
                                    std::string(""), std::string("levels/")}) {
        const ReadResult read = resources_.Load(name);
        EXPECT_FALSE(read.Ok()) << name;
        EXPECT_NE(read.error.find("invalid name"), std::string::npos) << read.error;
        // With the extension added, the empty name becomes ".json" and "levels/" becomes
        // "levels/.json"; these must fail too, though the wording of the error is left open.
        EXPECT_FALSE(resources_.LoadFile(name + ".json").Ok()) << name;
    }
}

}  // namespace
}  // namespace qb
