#pragma once
// Every button click of a scene plays `clip` when the sound switch holds exactly 1.
// Hooks the scene's event system, which runs it before the button's own action.

#include <string>

namespace qb {

class EventSystem;

void PlayClickSound(EventSystem& events, std::string clip = "sounds/button");

}  // namespace qb
