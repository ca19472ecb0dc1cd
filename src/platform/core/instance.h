#pragma once
// Class-wide instances.
//
// InstanceSlot<T> is the storage behind an accessor such as Board::Instance(): a weak handle,
// so it never reaches a destroyed copy. Get() returns the stored instance while it lives and
// otherwise looks up the live T in the current engine's scene (and stores it), so after a
// scene reload the accessor reaches the new copy.
//
// RegisterSingleInstance() is for the long-lived single instances (CoinManager, ...): the
// first copy registers itself; a later copy, made when a scene that holds one loads again,
// destroys itself (or its whole object, when asked) and reports false.

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace qb {

template <class T>
class InstanceSlot {
public:
    T* Get() {
        if (T* live = ref_.get())
            return live;
        if (Engine* engine = Engine::Current())
            ref_ = engine->FindObjectOfType<T>();
        return ref_.get();
    }
    // The stored instance only, without a lookup.
    T* Peek() const { return ref_.get(); }
    void Set(T* instance) { ref_ = Ref<T>(instance); }
    void Clear() { ref_.Reset(); }

private:
    Ref<T> ref_;
};

enum class DuplicateRemoval { Component, Object };

template <class T>
bool RegisterSingleInstance(InstanceSlot<T>& slot, T& self,
                            DuplicateRemoval removal = DuplicateRemoval::Object) {
    T* existing = slot.Peek();
    if (existing != nullptr && existing != &self) {
        if (removal == DuplicateRemoval::Object) {
            self.engine().Destroy(self.object());
        } else {
            self.engine().Destroy(self);
        }
        return false;
    }
    slot.Set(&self);
    return true;
}

}  // namespace qb
