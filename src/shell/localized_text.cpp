/*
 * Looks texts up in the registered manager, for label components and for text composed at run
 * time. On a missing key, Refresh writes the manager's missing text into the label, while
 * Translated falls back to English.
 */
#include "shell/localized_text.h"

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "shell/localization_manager.h"

namespace qb {

void LocalizedText::OnEnable() {
    Refresh();
}

void LocalizedText::Start() {
    Refresh();
}

void LocalizedText::Refresh() {
    const LocalizationManager* manager = LocalizationManager::instance();
    if (manager == nullptr || !manager->GetIsReady())
        return;
    if (Text* label = object().GetComponent<Text>())
        label->text = manager->GetLocalizedValue(key);
}

std::string Translated(const UiText& text) {
    const LocalizationManager* manager = LocalizationManager::instance();
    if (manager == nullptr || !manager->GetIsReady())
        return std::string(text.english);
    std::string value = manager->GetLocalizedValue(text.key);
    // A missing key is recognised by its answer, so a table text equal to kMissingText also gives
    // the English.
    return value == LocalizationManager::kMissingText ? std::string(text.english) : value;
}

}  // namespace qb
