#pragma once
// The daily-reward calendar's panel: its own canvas over the home screen, with the calendar
// (DailyRewards), its panel logic and the running total on it, kept across scenes. Built once a
// run; a later home screen gets the same, live panel. Hidden until the home screen shows it.

namespace qb {

class Engine;
class Object;

namespace home_scene {

// The week of rewards the calendar hands out.
struct DailyRewardDay {
    int coins;
};
inline constexpr DailyRewardDay kDailyRewardWeek[] = {{50}, {75}, {100}, {150}, {200}, {250}, {500}};

// The live calendar's panel, built when the run has none yet.
Object& EnsureDailyRewardPanel(Engine& engine);
// A new panel with its calendar (a second one removes itself, as every later copy does).
Object& BuildDailyRewardPanel(Engine& engine);

}  // namespace home_scene
}  // namespace qb
