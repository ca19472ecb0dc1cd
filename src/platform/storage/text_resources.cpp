/*
 * Turns a resource name into a file by probing the search path in order, then reads that file
 * whole. Load() checks the bare name, appends the extension and hands over to LoadFile(), which
 * leaves the name check and the lookup to Find(). A failure at any step comes back as an error
 * string.
 */
#include "platform/storage/text_resources.h"

#include <string>
#include <utility>

#include "platform/storage/file_io.h"
#include "platform/storage/relative_name.h"

namespace qb {

TextResources::TextResources(std::vector<std::filesystem::path> overlays, std::filesystem::path shipped)
    : searchPath_(std::move(overlays)) {
    // Last place makes the shipped directory the fallback: overlays {A, B} and shipped S are
    // searched as A, B, S.
    searchPath_.push_back(std::move(shipped));
}

ReadResult TextResources::Load(std::string_view name) const {
    // Check the bare name: "" or "levels/" would pass once ".json" is appended.
    const std::string invalid = CheckRelativeName(name);
    if (!invalid.empty()) {
        return ReadResult::Failure("cannot load resource: " + invalid);
    }
    return LoadFile(std::string(name) + ".json");
}

ReadResult TextResources::LoadFile(std::string_view relativePath) const {
    const PathResult found = Find(relativePath);
    if (!found.Ok()) {
        return ReadResult::Failure(found.error);
    }
    return ReadWholeFile(found.path);
}

PathResult TextResources::Find(std::string_view relativePath) const {
    const std::string invalid = CheckRelativeName(relativePath);
    if (!invalid.empty()) {
        return PathResult::Failure("cannot load resource: " + invalid);
    }
    std::string looked;
    for (const std::filesystem::path& directory : searchPath_) {
        const PathResult candidate = JoinInside(directory, relativePath);
        // With an error_code a missing or unreadable directory does not throw; it counts as not
        // found and the search moves on.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate.path, error)) {
            return candidate;
        }
        looked += (looked.empty() ? "" : ", ") + directory.string();
    }
    return PathResult::Failure("resource " + std::string(relativePath) + " not found (searched " + looked +
                               ")");
}

}  // namespace qb
