/*
 * Turns text patterns into one mixed buffer. RenderLoop sizes the buffer from tempo and bars, then
 * has ParsePattern turn each track's text into a note list, which must fill the loop before that
 * track is mixed. Each note goes to the track's instrument, and the returned samples are added at
 * the note's start. Tracks share the output buffer and a running seed, so a failure in a later
 * track leaves earlier ones already mixed into the buffer.
 */
#include "sequencer.h"

#include <cmath>
#include <cstdint>

#include "oscillators.h"

namespace qb::sound {

namespace {

// Bar lines separate tokens just as spaces do.
bool IsSeparator(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '|';
}

// The tokens are views into the text, so they are valid only as long as it is.
std::vector<std::string_view> SplitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsSeparator(text[at])) {
            ++at;
        }
        const std::size_t begin = at;
        while (at < text.size() && !IsSeparator(text[at])) {
            ++at;
        }
        // Trailing separators leave an empty run here, which must not become a token and count as
        // a step.
        if (at > begin) {
            tokens.push_back(text.substr(begin, at - begin));
        }
    }
    return tokens;
}

// "C4" -> 60, "F#4" -> 66, "Bb3" -> 58. Returns false on anything else.
bool ParseNoteName(std::string_view name, double& midi) {
    // Octave numbers change at C, so A and B sit at the top of their octave, at 9 and 11.
    static constexpr int kLetterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return false;
    }
    int semitone = kLetterSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // Exactly one octave digit must remain. For "C#" the length test fails first, so the index
    // past the end is never read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') {
        return false;
    }
    const int octave = name[at] - '0';
    midi = 12.0 * (octave + 1) + semitone;
    return true;
}

bool ParseChord(std::string_view token, int step, std::vector<StepNote>& notes) {
    std::size_t begin = 0;
    // The bound is inclusive so that a trailing '+' is rejected: "C4+" leads to a second pass with
    // an empty name, which ParseNoteName refuses. An accepted token ends with begin one past its
    // size.
    while (begin <= token.size()) {
        std::size_t end = token.find('+', begin);
        if (end == std::string_view::npos) {
            end = token.size();
        }
        double midi = 0.0;
        if (!ParseNoteName(token.substr(begin, end - begin), midi)) {
            return false;
        }
        notes.push_back({.step = step, .lengthSteps = 1, .midi = midi});
        begin = end + 1;
    }
    return true;
}

}  // namespace

bool ParsePattern(std::string_view pattern, std::vector<StepNote>& notes, int& stepCount,
                  std::string& error) {
    notes.clear();
    stepCount = 0;
    std::size_t chordBegin = 0;  // first note of the most recent onset, for "-"
    bool canHold = false;
    for (const std::string_view token : SplitTokens(pattern)) {
        if (token == "-") {
            if (!canHold) {
                error = "'-' with no note to hold at step " + std::to_string(stepCount);
                return false;
            }
            // Every note of the last onset grows together, so "C4+E4 - -" gives two notes of
            // length 3. A rest clears canHold, so a hold cannot reach back across it.
            for (std::size_t i = chordBegin; i < notes.size(); ++i) {
                ++notes[i].lengthSteps;
            }
        } else if (token == ".") {
            canHold = false;
        } else if (token == "x") {
            chordBegin = notes.size();
            notes.push_back({.step = stepCount, .lengthSteps = 1, .midi = 0.0});
            canHold = true;
        } else {
            // Must be taken before ParseChord appends, so that it points at the chord's first
            // note.
            chordBegin = notes.size();
            if (!ParseChord(token, stepCount, notes)) {
                error = "bad token '" + std::string(token) + "' at step " + std::to_string(stepCount);
                return false;
            }
            canHold = true;
        }
        // Holds and rests count as steps too, which lets the caller check the pattern's full
        // length.
        ++stepCount;
    }
    return true;
}

bool RenderLoop(const Loop& loop, Samples& out, std::string& error) {
    // At 100 bpm this is 44100 * 60 / 100 / 4 = 6615 samples, so 8 bars of 16 sixteenths take
    // 846720. It stays a double so that tempos without a whole number of samples per sixteenth
    // keep their fraction.
    const double samplesPerSixteenth = kSampleRate * 60.0 / loop.bpm / 4.0;
    const int loopSixteenths = loop.bars * 16;
    out.assign(static_cast<std::size_t>(std::lround(loopSixteenths * samplesPerSixteenth)), 0.0f);

    std::uint32_t seed = 1;
    for (const Track& track : loop.tracks) {
        std::vector<StepNote> notes;
        int stepCount = 0;
        if (!ParsePattern(track.pattern, notes, stepCount, error)) {
            error = std::string(track.name) + ": " + error;
            return false;
        }
        // With 8 bars and two sixteenths per step, the pattern needs exactly 64 steps; shorter and
        // longer ones both fail.
        if (stepCount * track.stepSixteenths != loopSixteenths) {
            error = std::string(track.name) + ": " + std::to_string(stepCount) + " steps of " +
                    std::to_string(track.stepSixteenths) + " sixteenths do not fill " +
                    std::to_string(loop.bars) + " bars";
            return false;
        }
        for (const StepNote& step : notes) {
            const int sixteenth = step.step * track.stepSixteenths;
            const bool onBeat = sixteenth % 4 == 0;
            Note note;
            // Zero marks a drum hit. No parsed name can collide with it, since the lowest, "Cb0",
            // is 11.
            note.frequency = step.midi > 0.0 ? MidiToHz(step.midi) : 0.0;
            note.gate = step.lengthSteps * track.stepSixteenths * samplesPerSixteenth / kSampleRate;
            note.velocity = track.gain * (onBeat ? 1.0f : 0.78f);
            // The counter runs on across tracks, so adding a note to one track changes the seeds
            // of all notes after it. The unsigned product wraps, and the odd multiplier keeps
            // different counts on different seeds.
            note.seed = seed++ * 2654435761u;
            // Rounded from the loop's start for each note, so rounding errors do not add up along
            // the pattern.
            const auto offset = static_cast<std::size_t>(std::lround(sixteenth * samplesPerSixteenth));
            AddAt(out, track.instrument(note), offset, true);
        }
    }
    return true;
}

}  // namespace qb::sound
