// The language table: loading, lookups, damaged files, and labels that follow a change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/headless_world.h"
#include "platform/storage/text_resources.h"
#include "platform/ui/text.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"

namespace qb {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest()
        : folder_(std::filesystem::temp_directory_path() / ("qb_lang_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_ / "lang");
        resources_ = std::make_unique<TextResources>(std::vector<std::filesystem::path>{}, folder_);
        world.engine().Provide<TextResources>(resources_.get());
        world.engine().RegisterScene("Plain", [](Engine& engine) {
            engine.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
        });
        world.LoadScene("Plain");
    }
    ~LocalizationTest() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "lang" / name, std::ios::binary) << text;
    }
    LocalizationManager& Manager() { return *LocalizationManager::instance(); }
    std::vector<std::string> NewLog() {
        std::vector<std::string> lines;
        for (const LogLine& line : world.log().TakeNew())
            lines.push_back(line.text);
        return lines;
    }

    HeadlessWorld world;

private:
    std::filesystem::path folder_;
    std::unique_ptr<TextResources> resources_;
};

TEST_F(LocalizationTest, LoadsItemsAndReplacesTheTableOnTheNextLoad) {
    Write("en.json",
          R"({"items":[{"key":"a","value":"Apple"},{"key":"b","value":"Bee"},{"key":"c","value":"Sea"}]})");
    Write("de.json", R"({"items":[{"key":"a","value":"Apfel"}]})");
    NewLog();
    Manager().LoadLocalizedText("en.json");
    EXPECT_EQ(NewLog(), std::vector<std::string>{"Data loaded, dictionary contains: 3 entries"});
    EXPECT_EQ(Manager().GetLocalizedValue("b"), "Bee");
    EXPECT_EQ(Manager().GetLocalizedValue("zzz"), "Localized text not found");

    Manager().LoadLocalizedText("de.json");
    EXPECT_EQ(Manager().GetLocalizedValue("a"), "Apfel");
    EXPECT_EQ(Manager().GetLocalizedValue("b"), "Localized text not found");
}
}  // namespace
}  // namespace qb
