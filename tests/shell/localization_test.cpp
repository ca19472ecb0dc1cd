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

// Gives each test a world whose one scene holds just the manager, and an empty language folder
// that the test fills through Write. No table is loaded at the start, so a test can see the state
// before the first load as well as after it.
class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest()
        : folder_(std::filesystem::temp_directory_path() / ("qb_lang_" + std::to_string(::getpid()))) {
        // The folder has to exist before Write is used, because opening an output file does not
        // create its directories.
        std::filesystem::create_directories(folder_ / "lang");
        resources_ = std::make_unique<TextResources>(std::vector<std::filesystem::path>{}, folder_);
        world.engine().Provide<TextResources>(resources_.get());
        world.engine().RegisterScene("Plain", [](Engine& engine) {
            engine.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();
        });
        world.LoadScene("Plain");
    }
    ~LocalizationTest() override { std::filesystem::remove_all(folder_); }

    // The stream is a temporary, so the file is flushed and closed when the statement ends, and a
    // load on the next line reads all of it. Writing a name again replaces its old content.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "lang" / name, std::ios::binary) << text;
    }
    LocalizationManager& Manager() { return *LocalizationManager::instance(); }
    // Takes the lines logged since the last call. A call whose result is dropped therefore clears
    // the log, so that the next one returns just what the step under test wrote.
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
    // The second file has no b, so Bee would show up here if a load added to the old table instead
    // of replacing it.
    EXPECT_EQ(Manager().GetLocalizedValue("b"), "Localized text not found");
}
TEST_F(LocalizationTest, AMissingFileLogsItsErrorAndStillMakesTheManagerReady) {
    NewLog();
    EXPECT_FALSE(Manager().GetIsReady());
    Manager().LoadLocalizedText("xx.json");
    // A single line is expected: unlike a damaged file, a missing one gives no line with a count
    // of entries.
    EXPECT_EQ(NewLog(), std::vector<std::string>{"Cannot find file!"});
    EXPECT_TRUE(Manager().GetIsReady());
    EXPECT_EQ(Manager().GetLocalizedValue("a"), "Localized text not found");
}

// A damaged file: one line naming the file and the fault, the items before it kept, ready.
TEST_F(LocalizationTest, ADamagedFileKeepsWhatCameBeforeTheFaultAndIsReady) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> kept;
        const char* fault;  // in the error line
    };
    // A fault in an item keeps the items before it, while a syntax error keeps none, even if a
    // complete item came first. In the duplicate case a, b, a the third item is the fault, so two
    // keys stay. Items count from zero: items[1] is the second one.
    const Case cases[] = {
        {"bad json", R"({"items":[{"key":"a","value":"A"},)", {}, "parse error"},
        {"no items", R"({"entries":[{"key":"a","value":"A"}]})", {}, "no \"items\" member"},
        {"items not an array", R"({"items":{"key":"a"}})", {}, "items"},
        {"duplicate key",
         R"({"items":[{"key":"a","value":"A"},{"key":"b","value":"B"},{"key":"a","value":"X"}]})",
         {"a", "b"},
         "\"a\" is given twice"},
        {"value not a text",
         R"({"items":[{"key":"a","value":"A"},{"key":"b","value":7}]})",
         {"a"},
         "items[1]"},
        {"item without value", R"({"items":[{"key":"a","value":"A"},{"key":"b"}]})", {"a"}, "items[1]"},
        {"not an object", R"(["a"])", {}, "lang/broken.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("broken.json", c.text);
        NewLog();
        Manager().LoadLocalizedText("broken.json");
        const std::vector<std::string> log = NewLog();
        // Both lines are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[0].find("lang/broken.json"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find(c.fault), std::string::npos) << log[0];
        EXPECT_EQ(log[1], "Data loaded, dictionary contains: " + std::to_string(c.kept.size()) + " entries");
        EXPECT_TRUE(Manager().GetIsReady());
        // The size check rules out extra entries, and with them leftovers from the case before:
        // the last case must end with 0 although the one before it left a.
        EXPECT_EQ(Manager().localizedText.size(), c.kept.size());
        for (const std::string& key : c.kept)
            EXPECT_NE(Manager().GetLocalizedValue(key), "Localized text not found") << key;
        if (std::string(c.name) == "duplicate key") {
            EXPECT_EQ(Manager().GetLocalizedValue("a"), "A") << "the first of two equal keys stands";
        }
    }
}

TEST_F(LocalizationTest, LabelsKeepTheirSceneTextUntilATableLoadsThenFollowEveryChange) {
    Write("en.json", R"({"items":[{"key":"home.play","value":"Play"}]})");
    Write("de.json", R"({"items":[{"key":"home.play","value":"Spielen"}]})");
    Object& shown = world.engine().CreateObject("shown");
    shown.AddComponent<Text>().text = "Play (scene)";
    shown.AddComponent<LocalizedText>("home.play");
    Object& hidden = world.engine().CreateObject("hidden");
    hidden.AddComponent<Text>().text = "Play (scene)";
    hidden.AddComponent<LocalizedText>("home.play");
    hidden.SetActive(false);
    // The frames give the labels time to start, and one of them is already hidden by then. After
    // this no frame is stepped, so the new texts must be set within the load call itself.
    world.StepFrames(2);
    EXPECT_EQ(shown.GetComponent<Text>()->text, "Play (scene)") << "no table yet: the scene's text stays";

    Manager().LoadLocalizedText("de.json");
    EXPECT_EQ(shown.GetComponent<Text>()->text, "Spielen") << "a label on screen follows at once";
    EXPECT_EQ(hidden.GetComponent<Text>()->text, "Spielen") << "a hidden label too";
    Manager().LoadLocalizedText("en.json");
    EXPECT_EQ(shown.GetComponent<Text>()->text, "Play");
}

}  // namespace
}  // namespace qb
