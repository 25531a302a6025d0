// The C library's allocator keeps freed blocks for reuse, and once a large block has been freed
// it serves blocks of that size from its heap too, where freed memory mostly stays with the
// process. A location's load allocates and frees many large blocks (the decoded pictures, their
// textures' pixels, the decoders' buffers), so the memory of a location the game has left would
// stay taken. With this, blocks of 256 KiB and more always come from the system and go back to
// it when freed.
#pragma once

namespace platform {

// Call once, early in main, before the threads that load start.
void ReturnLargeBlocksToTheSystem();

}  // namespace platform
