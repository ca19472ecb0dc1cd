// The catalogue's keys, the list of themes on offer, and the start instant's text.
#include <gtest/gtest.h>

#include "platform/headless/headless_world.h"
#include "progress/prefs.h"
#include "themes/instant_ticks.h"
#include "themes/theme_catalogue.h"
#include "themes/theme_manager.h"

namespace qb::test {
namespace {

using themes::ItemKey;

// A value outside the list, below or above, gives the first key of its own type. An unknown type
// gives the first background whatever the value: type 7 with value 1 is "beach_theme_bg", not
// "volcano_theme_bg".
TEST(ThemeCatalogue, EachValueHasItsKeyAndAnythingElseTheFirstOne) {
    const struct {
        ThemeType type;
        int value;
        std::string_view key;
    } kCases[] = {
        {ThemeType::Background, 0, "beach_theme_bg"},
        {ThemeType::Background, 1, "volcano_theme_bg"},
        {ThemeType::Background, 2, "desert_theme_bg"},
        {ThemeType::Background, 3, "chinese_theme_bg"},
        {ThemeType::Background, 4, "dark_castle_theme_bg"},
        {ThemeType::Background, 5, "beach_theme_bg"},
        {ThemeType::Background, -1, "beach_theme_bg"},
        {ThemeType::Monster, 0, "default_theme_monsters"},
        {ThemeType::Monster, 1, "beach_theme_monsters"},
        {ThemeType::Monster, 2, "volcano_theme_monsters"},
        {ThemeType::Monster, 3, "desert_theme_monsters"},
        {ThemeType::Monster, 4, "chinese_theme_monsters"},
        {ThemeType::Monster, 5, "dark_castle_theme_monsters"},
        {ThemeType::Monster, 6, "default_theme_monsters"},
        {static_cast<ThemeType>(7), 1, "beach_theme_bg"},
    };
    // The same number goes into both value arguments, so the expected key depends on nothing but
    // the type and that number.
    for (const auto& c : kCases)
        EXPECT_EQ(ItemKey(c.type, c.value, c.value), c.key) << static_cast<int>(c.type) << " " << c.value;
}

// Keys that name no monster theme, including the empty one and a background's key, fall back to
// the default folder, so there is a set to draw in each case.
TEST(ThemeCatalogue, EveryMonsterThemeHasItsOwnArtFolder) {
    const struct {
        std::string_view key, folder;
    } kCases[] = {{"default_theme_monsters", "default"},
                  {"beach_theme_monsters", "beach"},
                  {"volcano_theme_monsters", "volcano"},
                  {"desert_theme_monsters", "desert"},
                  {"chinese_theme_monsters", "chinese"},
                  {"dark_castle_theme_monsters", "dark_castle"},
                  {"", "default"},
                  {"volcano_theme_bg", "default"}};
    for (const auto& c : kCases)
        EXPECT_EQ(themes::MonsterSetFolder(c.key), c.folder) << c.key;
    EXPECT_EQ(themes::BackgroundSprite("dark_castle_theme_bg"), "backgrounds/dark_castle");
    // Backgrounds have no such fallback: an unknown key gives an empty name, which tells the
    // caller that there is nothing to paint.
    EXPECT_EQ(themes::BackgroundSprite("nonsense"), "");
}

// The order on offer is not the catalogue's: volcano has value 1 there but comes fourth here, so
// the list cannot be built by counting through the values.
TEST(AvailableThemes, KeepsWhatIsNotOwnedInOfferOrderAndNeverTheDefaultMonsters) {
    // GetAvailableThemes is called on the class and is handed no prefs, yet its answers follow
    // those of this world, so the world has to exist before the first call.
    HeadlessWorld world;
    using List = std::vector<std::string>;
    EXPECT_EQ(ThemeManager::GetAvailableThemes(false),
              (List{"beach_theme_bg", "desert_theme_bg", "chinese_theme_bg", "volcano_theme_bg",
                    "dark_castle_theme_bg"}))
        << "missing keys read 0 and are listed";
    EXPECT_EQ(ThemeManager::GetAvailableThemes(true),
              (List{"beach_theme_monsters", "desert_theme_monsters", "chinese_theme_monsters",
                    "volcano_theme_monsters", "dark_castle_theme_monsters"}));

    // Only 2 and 3 take a theme off the list; 1 and even 7 leave it on, so the check is not a
    // plain "2 or more". The default monsters are stored as 1 below and still must not appear.
    world.prefs().SetInt("beach_theme_bg", 2);
    world.prefs().SetInt("desert_theme_bg", 3);
    world.prefs().SetInt("chinese_theme_bg", 1);
    world.prefs().SetInt("volcano_theme_bg", 7);
    world.prefs().SetInt("default_theme_monsters", 1);
    world.prefs().SetInt("chinese_theme_monsters", 2);
    EXPECT_EQ(ThemeManager::GetAvailableThemes(false),
              (List{"chinese_theme_bg", "volcano_theme_bg", "dark_castle_theme_bg"}));
    EXPECT_EQ(ThemeManager::GetAvailableThemes(true),
              (List{"beach_theme_monsters", "desert_theme_monsters", "volcano_theme_monsters",
                    "dark_castle_theme_monsters"}));
}

TEST(InstantTicks, WritesUtcTicksSinceYearOneWithTheLocalMarkAndReadsThemBack) {
    using std::chrono::system_clock;
    // 2026-12-25 06:00:00 UTC: 1798178400 s after the Unix epoch.
    const system_clock::time_point instant{std::chrono::seconds(1798178400)};
    const std::string text = EncodeInstantTicks(instant);
    ASSERT_FALSE(text.empty());
    // The local mark is the highest of the 64 bits, which makes the number negative when it is
    // written as a signed decimal.
    EXPECT_EQ(text.front(), '-');
    // A tick is 100 ns, so a second has 10000000 of them, and the first number is the Unix epoch
    // counted from year one. The sum here is 639337752000000000.
    const int64_t ticks = 621355968000000000 + int64_t{1798178400} * 10000000;
    // Compared as unsigned values, so the negative number read from the text and the ticks with
    // their top bit set are the same bit pattern.
    EXPECT_EQ(static_cast<uint64_t>(std::stoll(text)), static_cast<uint64_t>(ticks) | 0x8000000000000000ull);
    EXPECT_EQ(DecodeInstantTicks(text), instant);
    // Written without the mark (a UTC instant) it is the same instant.
    EXPECT_EQ(DecodeInstantTicks(std::to_string(ticks)), instant);
    // Reading is stricter than std::stoll, which would skip the leading space and stop quietly at
    // the letters. The long row of nines does not fit into 64 bits and must give no value instead
    // of a clipped one.
    for (const char* bad : {"", "-", "12ab", "99999999999999999999999", " 5", "5 "})
        EXPECT_FALSE(DecodeInstantTicks(bad).has_value()) << '"' << bad << '"';
}

}  // namespace
}  // namespace qb::test
