#include "shell/localized_text.h"

#include "platform/core/object.h"
#include "platform/ui/text.h"
#include "shell/localization_manager.h"

namespace qb {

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

}  // namespace qb
