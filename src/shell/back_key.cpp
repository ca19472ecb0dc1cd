#include "shell/back_key.h"

#include "platform/core/engine.h"

namespace qb {

void BackKey::Update() {
    if (onBack && engine().input().KeyReleased(Key::Escape))
        onBack();
}

}  // namespace qb
