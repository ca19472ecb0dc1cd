/*
 * Copies a template for each message and gives every copy its own routine to destroy it.
 */
#include "effects/toast_manager.h"

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace qb {

InstanceSlot<ToastManager> ToastManager::slot_;

void ToastManager::OnCreate() {
    // A rejected duplicate stops here, so its object isn't moved to the long-lived set.
    if (!RegisterSingleInstance(slot_, *this, DuplicateRemoval::Component))
        return;
    engine().KeepAcrossScenes(object());
}

void ToastManager::ShowCenterToastBlack(const std::string& message) {
    Object* layer = ToastLayer.get();
    if (layer == nullptr)
        return;
    Object* toast = Instantiate(ToastBlack, *layer);
    if (toast == nullptr)
        return;
    toast->localScale = Vec3::One();
    toast->localPosition = Vec3{};
    if (Text* label = toast->GetComponentInChildren<Text>(/*includeInactive=*/true))
        label->text = message;
    // The routine holds a Ref, so a toast already destroyed when the wait ends is skipped.
    StartRoutine(DestroyLater(Ref<Object>(toast)));
}

Routine ToastManager::DestroyLater(Ref<Object> toast) {
    co_await Wait(kToastSeconds);
    if (Object* shown = toast.get())
        engine().Destroy(*shown);
}

}  // namespace qb
