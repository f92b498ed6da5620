#pragma once

#include <cstdint>

namespace engine {

// What the program's memory looks like now, in bytes (0 where the system cannot tell).
struct MemoryUsage {
  uint64_t systemMemory = 0;    // the machine's physical memory
  uint64_t graphicsMemory = 0;  // the graphics device's own memory
  uint64_t allocated = 0;       // handed out by the allocator and not yet freed
  uint64_t reserved = 0;        // taken from the system by the allocator
  uint64_t unusedReserved = 0;  // reserved but free for the next allocations

  static MemoryUsage Read();
};

}  // namespace engine
