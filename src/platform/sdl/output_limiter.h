#pragma once
// OutputLimiter: the last step of the mix before the sound card. Every voice is mixed at full
// volume in floating point, so overlapping merges, coins and the level-end fanfare can add up
// to well above full scale; this turns the sum down by a fixed headroom and then limits it:
// where a frame would pass the ceiling the gain drops at once to just what keeps it under
// (no sample ever passes the ceiling, so nothing clips), and it comes back smoothly over the
// release time. A single effect stays below the ceiling and is only scaled by the headroom.
//
// Interleaved float samples, processed in place; one instance per output stream.

namespace qb {

class OutputLimiter {
public:
    static constexpr float kHeadroom = 0.7079f;  // -3 dB
    static constexpr float kCeiling = 0.8913f;   // -1 dBFS
    static constexpr float kReleaseSeconds = 0.12f;

    explicit OutputLimiter(int sampleRate);

    void Process(float* samples, int frames, int channels);
    float Gain() const { return gain_; }

private:
    float release_;  // the share of the way back to full gain taken per frame
    float gain_ = 1;
};

}  // namespace qb
