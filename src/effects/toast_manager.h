#pragma once
// ToastManager: short messages shown in the middle of the screen for two seconds.
//
// One live instance, kept across scenes; a later copy removes its own component. The scene
// gives it `ToastLayer`, the parent of every toast, and `ToastBlack`, the template of one
// toast (a dark plate with a label "Text" somewhere under it). ShowCenterToastBlack(message)
// copies the template under the layer at its centre, scale 1, puts the message on the
// label, and destroys that copy two seconds later. Several toasts may show at once; each
// lives its own two seconds.

#include <string>

#include "platform/core/instance.h"
#include "platform/core/object_template.h"

namespace qb {

class ToastManager : public Component {
public:
    static ToastManager* instance() { return slot_.Peek(); }
    static constexpr float kToastSeconds = 2.0f;

    Ref<Object> ToastLayer;
    ObjectTemplate ToastBlack;

    void ShowCenterToastBlack(const std::string& message);

protected:
    void OnCreate() override;

private:
    Routine DestroyLater(Ref<Object> toast);
    static InstanceSlot<ToastManager> slot_;
};

}  // namespace qb
