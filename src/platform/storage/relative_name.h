#pragma once
// Names of files inside a directory we own (the data directory, a resources directory).
//
// Names come from outside (scene data, scenarios, command lines), so before a name is joined
// to a directory it must be shown to stay inside it. A valid name:
//   - is not empty and holds no NUL byte and no backslash,
//   - is relative (does not start with '/'),
//   - is made of '/'-separated components, none of them empty, "." or "..".
// So "levels/level12.json" and "level7.save" pass; "/etc/passwd", "../prefs", "a/../b",
// "a//b" and "a/" are refused. Symbolic links inside the directory are the owner's business
// and are followed.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace qb {

// Empty when `name` is valid, otherwise why it is not (one line, quoting the name).
std::string CheckRelativeName(std::string_view name);

// root / name for a valid name, or the reason the name was refused.
PathResult JoinInside(const std::filesystem::path& root, std::string_view name);

}  // namespace qb
