/*
 * Polls the manager each frame and sets loading_ before asking for the scene, so later frames do
 * not ask again.
 */
#include "shell/startup_manager.h"

#include "platform/core/engine.h"
#include "shell/localization_manager.h"

namespace qb {

void StartupManager::Update() {
    if (loading_)
        return;
    const LocalizationManager* manager = LocalizationManager::instance();
    if (manager == nullptr || !manager->GetIsReady())
        return;
    loading_ = true;
    engine().LoadScene(sceneName);
}

}  // namespace qb
