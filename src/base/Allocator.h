// How the process's allocator is set up before any thread starts.
#pragma once

namespace kelm {

// Keeps the C library's allocator to a couple of heaps shared by all threads. By default it gives each thread
// that allocates a heap of its own, and each such heap keeps the pages it has freed: over a long play, with loader
// and network threads coming and going, the resident size climbs by a hundred megabytes that nothing uses.
// Call it first in main, before any thread starts.
void KeepFewAllocatorHeaps();

}  // namespace kelm
