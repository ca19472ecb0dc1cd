#pragma once
// The scenario verbs of the level maps: writing a level's result file (a record, or bytes
// that are not one) and printing what a level button shows.
//
//   result 5 2            level5.save holds 2 stars
//   result damaged 6      level6.save holds bytes that are no result record
//   print button Level5   Level5 unlocked stars **- number shown

namespace qb {

class ScenarioRunner;

void AddMapScenarioVerbs(ScenarioRunner& runner);

}  // namespace qb
