/*
 * Builds a complete WAV image in memory, then writes it to disk in one call. WriteWav lays down
 * the header fields through PutU16 and PutU32, and passes each sample through ToPcm16 on its way
 * into the data.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace qb::sound {

namespace {

void PutU16(std::string& out, std::uint16_t value) {
    // Shifting out the low byte first fixes the order on any host: 44100, or 0xAC44, becomes 44
    // AC.
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

std::int16_t ToPcm16(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 keeps both extremes symmetric, so -1 gives -32767, and 0.5 gives 16384. The
    // clamp before it keeps the result within 16 bits.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Samples& samples, std::string& error) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBitsPerSample = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own tag and size field, hence 36 rather than the full 44 header
    // bytes.
    PutU32(bytes, 36 + dataBytes);
    bytes += "WAVE";
    bytes += "fmt ";
    PutU32(bytes, 16);
    PutU16(bytes, 1);  // PCM
    PutU16(bytes, kChannels);
    PutU32(bytes, kSampleRate);
    PutU32(bytes, kSampleRate * kBlockAlign);
    PutU16(bytes, kBlockAlign);
    PutU16(bytes, kBitsPerSample);
    bytes += "data";
    PutU32(bytes, dataBytes);
    for (const float s : samples) {
        PutU16(bytes, static_cast<std::uint16_t>(ToPcm16(s)));
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot open " + path.string() + " for writing";
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered data, so the check has to come after it to catch a late write
    // failure such as a full disk.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace qb::sound
