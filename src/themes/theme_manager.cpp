/*
 * Fills the home background sprites from the catalogue on construction, keeps the dark-mode flag
 * in step with its preference and lists the themes still to be offered. OnCreate first settles
 * which instance stays registered, and that one alone goes on to outlive scenes and load the flag.
 */
#include "themes/theme_manager.h"

#include "progress/constants.h"
#include "progress/prefs.h"
#include "themes/theme_catalogue.h"

namespace qb {

InstanceSlot<ThemeManager> ThemeManager::slot_;

ThemeManager::ThemeManager()
    : beachBackgroundImage(themes::BackgroundSprite(Constants::PREFS_BEACH_THEME_BG)),
      volcanoBackgroundImage(themes::BackgroundSprite(Constants::PREFS_VOLCANO_THEME_BG)),
      chineseBackgroundImage(themes::BackgroundSprite(Constants::PREFS_CHINESE_THEME_BG)),
      desertBackgroundImage(themes::BackgroundSprite(Constants::PREFS_DESERT_THEME_BG)),
      darkCastleBackgroundImage(themes::BackgroundSprite(Constants::PREFS_DARK_CASTLE_THEME_BG)) {}

void ThemeManager::OnCreate() {
    // A duplicate leaves here, before it can rewrite the preference.
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    engine().KeepAcrossScenes(object());
    SetDARK_MODE(SwitchOn(Constants::PREFS_DARK_MODE));
}

void ThemeManager::SetDARK_MODE(bool on) {
    dark_mode = on;
    Prefs().SetInt(Constants::PREFS_DARK_MODE, on ? 1 : 0);
}

std::vector<std::string> ThemeManager::GetAvailableThemes(bool monster) {
    PreferenceStore& prefs = Prefs();
    std::vector<std::string> keys;
    for (std::string_view key : themes::OfferOrder(monster)) {
        // A theme worn without being owned still has 0 or 1 under its own key, so it stays in the
        // list.
        const int stored = prefs.GetInt(key);
        if (stored != themes::kStatusOwned && stored != themes::kStatusInUse)
            keys.emplace_back(key);
    }
    return keys;
}

const std::string& ThemeManager::BackgroundSpriteFor(std::string_view themeKey) const {
    static const std::string kNone;
    // Must follow the order of BackgroundKeys(), not that of the members: index 2 is desert here,
    // while the third member is chinese.
    const std::string* sprites[] = {&beachBackgroundImage, &volcanoBackgroundImage, &desertBackgroundImage,
                                    &chineseBackgroundImage, &darkCastleBackgroundImage};
    const auto& keys = themes::BackgroundKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == themeKey)
            return *sprites[i];
    }
    return kNone;
}

}  // namespace qb
