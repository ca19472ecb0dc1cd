#pragma once
// Keeps its own object alive across scene changes, once per run: a later copy of the object
// (made when a scene that holds one loads again) destroys itself with every component on it.
// The long-lived managers sit on this object, so they exist once per run.

#include "platform/core/instance.h"

namespace qb {

class StaticScriptInstanceManager : public Component {
public:
    static Object* instance() {
        StaticScriptInstanceManager* holder = slot_.Peek();
        return holder ? &holder->object() : nullptr;
    }

protected:
    void OnCreate() override;

private:
    static InstanceSlot<StaticScriptInstanceManager> slot_;
};

}  // namespace qb
