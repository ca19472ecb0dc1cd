#pragma once
// The level progression: which level is played next, how far the player has unlocked, and
// the running stars of the level in play. One instance per run, kept across scenes.
//
// The advance after a completed or skipped level (AdvanceLevel) also refreshes the cached
// unlocked level whenever it writes "unlocked_level", so a map opened right afterwards shows
// the level just unlocked as open.

#include "platform/core/instance.h"

namespace qb {

class LevelsManager : public Component {
public:
    // The run's progression; null, with one log line, when the run has none.
    static LevelsManager* instance() { return slot_.Require("The level progression (LevelsManager)"); }

    int maxUnlockedLevel = 1;
    int currentLevel = 1;

    int LevelStars() const { return levelStars; }
    void SetLevelStars(int stars) { levelStars = stars; }

    // Re-reads "unlocked_level" (default 1) and "current_level"; a missing current level
    // takes the unlocked level and writes 1, as a first run does.
    void RefreshLevels();
    // currentLevel + 1; raises "unlocked_level" to it when it is at least the stored value;
    // writes "current_level".
    void AdvanceLevel();

protected:
    void OnCreate() override;

private:
    static InstanceSlot<LevelsManager> slot_;
    int levelStars = 3;
};

}  // namespace qb
