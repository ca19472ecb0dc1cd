#pragma once
// Haptics: the phone's short vibration pulses.
//
// The game fires a pulse on merges ("pop"), when a goal monster takes off ("peek") and when a
// monster puffs away (one plain vibration). Whether vibration is switched on is the game's
// business: it checks its setting before every call, so an implementation pulses whenever asked.
//
// Contract: Initialize() may be called any number of times (each board calls it when it
// starts); a pulse before Initialize() is allowed and may do nothing. No call blocks, fails
// visibly or raises events. Main thread.

namespace qb {

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Initialize() = 0;
    virtual void Pop() = 0;      // a short, light tap
    virtual void Peek() = 0;     // a short, firmer tap
    virtual void Vibrate() = 0;  // the device's default vibration, once
};

}  // namespace qb
