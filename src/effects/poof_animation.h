#pragma once
// PoofAnimation: the puff shown where a tile is cleared (level-complete clearing, trash,
// brick break).
//
// When it is created it plays `sound` on the object's AudioSource if "sound_on" is exactly 1
// and vibrates once if "vibrate_on" is exactly 1 (a missing setting counts as off).
// SetColor(value) tints every image in `tinted` with the value's colour, as `colorOf` gives it
// (the scene hands it the monster colours, ColorManager::GetMonsterColor; the brick, 0, is
// opaque black there); without one nothing is tinted. The board destroys the puff 0.5 s after making it; its
// motion is the scene's.
//
// The scene's puff template adds its images and sound source first and this component last,
// so the sound finds its source.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class Image;

class PoofAnimation : public Component {
public:
    using ColorOf = std::function<Color(int32_t value)>;

    explicit PoofAnimation(std::string soundClip = {}, std::vector<Ref<Image>> images = {}, ColorOf colors = {})
        : sound(std::move(soundClip)), tinted(std::move(images)), colorOf(std::move(colors)) {}

    std::string sound;
    std::vector<Ref<Image>> tinted;
    ColorOf colorOf;

    void SetColor(int32_t value);

protected:
    void OnCreate() override;
};

}  // namespace qb
