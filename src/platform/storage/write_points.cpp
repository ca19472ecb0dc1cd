/*
 * Counts data writes for the whole process and raises SIGKILL when the count reaches the
 * configured target.
 */
#include "platform/storage/write_points.h"

#include <signal.h>

#include <cstdlib>

namespace qb {
namespace {

std::int64_t writes = 0;

// Unset gives 0, which never matches, since the count is at least 1 when compared.
std::int64_t KillTarget() {
    static const std::int64_t target = [] {
        const char* text = std::getenv("QUIBBLOX_KILL_BEFORE_WRITE");
        return text != nullptr ? std::strtoll(text, nullptr, 10) : 0;
    }();
    return target;
}

}  // namespace

void BeforeDataWrite() {
    ++writes;
    if (writes == KillTarget())
        ::raise(SIGKILL);
}

std::int64_t DataWritesSoFar() {
    return writes;
}

}  // namespace qb
