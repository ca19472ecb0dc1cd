/*
 * Turns a relative resource name into the path of an existing file by trying a list of directories
 * in order. The name is checked as text first, so a refused name never reaches the file system.
 */
#include "platform/sdl/resource_resolver.h"

#include <filesystem>
#include <system_error>

namespace qb {

bool IsSafeResourcePath(const std::string& relativePath) {
    if (relativePath.empty() || relativePath.front() == '/')
        return false;
    if (relativePath.find('\\') != std::string::npos || relativePath.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "art/" the last round starts at 4, the size, finds
    // an empty component and refuses the name.
    while (start <= relativePath.size()) {
        size_t end = relativePath.find('/', start);
        if (end == std::string::npos)
            end = relativePath.size();
        const std::string_view part(relativePath.data() + start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// The returned function owns the directory list, so it can outlive the caller's vector.
ResourceResolver DirectoryResolver(std::vector<std::string> directories) {
    return [directories =
                std::move(directories)](const std::string& relativePath) -> std::optional<std::string> {
        if (!IsSafeResourcePath(relativePath))
            return std::nullopt;
        for (const std::string& directory : directories) {
            const std::filesystem::path candidate = std::filesystem::path(directory) / relativePath;
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error))
                return candidate.string();
        }
        return std::nullopt;
    };
}

}  // namespace qb
