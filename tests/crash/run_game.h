#pragma once
// Runs the quibblox binary on one of this folder's scenarios against a data directory, as a
// player's next start would: for the crash-point and read-only start tests.

#include <filesystem>
#include <string>

namespace qb::test {

enum class Outcome { Finished, Killed, Failed };

struct GameRun {
    int killAt = 0;                // kill it before this write (QUIBBLOX_KILL_BEFORE_WRITE); 0: never
    std::filesystem::path output;  // standard output here and standard error beside it
                                   // (".err"); empty: both discarded
};

// Finished: exit status 0; Killed: stopped by SIGKILL; anything else is Failed.
Outcome RunGame(const std::filesystem::path& data, const std::string& scenario, const GameRun& how = {});

}  // namespace qb::test
