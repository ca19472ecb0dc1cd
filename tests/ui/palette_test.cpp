// The palette's text stays readable in both variants, and the contrast measure it is held to
// gives the known figures.
#include "platform/ui/ui_palette.h"

#include <gtest/gtest.h>

namespace qb::test {
namespace {

TEST(ContrastTest, GivesTheKnownFigures) {
    const struct {
        Color foreground;
        Color ground;
        float ratio;
    } cases[] = {
        {Color::Black(), Color::White(), 21.0f},
        {Color::White(), Color::Black(), 21.0f},
        {Color::Hex(0x777777), Color::Hex(0x777777), 1.0f},
        {Color::Hex(0x767676), Color::White(), 4.54f},        // the lightest grey that passes on white
        {Color::Black().WithAlpha(0), Color::White(), 1.0f},  // a clear ink is the ground
        {Color::Black().WithAlpha(0.5f), Color::White(), 3.98f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ContrastRatio(c.foreground, c.ground), c.ratio, 0.02f) << c.ratio;
}

class PaletteTest : public ::testing::TestWithParam<bool> {
protected:
    const Palette& p = PaletteFor(GetParam());
};

TEST_P(PaletteTest, MainTextReadsOnItsGround) {
    const struct {
        const char* what;
        Color text;
        Color ground;
    } pairs[] = {
        {"card text", p.onSurface, p.surface},
        {"soft card text", p.onSurfaceSoft, p.surface},
        {"card text on the tinted card picture", p.onSurface, Multiply(kLightPalette.surface, p.artTint)},
        {"plate text", p.onPlate, p.plate},
        {"deep plate text", p.onPlate, p.plateDeep},
        {"text on the accent", p.onAccent, p.accent},
    };
    for (const auto& pair : pairs)
        EXPECT_GE(ContrastRatio(pair.text, pair.ground), 4.5f) << pair.what;
}

TEST_P(PaletteTest, ButtonCaptionsPickTheInkThatReads) {
    for (Color fill : {p.accent, p.plate, p.plateDeep, p.positive, p.informative, p.negative}) {
        const Color ink = TextOn(p, fill);
        EXPECT_TRUE(ink == p.onPlate || ink == p.outline);
        EXPECT_GE(ContrastRatio(ink, fill), 4.5f) << fill.r << " " << fill.g << " " << fill.b;
    }
    // A faint pill shows the dark stage behind it: light ink.
    EXPECT_EQ(TextOn(p, p.onPlate.WithAlpha(0.15f)), p.onPlate);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, PaletteTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Dark" : "Light";
                         });

}  // namespace
}  // namespace qb::test
