/*
 * Looks the store up afresh on each call; the in-memory fallback is one static object, so values
 * written to it survive between calls.
 */
#include "progress/prefs.h"

#include "platform/core/engine.h"
#include "platform/storage/memory_preference_store.h"

namespace qb {

PreferenceStore& Prefs() {
    if (Engine* engine = Engine::Current()) {
        if (PreferenceStore* store = engine->Get<PreferenceStore>())
            return *store;
    }
    static MemoryPreferenceStore fallback;
    return fallback;
}

bool SwitchOn(std::string_view key) {
    return Prefs().GetInt(key) == 1;
}

}  // namespace qb
