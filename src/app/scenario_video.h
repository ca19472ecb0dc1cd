#pragma once
// The scenario verbs that drive the rewarded video of a scripted run, so the placements that
// offer one (Continue after a lost level, +100 after a won one, the shop's coins) can be
// played through: whether a video is ready, and what showing it does.

namespace qb {

class RecordingRewardedVideo;
class ScenarioVerbs;

void AddRewardedVideoVerbs(ScenarioVerbs& verbs, RecordingRewardedVideo& video);

}  // namespace qb
