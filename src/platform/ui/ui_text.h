#pragma once
// Player-facing texts by key, ready to be translated.
//
// A screen lists its texts in one table of UiText (key and English text), and its builders
// take a UiString: either a UiText from the table, which puts the English text on the label
// and remembers the key in `Text::textKey`, or a plain string for what the game writes at run
// time (numbers, names). A translator finds the labels to change by their keys.
//
// Keys are "screen.element" in lower case with underscores ("game.pause_title");
// docs/ui.md describes the scheme.

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace qb {

struct UiText {
    std::string_view key;
    std::string_view english;
};

using UiTextTable = std::span<const UiText>;

// What a builder writes on a label: the text, and its key when it comes from a table.
struct UiString {
    UiString(const UiText& entry) : text(entry.english), key(entry.key) {}
    UiString(std::string plain) : text(std::move(plain)) {}
    UiString(const char* plain) : text(plain) {}

    std::string text;
    std::string key;  // empty: written by the game at run time, not translated
};

// The game's language table as a service that knows nothing of the game sees it: the text to
// show for a table entry. Unset, the English text shows.
using TextLookup = std::function<std::string(const UiText&)>;

inline std::string LookUp(const TextLookup& lookup, const UiText& text) {
    return lookup ? lookup(text) : std::string(text.english);
}

// The English text of `key` in `table`, or empty when the table has no such key.
constexpr std::string_view EnglishOf(UiTextTable table, std::string_view key) {
    for (const UiText& entry : table) {
        if (entry.key == key)
            return entry.english;
    }
    return {};
}

}  // namespace qb
