#pragma once
// Palette: the colours of the interface by role, so every screen and overlay draws from one
// table and dark mode is a matter of handing the builders the other table.
//
// The roles say where a colour goes, not what it is: a card's fill and the text written on
// it, a plate's fill and its text, the accents of buttons. Main text on its ground (onSurface
// on surface, onPlate on plate and plateDeep) keeps a contrast of at least 4.5 : 1 in both
// variants (tests/ui/palette_test.cpp measures it).
//
// `artTint` is for pictures drawn in light colours (a cream card frame, a pale well): the
// light variant leaves them as they are (white), the dark one multiplies them down to read as
// the dark surface.

#include "platform/core/math.h"
#include "platform/ui/graphic.h"  // Multiply: how a tint is drawn

namespace qb {

struct Palette {
    Color scrim;          // the dim layer behind a modal card; takes the touches
    Color surface;        // a card's fill
    Color surfaceEdge;    // a card's border
    Color onSurface;      // main text on a card
    Color onSurfaceSoft;  // secondary text on a card
    Color plate;          // a raised plate: badges, power-up plates
    Color plateDeep;      // a sunk plate: counters, price tags
    Color onPlate;        // text and icons on plates and on coloured buttons
    Color outline;        // the outline around text drawn over pictures
    Color title;          // the title of a card
    Color accent;         // the main call to action, gold
    Color onAccent;       // text on the accent
    Color positive;       // go on: next, resume, OK
    Color informative;    // a second way on: videos, the map
    Color negative;       // back out: no, close, try again
    Color muted;          // something off: an unlit star
    Color artTint;        // multiplies light-coloured art (white: as drawn)
};

inline constexpr Palette kLightPalette{
    .scrim = Color::Hex(0x140C2E, 0.62f),
    .surface = Color::Hex(0xFFF7EA),
    .surfaceEdge = Color::Hex(0x2A1B5D),
    .onSurface = Color::Hex(0x2A1B5D),
    .onSurfaceSoft = Color::Hex(0x2A1B3D, 0.78f),
    .plate = Color::Hex(0x5A3FC0),
    .plateDeep = Color::Hex(0x2A1B5D),
    .onPlate = Color::White(),
    .outline = Color::Hex(0x2A1B3D),
    .title = Color::Hex(0xFFC83A),
    .accent = Color::Hex(0xFFC83A),
    .onAccent = Color::Hex(0x2A1B3D),
    .positive = Color::Hex(0x5BD86A),
    .informative = Color::Hex(0x5BBDF2),
    .negative = Color::Hex(0xFF6F91),
    .muted = Color::Hex(0xD9D0E6),
    .artTint = Color::White(),
};

inline constexpr Palette kDarkPalette{
    .scrim = Color::Hex(0x05030C, 0.74f),
    .surface = Color::Hex(0x2E2748),
    .surfaceEdge = Color::Hex(0x8E7BEA),
    .onSurface = Color::Hex(0xF4EFFF),
    .onSurfaceSoft = Color::Hex(0xF4EFFF, 0.8f),
    .plate = Color::Hex(0x3A2A82),
    .plateDeep = Color::Hex(0x1A1238),
    .onPlate = Color::White(),
    .outline = Color::Hex(0x0F0A1C),
    .title = Color::Hex(0xFFC83A),
    .accent = Color::Hex(0xF0B52A),
    .onAccent = Color::Hex(0x1A1238),
    .positive = Color::Hex(0x3FBF56),
    .informative = Color::Hex(0x3E9FD6),
    .negative = Color::Hex(0xE85A7E),
    .muted = Color::Hex(0x4A4262),
    .artTint = Color::Hex(0x2F2A46),
};

// The variant for the dark-mode switch.
constexpr const Palette& PaletteFor(bool dark) {
    return dark ? kDarkPalette : kLightPalette;
}

// The relative luminance of an opaque colour (sRGB, as contrast is measured for screens).
float RelativeLuminance(Color color);
// The contrast ratio of a colour drawn over an opaque ground, from 1 to 21; a translucent
// foreground is blended over the ground first.
float ContrastRatio(Color foreground, Color ground);
// Of the palette's light and dark inks (onPlate, outline), the one that reads better on `fill`.
Color TextOn(const Palette& palette, Color fill);

}  // namespace qb
