#pragma once
// Every write that reaches the data directory passes BeforeDataWrite() first: each commit and
// checkpoint of the preference store, and the two steps of an atomic file replace (creating
// the temporary file, renaming it over the old one).
//
// Crash tests use it to stop the game at each of those moments in turn: with
// QUIBBLOX_KILL_BEFORE_WRITE=N in the environment the process kills itself (SIGKILL, no
// clean-up, as a power cut or the out-of-memory killer would) just before its Nth write.
// Without the variable it only counts.

#include <cstdint>

namespace qb {

void BeforeDataWrite();
// How many writes have passed so far in this process.
std::int64_t DataWritesSoFar();

}  // namespace qb
