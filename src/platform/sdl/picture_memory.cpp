#include "platform/sdl/picture_memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qb {
namespace {

// glibc's own starting threshold: a 180 x 180 sprite and up is mapped.
constexpr int kMappedFromBytes = 128 * 1024;

}  // namespace

void KeepLargeBuffersOutOfTheHeap() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
    });
}

}  // namespace qb
