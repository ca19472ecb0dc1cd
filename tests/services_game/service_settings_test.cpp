// The settings reader: fields by name, and failures that name the file and the place but
// never quote what the file holds.
#include "platform/services/local/service_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"

namespace qb {
namespace {

// Gives a test its own folder under the system's temporary one and keeps log lines off the console
// meanwhile. The process id in the folder's name keeps two runs of the test binary from writing
// over one another.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest()
        : dir(std::filesystem::temp_directory_path() / ("qb_settings_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
        Log::SetEcho(false);
    }
    ~SettingsTest() override {
        // With an error_code, remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the process. The echo is a static setting that outlives
        // the fixture, so it is turned back on here.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        Log::SetEcho(true);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = dir / name;
        // Makes the folders on the way too, so a name such as "quibblox/settings.json" works. The
        // unnamed stream below closes at the end of its statement, so the text is on disk before
        // the path is returned.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file.string();
    }

    std::filesystem::path dir;
};

TEST_F(SettingsTest, ReadsItsFieldsByNameAndIgnoresTheRest) {
    const std::string file = Write(
        "s.json",
        R"({"storePageUrl": "https://store.example/q", "other": [1, 2], "rewardedVideoAppKey": "0f9e8d7c"})");
    const ServiceSettingsResult read = ReadServiceSettings(file);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.settings.rewardedVideoAppKey, "0f9e8d7c");
    EXPECT_EQ(read.settings.storePageUrl, "https://store.example/q");

    // An empty object is a valid file: the read succeeds and the absent field stays empty.
    const ServiceSettingsResult partial = ReadServiceSettings(Write("p.json", "{}"));
    ASSERT_TRUE(partial.Ok());
    EXPECT_TRUE(partial.settings.rewardedVideoAppKey.empty());
}

TEST_F(SettingsTest, FailuresNeverQuoteTheFile) {
    struct Case {
        const char* text;
        // What the error must contain besides the file's name: the line for text that does not
        // parse, the field for a value of the wrong type.
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"rewardedVideoAppKey": "secret12" oops})", "line 1"},
        {R"({"rewardedVideoAppKey": "secret12)", "line 1"},
        {R"({"rewardedVideoAppKey": 31337, "storePageUrl": "secret12"})", "rewardedVideoAppKey"},
        {R"(["secret12"])", "s.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = Write("s.json", c.text);
        const ServiceSettingsResult read = ReadServiceSettings(file);
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.error.find("s.json"), std::string::npos) << read.error;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find("secret12"), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find("31337"), std::string::npos) << read.error;
        EXPECT_EQ(read.error.find("oops"), std::string::npos) << read.error;
        // A failed read hands over nothing half-read: the first case holds a complete key ahead of
        // its stray word, and the key still comes back empty.
        EXPECT_TRUE(read.settings.rewardedVideoAppKey.empty());
    }
}

TEST_F(SettingsTest, TheRunsSettingsComeFromTheExplicitFileOrTheUsersDefault) {
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string saved = savedConfig != nullptr ? savedConfig : "";
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    LogCapture log;

    // No default file: nothing read, nothing said.
    EXPECT_TRUE(LoadServiceSettings(std::nullopt).rewardedVideoAppKey.empty());
    EXPECT_TRUE(log.Lines().empty());

    Write("quibblox/settings.json", R"({"rewardedVideoAppKey": "aaaa1111"})");
    EXPECT_EQ(SettingsFileFor(std::nullopt), dir / "quibblox" / "settings.json");
    EXPECT_EQ(LoadServiceSettings(std::nullopt).rewardedVideoAppKey, "aaaa1111");
    // The default file exists by now, so the empty key shows that the flag alone keeps it from
    // being read.
    EXPECT_TRUE(LoadServiceSettings(std::nullopt, /*useDefaultFile=*/false).rewardedVideoAppKey.empty());

    const std::string own = Write("own.json", R"({"rewardedVideoAppKey": "bbbb2222"})");
    EXPECT_EQ(LoadServiceSettings(own, false).rewardedVideoAppKey, "bbbb2222");

    // A damaged explicit file: one error line, and the run goes on without settings.
    const std::string damaged = Write("damaged.json", R"({"rewardedVideoAppKey": "cccc3333",)");
    // The default file still holds "aaaa1111", so the empty key also shows that a damaged explicit
    // file does not fall back to it.
    EXPECT_TRUE(LoadServiceSettings(damaged).rewardedVideoAppKey.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text.find("cccc3333"), std::string::npos);

    // A variable that was unset is removed again rather than left set to an empty string.
    if (savedConfig != nullptr)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

TEST(AdAppKey, IsEightLowercaseHexCharacters) {
    EXPECT_TRUE(IsWellFormedAdAppKey("0123abcd"));
    EXPECT_TRUE(IsWellFormedAdAppKey("ffffffff"));
    // In turn: empty, seven characters, nine, uppercase, a letter past f, and eight characters
    // with a space among them.
    for (const char* bad : {"", "0123abc", "0123abcde", "0123ABCD", "0123abcg", "0123 abc"})
        EXPECT_FALSE(IsWellFormedAdAppKey(bad)) << bad;
}

}  // namespace
}  // namespace qb
