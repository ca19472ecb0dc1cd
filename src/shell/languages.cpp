/*
 * Pairs language files with the names shown for them and keeps the player's choice under one
 * preference key. A remembered file counts only when kLanguages lists it; otherwise the default is
 * returned.
 */
#include "shell/languages.h"

#include <array>

#include "progress/constants.h"
#include "progress/prefs.h"
#include "shell/localization_manager.h"

namespace qb {

namespace {

constexpr std::array<Language, 3> kLanguages = {{
    {"en.json", "English"},
    {"es.json", "Español"},
    {"de.json", "Deutsch"},
}};

}  // namespace

std::span<const Language> ShippedLanguages() {
    return kLanguages;
}

std::string RememberedLanguageFile() {
    const std::string stored = Prefs().GetText(Constants::PREFS_LANGUAGE, "");
    for (const Language& language : kLanguages) {
        if (stored == language.file)
            return stored;
    }
    return std::string(kDefaultLanguageFile);
}

void ChooseLanguage(std::string_view file) {
    if (LocalizationManager* manager = LocalizationManager::instance())
        manager->LoadLocalizedText(std::string(file));
    // Stored even when there is no manager to load the text, so RememberedLanguageFile can still
    // find the choice later.
    Prefs().SetText(Constants::PREFS_LANGUAGE, std::string(file));
}

}  // namespace qb
