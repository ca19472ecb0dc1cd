#pragma once
// The scenario verbs of the date and time: the run's one wall clock (wall_clock.h), which the
// calendar, the free theme, reminders and analytics time stamps read.
//
//   clock set ISO-INSTANT     the clock stands at that instant (2026-03-29T01:30:00Z, or with
//                             an offset: 2026-03-29T03:30:00+02:00) until set or advanced
//   clock advance DURATION    it moves on by 30h, 10m, 45s, 2d or 1h30m; frames do not move it
//   print clock               "clock 2026-03-29T01:30:00.000Z"
//
// Until the first `clock set` the run reads the machine's clock; `clock advance` before it
// starts from the machine's time.

namespace qb {

class ScenarioRunner;

void AddClockScenarioVerbs(ScenarioRunner& runner);

}  // namespace qb
