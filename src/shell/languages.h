#pragma once
// The languages the game ships, and the one the player chose.
//
// Each language is a table file in data/lang/. The choice is stored as the file name under
// Constants::PREFS_LANGUAGE and loaded at the next start; a stored name that is not one of
// the shipped languages (an old or hand-edited value) falls back to English.

#include <span>
#include <string>
#include <string_view>

namespace qb {

struct Language {
    std::string_view file;  // the table file in data/lang/
    std::string_view name;  // the language's own name, as its button shows it
};

std::span<const Language> ShippedLanguages();
inline constexpr std::string_view kDefaultLanguageFile = "en.json";

// The stored choice, or English.
std::string RememberedLanguageFile();
// Loads the language's table into the registered manager and remembers the choice.
void ChooseLanguage(std::string_view file);

}  // namespace qb
