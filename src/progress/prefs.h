#pragma once
// How the game reaches the preference store: the one the engine was given at start-up.
// Without one (a bare test engine) the game runs on a store in memory, so nothing crashes.

#include <string_view>

#include "platform/storage/preference_store.h"

namespace qb {

PreferenceStore& Prefs();

// A switch is on only when its key holds exactly 1.
bool SwitchOn(std::string_view key);

}  // namespace qb
