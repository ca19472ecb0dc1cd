#pragma once
// Text resources (level definitions, language tables) found by name.
//
// The search path is each overlay directory in the order given (the command line's
// --resources values), then the shipped data directory. A lookup takes the file from the
// first directory that holds it as a regular file, so dropping one file into an overlay
// replaces or adds a level or a language without touching the shipped ones.
//
//     TextResources resources({"/home/me/mods"}, shippedDataDir);
//     ReadResult level = resources.Load("levels/level12");   // levels/level12.json
//     if (!level.Ok()) Log::Error(level.error);
//
// Names are checked as in relative_name.h: absolute names and ".." are refused, so a
// resource name can never read outside the search path. Errors are one line; what the game
// says to the player (or logs) about a missing resource is its own business.

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/storage/storage_result.h"

namespace qb {

class TextResources {
public:
    TextResources(std::vector<std::filesystem::path> overlays, std::filesystem::path shipped);

    // The resource `name` with ".json" appended: "levels/level12" reads levels/level12.json.
    ReadResult Load(std::string_view name) const;

    // The file `relativePath` as it is named ("lang/english.json").
    ReadResult LoadFile(std::string_view relativePath) const;

    // Where `relativePath` would be read from, or why it cannot be found.
    PathResult Find(std::string_view relativePath) const;

    // Overlays first, shipped data last.
    const std::vector<std::filesystem::path>& SearchPath() const { return searchPath_; }

private:
    std::vector<std::filesystem::path> searchPath_;
};

}  // namespace qb
