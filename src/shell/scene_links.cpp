#include "shell/scene_links.h"

#include "platform/core/engine.h"

namespace qb {

void LoadScene::OnClickLoadScene() {
    engine().LoadScene(SceneName);
}

void GoHome::GoBack() {
    engine().LoadScene("HomeScreen");
}

}  // namespace qb
