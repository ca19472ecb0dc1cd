/*
 * Maps names to paths under one root and does file work on them. PathOf is the gate: the calls
 * that take a name go through it first and touch the disk only if it succeeds. Reading and
 * replacing are then passed to file_io, while listing walks the tree below the root directly. The
 * object holds just the root path, so its methods can be const although they change files.
 */
#include "platform/storage/data_files.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/storage/file_io.h"
#include "platform/storage/relative_name.h"

namespace qb {
namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size check comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool IsTransient(std::string_view fileName) {
    constexpr std::array<std::string_view, 3> kSqliteCompanions = {"-wal", "-shm", "-journal"};
    if (IsTemporaryFileName(fileName)) {
        return true;
    }
    // "scores.db-wal" matches here; "scores.db" does not.
    return std::any_of(kSqliteCompanions.begin(), kSqliteCompanions.end(),
                       [&](std::string_view suffix) { return EndsWith(fileName, suffix); });
}

}  // namespace

DataFiles::DataFiles(std::filesystem::path root) : root_(std::move(root)) {}

PathResult DataFiles::PathOf(std::string_view name) const {
    return JoinInside(root_, name);
}

bool DataFiles::Exists(std::string_view name) const {
    const PathResult path = PathOf(name);
    std::error_code error;
    // A refused name and a failed lookup both read as false, the same as a missing file.
    return path.Ok() && std::filesystem::exists(path.path, error);
}

Status DataFiles::CreateDirectories(std::string_view name) const {
    const PathResult path = PathOf(name);
    if (!path.Ok()) {
        return Status::Failure(path.error);
    }
    std::error_code error;
    std::filesystem::create_directories(path.path, error);
    if (error) {
        return Status::Failure("cannot create folder " + path.path.string() + ": " + error.message());
    }
    return Status::Success();
}

ReadResult DataFiles::Read(std::string_view name, std::size_t maxBytes) const {
    const PathResult path = PathOf(name);
    if (!path.Ok()) {
        return ReadResult::Failure(path.error);
    }
    return ReadWholeFile(path.path, maxBytes);
}

int DataFiles::RemoveLeftoverTemporaryFiles() const {
    // The qb:: is needed: inside the class the plain name finds this member, not the free
    // function.
    return qb::RemoveLeftoverTemporaryFiles(root_);
}

Status DataFiles::Replace(std::string_view name, std::string_view bytes) const {
    const PathResult path = PathOf(name);
    if (!path.Ok()) {
        return Status::Failure(path.error);
    }
    std::error_code error;
    // The temporary file is created beside the target, so its folder must exist first. For
    // "a/b/c.save" this makes a/b below the root.
    std::filesystem::create_directories(path.path.parent_path(), error);
    if (error) {
        return Status::Failure("cannot write " + path.path.string() +
                               ": cannot create its folder: " + error.message());
    }
    return ReplaceFileAtomically(path.path, bytes);
}

std::vector<std::string> DataFiles::List() const {
    std::vector<std::string> names;
    std::error_code error;
    auto it = std::filesystem::recursive_directory_iterator(root_, error);
    // An error while opening or advancing ends the walk, and the names gathered so far are still
    // returned. Folders are entered but not listed.
    for (const auto end = std::filesystem::recursive_directory_iterator(); !error && it != end;
         it.increment(error)) {
        std::error_code entryError;  // a dangling link must not end the listing
        if (!it->is_regular_file(entryError) || IsTransient(it->path().filename().string())) {
            continue;
        }
        // With root /d, the file /d/a/b.save becomes "a/b.save", a form that PathOf takes back.
        names.push_back(it->path().lexically_relative(root_).generic_string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace qb
