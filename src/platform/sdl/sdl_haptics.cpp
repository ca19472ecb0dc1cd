/*
 * Sends short rumble pulses to one device: a game controller that can rumble if there is one, else
 * a separate haptic device. Initialize has to find a device first; until then a pulse does
 * nothing. It can be called again to search once more when none was found.
 */
#include "platform/sdl/sdl_haptics.h"

#include <algorithm>

#include "platform/core/log.h"

namespace qb {

// The devices are closed before the subsystems they belong to are shut down.
SdlHaptics::~SdlHaptics() {
    if (controller_ != nullptr)
        SDL_GameControllerClose(controller_);
    if (haptic_ != nullptr)
        SDL_HapticClose(haptic_);
    if (subsystemsStarted_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlHaptics::Initialize() {
    if (HasDevice())
        return;
    // Keeps a repeated search from starting the subsystems twice, as the destructor quits them
    // once.
    if (!subsystemsStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0)
            return;  // no rumble on this machine; pulses stay silent
        subsystemsStarted_ = true;
    }
    for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
        if (!SDL_IsGameController(i))
            continue;
        controller_ = SDL_GameControllerOpen(i);
        // A controller without rumble is closed again so that the loop goes on to the next one.
        if (controller_ != nullptr && SDL_GameControllerHasRumble(controller_) == SDL_FALSE) {
            SDL_GameControllerClose(controller_);
            controller_ = nullptr;
        }
    }
    for (int i = 0; i < SDL_NumHaptics() && controller_ == nullptr && haptic_ == nullptr; ++i) {
        haptic_ = SDL_HapticOpen(i);
        // A device that cannot play simple rumble is of no use to Pulse, so it is given back and
        // the next is tried.
        if (haptic_ != nullptr && SDL_HapticRumbleInit(haptic_) != 0) {
            SDL_HapticClose(haptic_);
            haptic_ = nullptr;
        }
    }
    if (HasDevice())
        Log::Info(controller_ != nullptr
                      ? std::string("Rumble: ") + SDL_GameControllerName(controller_)
                      : std::string("Rumble: ") + SDL_HapticName(SDL_HapticIndex(haptic_)));
}

void SdlHaptics::Pulse(float strength, Uint32 milliseconds) {
    if (controller_ != nullptr) {
        // Both motors get the same level on a 16-bit scale: 0.35 becomes 22937 of 65535.
        const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
        SDL_GameControllerRumble(controller_, level, level, milliseconds);
    } else if (haptic_ != nullptr) {
        SDL_HapticRumblePlay(haptic_, strength, milliseconds);
    }
}

void SdlHaptics::Pop() {
    Pulse(0.35f, 20);
}

void SdlHaptics::Peek() {
    Pulse(0.7f, 10);
}

void SdlHaptics::Vibrate() {
    Pulse(0.8f, 250);
}

}  // namespace qb
