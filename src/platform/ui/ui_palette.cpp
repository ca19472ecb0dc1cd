/*
 * Measures how well colours read against each other and picks a text ink for a fill.
 */
#include "platform/ui/ui_palette.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

// Undoes the sRGB curve, which is a straight line near black.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(Color color) {
    return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

// The 0.05 terms keep the divisor above zero: white on black gives 1.05 / 0.05 = 21.
float ContrastRatio(Color foreground, Color ground) {
    const Color seen = Lerp(ground, foreground.WithAlpha(1), foreground.a);
    const float a = RelativeLuminance(seen);
    const float b = RelativeLuminance(ground);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Color TextOn(const Palette& palette, Color fill) {
    // A mostly clear fill shows what is behind it, which on our screens is dark.
    if (fill.a < 0.5f)
        return palette.onPlate;
    // Remaining translucency is ignored from here on; a tie goes to onPlate.
    const Color ground = fill.WithAlpha(1);
    return ContrastRatio(palette.onPlate, ground) >= ContrastRatio(palette.outline, ground) ? palette.onPlate
                                                                                            : palette.outline;
}

}  // namespace qb
