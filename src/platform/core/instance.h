#pragma once
// Class-wide single instances, found per engine.
//
// InstanceSlot<T> is the accessor behind CoinManager::instance(), Board::Instance() and the
// like. The instance itself is kept by the engine (Engine::Shared), as a weak handle, so each
// engine has its own, a destroyed copy is never reached and the slot object holds nothing.
// Every slot reaches its engine through Engine::Current(), as the service locator does
// (platform/services/services.h).
//
//   Get()   the stored instance while it lives, else the live T of the engine's scene (which
//           is then stored), so after a scene reload the accessor reaches the new copy.
//   Peek()  the stored instance only, without a lookup.
//   Require(what)  Get(), and when there is none, one log line per engine and type saying
//           what is missing, so a run without its managers says so rather than quietly
//           reading as level 1, 3 stars or 0 coins.
//
// RegisterSingleInstance() is for the long-lived single instances (CoinManager, ...): the
// first copy registers itself; a later copy, made when a scene that holds one loads again,
// destroys itself (or its whole object, when asked) and reports false.

#include <string>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace qb {

template <class T>
class InstanceSlot {
public:
    T* Get() {
        Stored* stored = Find();
        if (stored == nullptr)
            return nullptr;
        if (T* live = stored->ref.get())
            return live;
        stored->ref = Engine::Current()->FindObjectOfType<T>();
        return stored->ref.get();
    }
    T* Require(std::string_view what) {
        T* found = Get();
        if (found == nullptr) {
            if (Stored* stored = Find(); stored != nullptr && !stored->reported) {
                stored->reported = true;
                Log::Warning(std::string(what) + " is missing from this run; what needs it does nothing");
            }
        }
        return found;
    }
    T* Peek() const {
        const Stored* stored = Find();
        return stored != nullptr ? stored->ref.get() : nullptr;
    }
    void Set(T* instance) {
        if (instance == nullptr) {
            Clear();
            return;
        }
        Stored& stored = instance->engine().template Shared<Stored>();
        stored.ref = Ref<T>(instance);
        stored.reported = false;
    }
    void Clear() {
        if (Stored* stored = Find())
            stored->ref.Reset();
    }

private:
    // What the engine keeps for T.
    struct Stored {
        Ref<T> ref;
        bool reported = false;
    };
    static Stored* Find() {
        Engine* engine = Engine::Current();
        return engine != nullptr ? &engine->Shared<Stored>() : nullptr;
    }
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
