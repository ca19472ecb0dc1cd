#pragma once
// The persistent data directory of this run, as the engine's service locator holds it:
//
//   engine.Provide<DataDirectory>(&dir);                    // the app, at start-up
//   if (auto* dir = engine.Get<DataDirectory>()) DataFiles files(dir->path);   // the game
//
// The game writes its level results and builder files through DataFiles (data_files.h) on it.

#include <filesystem>

namespace qb {

struct DataDirectory {
    std::filesystem::path path;
};

}  // namespace qb
