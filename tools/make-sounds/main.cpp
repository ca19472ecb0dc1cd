// make-sounds: writes every sound of the game as a 16-bit mono WAV file into a folder.
//
//   make-sounds OUT_DIR
//
// The output is fully determined by this program: same build, same bytes. The music loops
// are written as WAV too; the shipped game carries them as OGG Vorbis (see docs/sound.md).
// Exit status: 0 on success, 1 when a sound cannot be made or written, 2 on bad arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "sound_set.h"
#include "wav_writer.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: make-sounds OUT_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        return Usage();
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "make-sounds: cannot create %s: %s\n", outDir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }

    for (const qb::sound::SoundRecipe& recipe : qb::sound::AllSounds()) {
        qb::sound::Samples samples;
        std::string error;
        if (!qb::sound::BuildSound(recipe, samples, error)) {
            std::fprintf(stderr, "make-sounds: %.*s: %s\n", static_cast<int>(recipe.name.size()),
                         recipe.name.data(), error.c_str());
            return 1;
        }
        const std::filesystem::path path = outDir / (std::string(recipe.name) + ".wav");
        if (!qb::sound::WriteWav(path, samples, error)) {
            std::fprintf(stderr, "make-sounds: %s\n", error.c_str());
            return 1;
        }
        std::printf("%-16s %6.2f s %8zu bytes\n", path.filename().string().c_str(),
                    qb::sound::SampleToSeconds(samples.size()), 44 + samples.size() * 2);
    }
    return 0;
}
