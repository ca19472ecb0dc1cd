#pragma once
// SdlHaptics: Haptics (platform/services/haptics.h) on a desktop's rumble devices.
//
// A game controller that can rumble (SDL_GameControllerRumble) is preferred, else any haptic
// device that supports rumble (SDL_HapticRumblePlay). Without either every pulse does
// nothing. Pulses: pop 20 ms light, peek 10 ms firmer, vibrate 250 ms. Initialize() looks for
// a device each time it is called while none is open, so a controller plugged in later is
// found at the next board. Main thread.

#include <SDL.h>

#include "platform/services/haptics.h"

namespace qb {

class SdlHaptics final : public Haptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Initialize() override;
    void Pop() override;
    void Peek() override;
    void Vibrate() override;

    bool HasDevice() const { return controller_ != nullptr || haptic_ != nullptr; }

private:
    void Pulse(float strength, Uint32 milliseconds);

    bool subsystemsStarted_ = false;
    SDL_GameController* controller_ = nullptr;
    SDL_Haptic* haptic_ = nullptr;
};

}  // namespace qb
