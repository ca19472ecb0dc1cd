// check-wavs: confirms that each named file in a folder is a well-formed 16-bit mono PCM WAV
// at 44100 Hz with a non-empty data chunk whose size agrees with the file. It reads the
// bytes itself rather than sharing code with the writer, so a writer bug cannot hide.
//
//   check-wavs DIR NAME...      (NAME without ".wav")
//
// Prints one line per problem; exit status 0 when every file passes, 1 otherwise.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::uint32_t ReadU32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool TagAt(const std::vector<unsigned char>& bytes, std::size_t at, const char* tag) {
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4) ==
           tag;
}

// Returns an empty string when the file is good, else what is wrong with it.
std::string Problem(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "missing";
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                           std::istreambuf_iterator<char>()};
    if (bytes.size() < 44) {
        return "shorter than a WAV header";
    }
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        return "not a RIFF/WAVE file";
    }
    if (ReadU32(bytes, 4) != bytes.size() - 8) {
        return "RIFF size does not match the file size";
    }
    if (!TagAt(bytes, 12, "fmt ") || ReadU32(bytes, 16) != 16) {
        return "no 16-byte fmt chunk after the RIFF header";
    }
    if (ReadU16(bytes, 20) != 1 || ReadU16(bytes, 22) != 1 || ReadU32(bytes, 24) != 44100 ||
        ReadU32(bytes, 28) != 88200 || ReadU16(bytes, 32) != 2 || ReadU16(bytes, 34) != 16) {
        return "format is not PCM, mono, 44100 Hz, 16 bits";
    }
    if (!TagAt(bytes, 36, "data")) {
        return "no data chunk after the fmt chunk";
    }
    const std::uint32_t dataBytes = ReadU32(bytes, 40);
    if (dataBytes == 0 || dataBytes % 2 != 0 || dataBytes != bytes.size() - 44) {
        return "data chunk size is empty, odd or does not match the file";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: check-wavs DIR NAME...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path = dir / (std::string(argv[i]) + ".wav");
        const std::string problem = Problem(path);
        if (!problem.empty()) {
            std::fprintf(stderr, "%s: %s\n", path.string().c_str(), problem.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
