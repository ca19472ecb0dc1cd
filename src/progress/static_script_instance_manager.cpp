/*
 * The first copy created claims the slot and is kept; one that finds it taken destroys its object
 * and leaves the slot alone.
 */
#include "progress/static_script_instance_manager.h"

namespace qb {

InstanceSlot<StaticScriptInstanceManager> StaticScriptInstanceManager::slot_;

void StaticScriptInstanceManager::OnCreate() {
    if (slot_.Peek() != nullptr) {
        engine().Destroy(object());
        return;
    }
    slot_.Set(this);
    engine().KeepAcrossScenes(object());
}

}  // namespace qb
