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
// ReadWholeFile(path) returns every byte of a regular file, or an error naming the file
// ("cannot open /x/level7.save: No such file or directory").

#include <filesystem>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace qb {

ReadResult ReadWholeFile(const std::filesystem::path& path);

Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// True for the names ReplaceFileAtomically gives its temporary files, so listings can skip
// a write in progress (or one a crash left behind).
bool IsTemporaryFileName(std::string_view fileName);

}  // namespace qb
