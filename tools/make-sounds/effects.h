// effects.h - the game's sound effects, one generator each.
//
// Every generator returns a finished shape at an arbitrary level; the sound table in
// sound_set.cpp gives each its final peak and trims its edges. All are deterministic.
//
//   Merge(semitones)  soft bubbly pop of two rising bubbles (0 = the base pitch; the
//                     variants climb a pentatonic scale for merge chains)
//   Coin()            bright two-bell chime
//   Flight()          airy whoosh of a goal monster flying to its slot
//   LevelUp()         cheerful ~1.5 s brass-and-bell fanfare
//   GameOver()        gentle descending flute phrase, ~1.5 s
//   Tick()            one woodblock clock tick
//   TickLoop()        one second of tick-tock for a looping player
//   Button()          short soft UI click
//   Spawn()           tiny soft plop of a new monster appearing
#pragma once

#include "samples.h"

namespace qb::sound {

Samples Merge(double semitones);
Samples Coin();
Samples Flight();
Samples LevelUp();
Samples GameOver();
Samples Tick();
Samples TickLoop();
Samples Button();
Samples Spawn();

}  // namespace qb::sound
