#pragma once
// Where the game keeps its persistent data (preferences, level results, builder files).
//
// The first of these that is set wins:
//   1. the command line's --data-dir value,
//   2. $QUIBBLOX_DATA_DIR,
//   3. $XDG_DATA_HOME/quibblox,
//   4. $HOME/.local/share/quibblox (the home directory from the password database when $HOME
//      is unset).
// An empty value counts as unset for the environment variables; an empty --data-dir is an
// error. Relative --data-dir and $QUIBBLOX_DATA_DIR values are made absolute against the
// current directory at the time of the call; a relative $XDG_DATA_HOME is ignored, as the
// XDG base-directory rules ask. The directory is not created here: CreateDataDir does that,
// with its parents, on first use.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/storage_result.h"

namespace qb {

// Returns the value of an environment variable, or nothing when it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(std::string_view name)>;

// Reads the process environment (getenv).
std::optional<std::string> ReadProcessEnvironment(std::string_view name);

PathResult ResolveDataDir(const std::optional<std::string>& commandLineValue,
                          const EnvironmentReader& environment = ReadProcessEnvironment);

// Creates the directory and its missing parents; fine if it exists. Fails when the path
// exists as something other than a directory or cannot be created.
Status CreateDataDir(const std::filesystem::path& directory);

}  // namespace qb
