/*
 * Holds the two background loops as text patterns and hands them to RenderLoop. Each track pairs a
 * pattern with an instrument, a gain and a step size in sixteenths. Tokens per bar times step size
 * must come to 16, so 8 tokens go with a step of 2, 4 with 4 and 16 with 1. The patterns span
 * eight bars, matching `bars`, and follow the chord lines noted above the melodies, so a chord
 * change has to be made in melody, arpeggio and bass together.
 */
#include "music.h"

#include "sequencer.h"

namespace qb::sound {

// Chords, two bars a line: C Am | F G | C Am | Dm G
static constexpr std::string_view kMenuMelody =
    "E5 . G5 E5 D5 . C5 .   | E5 . A5 G5 E5 - - .  |"
    "F5 . A5 F5 E5 . C5 .   | D5 - - . G4 . B4 D5  |"
    "E5 . G5 E5 C6 - B5 G5  | A5 - E5 . C5 . E5 .  |"
    "F5 . E5 D5 A4 . D5 .   | B4 - - . D5 - G4 .   |";

// Each bar is one chord broken as root, fifth, third, fifth, played twice, such as C4 G4 E4 G4 for
// C.
static constexpr std::string_view kMenuArpeggio =
    "C4 G4 E4 G4 C4 G4 E4 G4 | A3 E4 C4 E4 A3 E4 C4 E4 |"
    "F3 C4 A3 C4 F3 C4 A3 C4 | G3 D4 B3 D4 G3 D4 B3 D4 |"
    "C4 G4 E4 G4 C4 G4 E4 G4 | A3 E4 C4 E4 A3 E4 C4 E4 |"
    "D4 A4 F4 A4 D4 A4 F4 A4 | G3 D4 B3 D4 G3 D4 B3 D4 |";

// Root on the first beat and its fifth on the third, taken above or below to stay in a narrow low
// range.
static constexpr std::string_view kMenuBass =
    "C3 - G2 - | A2 - E2 - | F2 - C3 - | G2 - D3 - |"
    "C3 - G2 - | A2 - E2 - | D3 - A2 - | G2 - D3 - |";

static constexpr std::string_view kMenuKick =
    "x . x . | x . x . | x . x . | x . x . | x . x . | x . x . | x . x . | x . x . |";

// Off-beat eighths; the extra hit in the last bar leads back to the start.
static constexpr std::string_view kMenuShaker =
    ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x . x . x |"
    ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x x x . x |";

bool MenuLoop(Samples& out, std::string& error) {
    Loop loop;
    loop.bpm = 98.0;
    loop.bars = 8;
    // Melody and shimmer read the same pattern, so an edit to kMenuMelody moves both. Designated
    // initialisers must keep the member order of the track type.
    loop.tracks = {
        {.name = "melody", .pattern = kMenuMelody, .stepSixteenths = 2, .instrument = Marimba, .gain = 0.8f},
        {.name = "shimmer",
         .pattern = kMenuMelody,
         .stepSixteenths = 2,
         .instrument = Glockenspiel,
         .gain = 0.1f},
        {.name = "arpeggio",
         .pattern = kMenuArpeggio,
         .stepSixteenths = 2,
         .instrument = Marimba,
         .gain = 0.38f},
        {.name = "bass", .pattern = kMenuBass, .stepSixteenths = 4, .instrument = SoftBass, .gain = 0.5f},
        {.name = "kick", .pattern = kMenuKick, .stepSixteenths = 4, .instrument = Kick, .gain = 0.35f},
        {.name = "shaker", .pattern = kMenuShaker, .stepSixteenths = 2, .instrument = Shaker, .gain = 0.22f},
    };
    return RenderLoop(loop, out, error);
}

// Chords, two bars a line: F Dm | Bb C | F Dm | Gm C
static constexpr std::string_view kGameLead =
    "C5 F5 A5 F5 G5 . A5 .    | F5 . D5 . E5 F5 D5 .   |"
    "D5 F5 Bb5 F5 A5 . G5 .   | E5 - G5 - C5 . . .     |"
    "C5 F5 A5 F5 C6 . A5 .    | D6 . A5 F5 D5 . F5 .   |"
    "G5 . Bb5 A5 G5 . E5 .    | C5 E5 G5 Bb5 C6 - - .  |";

// Root, third, fifth, third in sixteenths, four times a bar. The very last note is Bb4, which
// makes the C chord a seventh that pulls back to F at the loop point.
static constexpr std::string_view kGameArpeggio =
    "F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 |"
    "D4 F4 A4 F4 D4 F4 A4 F4 D4 F4 A4 F4 D4 F4 A4 F4 |"
    "Bb3 D4 F4 D4 Bb3 D4 F4 D4 Bb3 D4 F4 D4 Bb3 D4 F4 D4 |"
    "C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 |"
    "F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 F4 A4 C5 A4 |"
    "D4 F4 A4 F4 D4 F4 A4 F4 D4 F4 A4 F4 D4 F4 A4 F4 |"
    "G3 Bb3 D4 Bb3 G3 Bb3 D4 Bb3 G3 Bb3 D4 Bb3 G3 Bb3 D4 Bb3 |"
    "C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 E4 C4 E4 G4 Bb4 |";

// Chord roots only, bouncing between two octaves; the last bar ends on a note where the others
// have a dot, leading into the repeat.
static constexpr std::string_view kGameBass =
    "F2 . F3 F2 . F2 F3 . | D2 . D3 D2 . D2 D3 . |"
    "Bb1 . Bb2 Bb1 . Bb1 Bb2 . | C2 . C3 C2 . C2 C3 . |"
    "F2 . F3 F2 . F2 F3 . | D2 . D3 D2 . D2 D3 . |"
    "G2 . G3 G2 . G2 G3 . | C2 . C3 C2 . C3 C2 C3 |";

// The added hit on the last beat of bar eight marks the turn.
static constexpr std::string_view kGameKick =
    "x . x . | x . x . | x . x . | x . x . | x . x . | x . x . | x . x . | x . x x |";

// Backbeat on two and four, answering the kick's one and three.
static constexpr std::string_view kGameSnare =
    ". x . x | . x . x | . x . x | . x . x | . x . x | . x . x | . x . x | . x . x |";

static constexpr std::string_view kGameHat =
    "x x x x x x x x | x x x x x x x x | x x x x x x x x | x x x x x x x x |"
    "x x x x x x x x | x x x x x x x x | x x x x x x x x | x x x x x x x x |";

bool GameLoop(Samples& out, std::string& error) {
    Loop loop;
    loop.bpm = 108.0;
    loop.bars = 8;
    loop.tracks = {
        {.name = "lead", .pattern = kGameLead, .stepSixteenths = 2, .instrument = ChipLead, .gain = 0.55f},
        {.name = "arpeggio",
         .pattern = kGameArpeggio,
         .stepSixteenths = 1,
         .instrument = ChipPluck,
         .gain = 0.22f},
        {.name = "bass", .pattern = kGameBass, .stepSixteenths = 2, .instrument = SoftBass, .gain = 0.55f},
        {.name = "kick", .pattern = kGameKick, .stepSixteenths = 4, .instrument = Kick, .gain = 0.5f},
        {.name = "snare", .pattern = kGameSnare, .stepSixteenths = 4, .instrument = Snare, .gain = 0.3f},
        {.name = "hat", .pattern = kGameHat, .stepSixteenths = 2, .instrument = Hat, .gain = 0.18f},
    };
    return RenderLoop(loop, out, error);
}

}  // namespace qb::sound
