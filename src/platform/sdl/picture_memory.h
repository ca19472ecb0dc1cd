#pragma once
// Pixel buffers (rasterized sprites, rendered text, bands of a large SVG) are large and
// short-lived next to the rest of the heap. glibc's allocator raises its mmap threshold each
// time such a buffer is freed, after which buffers of up to that size come from the heap,
// where a freed one stays resident between smaller live blocks; a session through every
// scene then holds tens of megabytes it no longer uses. Fixing the threshold keeps every
// buffer over it in its own mapping, returned to the system the moment it is freed.

namespace qb {

// Sets the allocator up for pixel buffers; once per process, from the first render device.
void KeepLargeBuffersOutOfTheHeap();

}  // namespace qb
