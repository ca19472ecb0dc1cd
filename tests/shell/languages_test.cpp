// The shipped language files: the remembered choice, and every key a scene uses in every file.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/services/local/local_review.h"
#include "platform/services/local/local_rewarded_video.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "rush/rush_board.h"
#include "scenes/daily_reward_texts.h"
#include "scenes/game_texts.h"
#include "scenes/home_texts.h"
#include "scenes/level_map_texts.h"
#include "scenes/rush_texts.h"
#include "scenes/scenes.h"
#include "scenes/theme_texts.h"
#include "shell/languages.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"
#include "shell_fixture.h"

namespace qb::test {
namespace {

using LanguagesTest = ShellTest;

TEST_F(LanguagesTest, TheChosenLanguageIsRememberedAndLoadedAtTheNextStart) {
    Load("HomeScreen");
    EXPECT_EQ(TextOf("caption"), "Play");  // the first caption of the home screen
    ChooseLanguage("de.json");
    EXPECT_EQ(world.prefs().GetText(Constants::PREFS_LANGUAGE), "de.json");
    EXPECT_EQ(TextOf("caption"), "Spielen");

    // The next start: a new world on the same store.
    HeadlessWorld next(std::make_unique<MemoryPreferenceStore>());
    // Only the language name is carried over, copied into a fresh store, so the German texts
    // checked below must come from that one preference and not from anything else the first world
    // saved.
    next.prefs().SetText(Constants::PREFS_LANGUAGE, world.prefs().GetText(Constants::PREFS_LANGUAGE));
    next.engine().Provide<TextResources>(&resources);
    RegisterScenes(next.engine());
    ASSERT_TRUE(next.LoadScene("FirstLoading"));
    EXPECT_EQ(LocalizationManager::instance()->loadedFile(), "de.json");
    EXPECT_EQ(next.engine().Find("loadingText")->GetComponent<Text>()->text, "Wird geladen...");
}

TEST_F(LanguagesTest, AStoredNameThatIsNoShippedLanguageFallsBackToEnglish) {
    // Besides the empty name, these are a path that climbs out of the language folder, a
    // well-formed name that is not on the shipped list, and a shipped name in capitals, which
    // shows that names are compared with their case.
    for (const char* stored : {"", "../../etc/passwd", "fr.json", "DE.JSON"}) {
        world.prefs().SetText(Constants::PREFS_LANGUAGE, stored);
        EXPECT_EQ(RememberedLanguageFile(), "en.json") << stored;
    }
}

TEST_F(LanguagesTest, EveryKeyOfEveryScenesLabelsIsInEveryLanguage) {
    std::set<std::string> used;
    for (const std::string& scene : PlayerScenes()) {
        Load(scene);
        for (const LocalizedText* label : world.engine().FindObjectsOfType<LocalizedText>(true))
            used.insert(label->key);
    }
    // Guards against a pass that proves nothing: with no labels found, the loops below would have
    // no scene keys to look up. The set merges repeated keys, so at least 41 different ones are
    // needed, counted before the overlays add theirs.
    EXPECT_GT(used.size(), 40u);
    // The desktop overlays above every scene: their labels take their texts from these tables.
    for (UiTextTable overlay : {LocalRewardedVideo::Texts(), LocalReview::Texts()}) {
        for (const UiText& text : overlay)
            used.insert(std::string(text.key));
    }
    for (const Language& language : ShippedLanguages()) {
        const std::map<std::string, std::string> table = ShippedTable(language.file);
        for (const std::string& key : used)
            EXPECT_TRUE(table.count(key) != 0) << key << " is missing from " << language.file;
        // Comparing sizes also covers keys that no scene uses. Once a file has every used key, a
        // single extra or absent entry still changes its count; for en.json itself the two sizes
        // are equal anyway.
        EXPECT_EQ(table.size(), ShippedTable("en.json").size())
            << language.file << " holds keys English lacks";
    }
}

// The rush game-over lines are written when the panel shows: their heads come from the table
// ("SCORE:" and "BEST:" in English, as the rules write them, no blank before the number).
TEST_F(LanguagesTest, TheRushGameOverLinesSpeakTheChosenLanguage) {
    const struct {
        const char* file;
        const char* score;
        const char* best;
    } kCases[] = {{"en.json", "SCORE:120", "BEST:200"},
                  {"es.json", "PUNTOS:120", "RÉCORD:200"},
                  {"de.json", "PUNKTE:120", "REKORD:200"}};
    for (const auto& c : kCases) {
        Load("HomeScreen");
        ChooseLanguage(c.file);
        Load("RushMode");
        // Both scores are set after the scene has loaded and before the panel call, which puts
        // them into its lines. They differ, so a line built from the wrong one fails: in Spanish,
        // 120 and 200 must give PUNTOS:120 and RÉCORD:200.
        RushBoard::score = 120;
        RushBoard::highScore = 200;
        world.engine().FindObjectOfType<RushBoard>()->GameOverPanel();
        EXPECT_EQ(TextOf("gameOverScoreText"), c.score);
        EXPECT_EQ(TextOf("gameOverHighScoreText"), c.best);
    }
}

// Checks one direction only: each text in the code's tables must stand in en.json with the same
// wording, while a key found only in the file passes here.
TEST_F(LanguagesTest, TheEnglishFileSaysWhatTheScenesSay) {
    const std::map<std::string, std::string> english = ShippedTable("en.json");
    for (UiTextTable table : {UiTextTable(game_texts::kTable), UiTextTable(home_texts::kTable),
                              UiTextTable(level_map_texts::kTable), UiTextTable(theme_texts::kTable),
                              UiTextTable(rush_texts::kTable), UiTextTable(daily_reward_texts::kTable),
                              LocalRewardedVideo::Texts(), LocalReview::Texts()}) {
        for (const UiText& text : table) {
            auto it = english.find(std::string(text.key));
            // Stops the test before the next line would read through the end iterator.
            ASSERT_NE(it, english.end()) << text.key;
            EXPECT_EQ(it->second, text.english) << text.key;
        }
    }
}

}  // namespace
}  // namespace qb::test
