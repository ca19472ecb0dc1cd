/*
 * Holds the table of sounds and turns one entry into a finished buffer. AllSounds exposes the
 * table, and BuildSound takes an entry, runs its loop or effect generator, then applies the
 * entry's fades and peak level. Generators can therefore work at whatever level suits them, as the
 * final level is set here.
 */
#include "sound_set.h"

#include "effects.h"
#include "music.h"

namespace qb::sound {

namespace {

// The merge pop and its variants, climbing a pentatonic scale.
Samples MergeBase() {
    // A recipe's effect pointer takes no arguments, so each Merge argument needs a function of its
    // own.
    return Merge(0);
}
Samples MergeUp2() {
    return Merge(2);
}
Samples MergeUp4() {
    return Merge(4);
}
Samples MergeUp7() {
    return Merge(7);
}
Samples MergeUp9() {
    return Merge(9);
}

// Loudest first: the fanfare at -3 dBFS, the effects heard hundreds of times a little
// under it, the music well under the effects so they always read over it.
constexpr SoundRecipe kSounds[] = {
    {.name = "merge", .effect = MergeBase, .peakDb = -5.0, .fadeIn = 0.002, .fadeOut = 0.02},
    {.name = "merge_1", .effect = MergeUp2, .peakDb = -5.0, .fadeIn = 0.002, .fadeOut = 0.02},
    {.name = "merge_2", .effect = MergeUp4, .peakDb = -5.0, .fadeIn = 0.002, .fadeOut = 0.02},
    {.name = "merge_3", .effect = MergeUp7, .peakDb = -5.0, .fadeIn = 0.002, .fadeOut = 0.02},
    {.name = "merge_4", .effect = MergeUp9, .peakDb = -5.0, .fadeIn = 0.002, .fadeOut = 0.02},
    {.name = "coin", .effect = Coin, .peakDb = -4.0, .fadeIn = 0.001, .fadeOut = 0.03},
    {.name = "flight", .effect = Flight, .peakDb = -5.0, .fadeIn = 0.005, .fadeOut = 0.03},
    {.name = "level_up", .effect = LevelUp, .peakDb = -3.0, .fadeIn = 0.002, .fadeOut = 0.08},
    {.name = "game_over", .effect = GameOver, .peakDb = -5.0, .fadeIn = 0.005, .fadeOut = 0.1},
    {.name = "tick", .effect = Tick, .peakDb = -5.0, .fadeIn = 0.0005, .fadeOut = 0.01},
    {.name = "tick_loop", .effect = TickLoop, .peakDb = -5.0, .fadeIn = 0.0005, .fadeOut = 0.01},
    {.name = "button", .effect = Button, .peakDb = -6.0, .fadeIn = 0.0005, .fadeOut = 0.01},
    {.name = "spawn", .effect = Spawn, .peakDb = -7.0, .fadeIn = 0.002, .fadeOut = 0.02},
    {.name = "music_menu", .loop = MenuLoop, .peakDb = -9.0},
    {.name = "music_game", .loop = GameLoop, .peakDb = -7.5},
};

}  // namespace

std::span<const SoundRecipe> AllSounds() {
    // The table has static storage, so the span stays valid for the whole run.
    return kSounds;
}

bool BuildSound(const SoundRecipe& recipe, Samples& out, std::string& error) {
    // A loop takes precedence if both generators are set; without one, effect must be non-null, as
    // it is called unchecked. A failed loop returns before any finishing, with the generator's
    // message in error.
    if (recipe.loop != nullptr) {
        if (!recipe.loop(out, error)) {
            return false;
        }
    } else {
        out = recipe.effect();
    }
    // Fading comes before normalising because a fade can lower the loudest sample; in the other
    // order the result could end up below peakDb. The zero fades of the music entries leave the
    // buffer as it is.
    FadeEdges(out, recipe.fadeIn, recipe.fadeOut);
    NormalizePeak(out, recipe.peakDb);
    return true;
}

}  // namespace qb::sound
