#pragma once
// Outcomes of storage operations.
//
// Storage never throws: every operation that can fail returns one of these. An empty `error`
// means success; a failure always carries a one-line message that names the file or the key
// and the reason, ready to be logged as it is.

#include <filesystem>
#include <string>

namespace qb {

struct Status {
    std::string error;

    bool Ok() const { return error.empty(); }
    static Status Success() { return {}; }
    // An empty message would read as success, so it is replaced by a generic one.
    static Status Failure(std::string message);
};

// Bytes read whole (a file is not necessarily text; std::string is only the container).
struct ReadResult {
    std::string data;
    std::string error;

    bool Ok() const { return error.empty(); }
    static ReadResult Failure(std::string message);
};

struct PathResult {
    std::filesystem::path path;
    std::string error;

    bool Ok() const { return error.empty(); }
    static PathResult Failure(std::string message);
};

}  // namespace qb
