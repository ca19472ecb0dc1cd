/*
 * Loads the stored star total when the component is created and writes each later change straight
 * through to the preferences.
 */
#include "progress/star_count_manager.h"

#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

InstanceSlot<StarCountManager> StarCountManager::slot_;

void StarCountManager::OnCreate() {
    if (slot_.Peek() == nullptr)
        slot_.Set(this);
    engine().KeepAcrossScenes(object());
    PreferenceStore& prefs = Prefs();
    if (prefs.HasKey(Constants::PREFS_TOTAL_STAR_COUNT)) {
        _starCount = prefs.GetInt(Constants::PREFS_TOTAL_STAR_COUNT);
    } else {
        // Going through the setter also creates the key, so the next start takes the other branch.
        SetStarCount(0);
    }
}

void StarCountManager::SetStarCount(int stars) {
    _starCount = stars;
    Prefs().SetInt(Constants::PREFS_TOTAL_STAR_COUNT, stars);
}

}  // namespace qb
