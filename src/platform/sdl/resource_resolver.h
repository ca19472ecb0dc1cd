#pragma once
// Finding a resource file (a sprite, a sound) among the resource directories.
//
// A resolver takes a path relative to the resources ("art/ui/coin.svg") and returns the full
// path of the file in the first directory that holds it, or nothing. The game's search path is
// each --resources overlay in the order given, then the shipped data/ directory, so an overlay
// file replaces a shipped one of the same name.
//
// DirectoryResolver refuses names that could leave the directories: empty names, absolute
// names, backslashes, and empty, "." or ".." components.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qb {

using ResourceResolver = std::function<std::optional<std::string>(const std::string& relativePath)>;

// Looks in each directory in order and takes the first regular file found.
ResourceResolver DirectoryResolver(std::vector<std::string> directories);

// True when the relative path stays inside the directory it is joined to.
bool IsSafeResourcePath(const std::string& relativePath);

}  // namespace qb
