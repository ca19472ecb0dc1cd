/*
 * Plays the puff's sound and vibrates once on creation, each behind its own setting, and recolours
 * its images on request.
 */
#include "effects/poof_animation.h"

#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/image.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

void PoofAnimation::OnCreate() {
    if (SwitchOn(Constants::PREFS_SOUND_ON) && !sound.empty()) {
        if (AudioSource* source = object().GetComponent<AudioSource>())
            source->PlayOneShot(sound, 1);
    }
    if (SwitchOn(Constants::PREFS_VIBRATE_ON))
        Services::GetHaptics().Vibrate();
}

void PoofAnimation::SetColor(int32_t value) {
    if (!colorOf)
        return;
    const Color color = colorOf(value);
    for (const Ref<Image>& image : tinted) {
        // Only red, green and blue change: an image at alpha 0.5 keeps 0.5, whatever alpha colorOf
        // returned.
        if (Image* i = image.get())
            i->color = Color{color.r, color.g, color.b, i->color.a};
    }
}

}  // namespace qb
