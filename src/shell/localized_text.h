#pragma once
// LocalizedText: fills the label on its object with the language table's text for `key`.
//
// When its object is shown (at once, so a panel opened in the middle of a frame draws its first
// frame in the player's language, not in English until the next frame), when it starts, and
// again whenever the registered LocalizationManager loads a table (the
// manager calls Refresh on every label, hidden ones included), so labels follow a change of
// language at once. Until a table has been loaded the label keeps the text the scene gave it
// (a scene opened before its language, as in tests and `--scene` runs, still reads well).

#include <string>

#include "platform/core/component.h"
#include "platform/ui/ui_text.h"

namespace qb {

class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string textKey = {}) : key(std::move(textKey)) {}

    std::string key;

    void Refresh();

protected:
    void OnEnable() override;
    void Start() override;
};

// The language table's text for `text`, or its English text until a table is loaded (or when
// the table lacks the key): for texts the game writes into labels at run time.
std::string Translated(const UiText& text);

}  // namespace qb
