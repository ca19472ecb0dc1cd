/*
 * Vets a name purely as text, without touching the file system, and joins it to a root only if it
 * passes. Checks stop at the first broken rule, whose message Refuse builds; an empty string means
 * valid.
 */
#include "platform/storage/relative_name.h"

#include <utility>

namespace qb {
namespace {

std::string Refuse(std::string_view name, std::string_view why) {
    std::string quoted;
    for (const char c : name) {
        // Control bytes would break the log line; show them as '?'.
        const auto byte = static_cast<unsigned char>(c);
        // Compared unsigned so that bytes from 0x80 up, as in UTF-8 names, are kept.
        quoted += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    return "invalid name \"" + quoted + "\": " + std::string(why);
}

}  // namespace

std::string CheckRelativeName(std::string_view name) {
    if (name.empty()) {
        return Refuse(name, "it is empty");
    }
    if (name.find('\0') != std::string_view::npos) {
        return Refuse(name, "it holds a NUL byte");
    }
    if (name.find('\\') != std::string_view::npos) {
        return Refuse(name, "use '/' to separate folders, not '\\'");
    }
    // front() needs the empty check above. Joining an absolute path with operator/ would discard
    // the root.
    if (name.front() == '/') {
        return Refuse(name, "absolute paths are not allowed");
    }
    size_t start = 0;
    // "<=" gives a trailing slash its empty last component: "a/" has size 2, start becomes 2, and
    // the name is refused. For "a/b" start becomes 4, past size 3, and the loop ends.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view component = name.substr(start, end - start);
        if (component.empty()) {
            return Refuse(name, "it has an empty path component");
        }
        if (component == "..") {
            return Refuse(name, "\"..\" would leave the directory");
        }
        if (component == ".") {
            return Refuse(name, "\".\" components are not allowed");
        }
        start = end + 1;
    }
    return {};
}

PathResult JoinInside(const std::filesystem::path& root, std::string_view name) {
    std::string why = CheckRelativeName(name);
    if (!why.empty()) {
        return PathResult::Failure(std::move(why));
    }
    return {root / std::filesystem::path(std::string(name)), {}};
}

}  // namespace qb
