/*
 * Hands a scene name to the engine, either the component's own or the fixed home screen.
 */
#include "shell/scene_links.h"

#include "platform/core/engine.h"
#include "progress/scene_names.h"

namespace qb {

void LoadScene::OnClickLoadScene() {
    engine().LoadScene(SceneName);
}

void GoHome::GoBack() {
    engine().LoadScene(std::string(scene_names::kHomeScreen));
}

}  // namespace qb
