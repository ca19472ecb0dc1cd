// wav_writer.h - writes a mono buffer as a 16-bit PCM WAV file.
//
// Contract:
//   - The file is RIFF/WAVE with one "fmt " chunk (PCM, 1 channel, kSampleRate, 16 bits) and
//     one "data" chunk; all fields little-endian, whatever the host.
//   - Samples are clamped to [-1, 1] and rounded to the nearest 16-bit step (no dither: the
//     output must be byte-for-byte the same on every run).
//   - Returns false, and writes a one-line reason to `error`, when the file cannot be written.
#pragma once

#include <filesystem>
#include <string>

#include "samples.h"

namespace qb::sound {

bool WriteWav(const std::filesystem::path& path, const Samples& samples, std::string& error);

}  // namespace qb::sound
