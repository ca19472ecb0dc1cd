#pragma once
// Files in the persistent data directory: level results, builder snapshots and records.
//
// Every name is relative to the directory and checked first (see relative_name.h): absolute
// names and ".." components are refused with an error, so no name from outside can reach a
// file elsewhere. Writes go through ReplaceFileAtomically (file_io.h): a crash leaves the old
// or the new content, never a torn file.
//
//     DataFiles files(dataDir);
//     if (Status written = files.Replace("level7.save", bytes); !written.Ok()) Log::Error(written.error);
//
// Nothing here caches: each call goes to the file system. Main thread use; no locking.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/storage_result.h"

namespace qb {

class DataFiles {
public:
    // Level results and board snapshots are a few hundred bytes; a file far larger than that
    // is not one of ours and is refused without being read.
    static constexpr std::size_t kMaxRecordBytes = 64 * 1024;

    explicit DataFiles(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // The full path of `name`, or why the name is refused.
    PathResult PathOf(std::string_view name) const;

    // True when `name` is valid and something (file or folder) exists under it.
    bool Exists(std::string_view name) const;

    // Creates the folder `name` with its missing parents (the root included).
    Status CreateDirectories(std::string_view name) const;

    // Every byte of the file `name`; a file above `maxBytes` is refused unread.
    ReadResult Read(std::string_view name, std::size_t maxBytes = kMaxRecordBytes) const;

    // Replaces (or creates) the file `name` with `bytes`, atomically; missing parent folders
    // inside the directory are created first.
    Status Replace(std::string_view name, std::string_view bytes) const;

    // Every regular file below the root, as '/'-separated names relative to it, sorted by
    // byte value. Files that only exist while something is being written are left out: our
    // own temporary files and SQLite's "-wal", "-shm" and "-journal" companions. Empty when
    // the root does not exist.
    std::vector<std::string> List() const;

    // Removes what killed writes left behind (see RemoveLeftoverTemporaryFiles in file_io.h);
    // the game does this once at start. Returns how many files went.
    int RemoveLeftoverTemporaryFiles() const;

private:
    std::filesystem::path root_;
};

}  // namespace qb
