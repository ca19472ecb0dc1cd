#pragma once
// The command line of the quibblox binary.
//
//   quibblox                      the game window on the first scene
//   quibblox --scene NAME         straight into a scene
//   quibblox --headless ...       no window: the same engine and renderer offscreen
//   quibblox --script FILE        a scenario, headless; exit 0 when every line ran, 2 otherwise
//   --frames N                    stop after N frames (1/60 s each when headless)
//   --screenshot FILE             with --frames: the last frame as PNG (headless: 1080 x 1920)
//   --data-dir DIR                persistent data directory
//   --resources DIR               an overlay in front of the shipped resources (repeatable)
//   --seed N                      seeds the one random source
//   --settings FILE               service settings (links, keys, ids)
//   --report [--json]             what the data directory's analytics events say, then exit
//   --export-progress FILE        the progress (preferences, result files) into one file
//   --import-progress FILE        that file's progress replaces the current (kept beside it)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb {

struct AppOptions {
    std::optional<std::string> scene;
    bool headless = false;
    std::optional<std::string> script;
    std::optional<int> frames;
    std::optional<std::string> screenshot;
    std::optional<std::string> dataDir;
    std::vector<std::string> resources;
    std::optional<uint32_t> seed;
    std::optional<std::string> settings;
    bool demo = false;  // headless play by a simple bot (the play command without a display)
    bool report = false;
    bool json = false;
    std::optional<std::string> exportProgress;
    std::optional<std::string> importProgress;
};

struct ParsedCommandLine {
    AppOptions options;
    // Set when the program should exit at once: 0 after --help or --version, 2 after an error
    // (the one-line message is already printed).
    std::optional<int> exitCode;
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace qb
