/*
 * Plays a sound and a vibration when the effect is created, each behind its own player setting,
 * and tints the effect's images to match a monster value.
 */
#include "board/poof_animation.h"

#include "board/color_manager.h"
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
    const ColorManager* colors = ColorManager::instance();
    // Without a ColorManager the images keep the colours they have.
    if (colors == nullptr)
        return;
    const Color color = colors->GetMonsterColor(value);
    for (const Ref<Image>& image : tinted) {
        // The image's own alpha is kept, so tinting does not disturb its transparency.
        if (Image* i = image.get())
            i->color = Color{color.r, color.g, color.b, i->color.a};
    }
}

}  // namespace qb
