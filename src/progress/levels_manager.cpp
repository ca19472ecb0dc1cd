/*
 * Tracks the level being played and the highest unlocked one, loading both from the preference
 * store at creation and writing them back when a level is advanced.
 */
#include "progress/levels_manager.h"

#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

InstanceSlot<LevelsManager> LevelsManager::slot_;

void LevelsManager::OnCreate() {
    if (slot_.Peek() == nullptr)
        slot_.Set(this);
    RefreshLevels();
    levelStars = 3;
    engine().KeepAcrossScenes(object());
}

void LevelsManager::RefreshLevels() {
    PreferenceStore& prefs = Prefs();
    maxUnlockedLevel = prefs.GetInt(Constants::PREFS_UNLOCKED_LEVEL, 1);
    if (prefs.HasKey(Constants::PREFS_CURRENT_LEVEL)) {
        currentLevel = prefs.GetInt(Constants::PREFS_CURRENT_LEVEL);
    } else {
        currentLevel = maxUnlockedLevel;
        prefs.SetInt(Constants::PREFS_CURRENT_LEVEL, 1);
    }
}

void LevelsManager::AdvanceLevel() {
    PreferenceStore& prefs = Prefs();
    currentLevel += 1;
    // Replaying an old level must not lower the unlocked one: with 10 unlocked, going from 4 to 5
    // leaves 10, while going from 10 to 11 raises it to 11.
    if (currentLevel >= prefs.GetInt(Constants::PREFS_UNLOCKED_LEVEL, 1)) {
        prefs.SetInt(Constants::PREFS_UNLOCKED_LEVEL, currentLevel);
        maxUnlockedLevel = currentLevel;
    }
    prefs.SetInt(Constants::PREFS_CURRENT_LEVEL, currentLevel);
}

}  // namespace qb
