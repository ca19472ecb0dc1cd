#pragma once
// StartupManager: holds a start scene until the language table is ready, then loads
// `sceneName`, once. It checks every frame from its start; without a registered manager it
// waits. No shipped scene carries one: the splash loads the language as it is built and
// shows its own eight seconds. `sceneName` defaults to the home screen, a scene that exists.

#include <string>

#include "platform/core/component.h"
#include "progress/scene_names.h"

namespace qb {

class StartupManager : public Component {
public:
    std::string sceneName{scene_names::kHomeScreen};

protected:
    void Update() override;

private:
    bool loading_ = false;
};

}  // namespace qb
