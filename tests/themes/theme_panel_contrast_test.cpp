// The theme panel's texts against what they are drawn on, in both palettes: at least 4.5 : 1.
// The item names sit on a well (the sunk plate at 18 % over the card), so that blend is the
// ground they are measured on; the glossy buttons' white captions are outlined, so the outline
// is theirs.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ui/ui_palette.h"

namespace qb::test {
namespace {

Color Over(Color top, Color ground) {
    Color blended = Lerp(ground, top.WithAlpha(1), top.a);
    blended.a = 1;
    return blended;
}

TEST(ThemePanelContrast, EveryTextReadsOnItsGroundInBothPalettes) {
    for (const bool dark : {false, true}) {
        const Palette& p = PaletteFor(dark);
        const Color well = Over(p.plateDeep.WithAlpha(0.18f), p.surface);
        const struct {
            const char* what;
            Color ink, ground;
        } kPairs[] = {
            {"heading on the card", p.onSurface, p.surface},
            {"item name on its well", p.onSurface, well},
            {"price on the gold button", p.onAccent, p.accent},
            {"\"in use\" on its plate", p.onPlate, p.plate},
            // The glossy buttons write white captions inside an outline, which is their ground.
            {"\"apply\" letters in their outline", p.onPlate, p.outline},
            {"free-theme text on the card", p.onSurface, p.surface},
        };
        for (const auto& pair : kPairs) {
            const float ratio = ContrastRatio(pair.ink, pair.ground);
            std::printf("%s palette, %s: %.2f : 1\n", dark ? "dark" : "light", pair.what, ratio);
            EXPECT_GE(ratio, 4.5f) << (dark ? "dark: " : "light: ") << pair.what;
        }
    }
}

}  // namespace
}  // namespace qb::test
