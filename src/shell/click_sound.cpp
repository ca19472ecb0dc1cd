/*
 * Installs a handler that reads the sound switch at each click, so a changed setting counts from
 * the next click on. The clip name is moved into the handler because it is needed long after this
 * call returns.
 */
#include "shell/click_sound.h"

#include "platform/core/engine.h"
#include "platform/ui/audio_device.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

void PlayClickSound(EventSystem& events, std::string clip) {
    events.onButtonClick = [clip = std::move(clip)](Button& button) {
        if (!SwitchOn(Constants::PREFS_SOUND_ON))
            return;
        if (AudioDevice* audio = button.engine().Get<AudioDevice>())
            audio->PlayOneShot(clip, 1);
    };
}

}  // namespace qb
