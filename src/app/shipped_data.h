#pragma once
// Where the game's shipped resources (the tree under data/: art, levels, sounds) are found.
//
// In order, the first that holds a levels/ folder:
//   1. the installed copy, at a fixed place relative to the binary (bin/../share/quibblox for
//      the usual layout), so an installed game never reads a source tree, and a prefix
//      moved as a whole (an unpacked .deb, a copied install) still finds its data;
//   2. the source tree's data/, for builds run where they were built;
//   3. data/ beside the binary, for a copy unpacked into one folder.
// When none of them holds levels/, the installed place is returned, so the messages about
// missing files name where the data should have been.

#include <filesystem>

namespace qb {

// The shipped data folder of the running binary (Linux: /proc/self/exe).
std::filesystem::path ShippedDataDir();

// The same choice for a given binary path, installed-relative path and source data folder.
std::filesystem::path ShippedDataDirFor(const std::filesystem::path& executable,
                                        const std::filesystem::path& installedRelative,
                                        const std::filesystem::path& sourceData);

}  // namespace qb
