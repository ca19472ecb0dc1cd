#pragma once
// Whole-file reads and crash-safe replacement of files (POSIX).
//
// ReplaceFileAtomically(path, bytes):
//   1. writes `bytes` to a new temporary file in the same directory (".NAME.tmp-PID-N"),
//   2. flushes it to the disk (fsync) and closes it,
//   3. renames it over `path` (atomic on POSIX file systems),
//   4. fsyncs the directory so the rename itself survives a power cut.
// A crash at any moment leaves either the old file or the new one, never a torn mix. On any
// failure the temporary file is removed, the old file is untouched and the status says what
// failed. The parent directory must exist. A `path` that is a directory is refused.
//
// ReadWholeFile(path, maxBytes) returns every byte of a regular file, or an error naming the
// file ("cannot open /x/level7.save: No such file or directory"). A file larger than
// `maxBytes` is refused from its size alone, before a byte of it is read.
//
// A full disk is named as such in errors ("the disk is full"), not as a generic I/O error.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace qb {

ReadResult ReadWholeFile(const std::filesystem::path& path,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// True for the names ReplaceFileAtomically gives its temporary files, so listings can skip
// a write in progress (or one a crash left behind).
bool IsTemporaryFileName(std::string_view fileName);

// Removes the temporary files a killed write left anywhere below `root` (those of a process
// still running, another copy of the game, are left alone). Returns how many went.
int RemoveLeftoverTemporaryFiles(const std::filesystem::path& root);

// The text for an errno value, with a full disk or an exhausted quota said plainly.
std::string ErrnoText(int error);

}  // namespace qb
