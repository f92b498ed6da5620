#include "engine/platform/MemoryUsage.h"

#include <malloc.h>
#include <unistd.h>

namespace engine {

MemoryUsage MemoryUsage::Read() {
  MemoryUsage usage;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0) usage.systemMemory = static_cast<uint64_t>(pages) * pageSize;
  // SDL's renderers do not say how much memory their device has; it stays 0 (unknown).
  const struct mallinfo2 info = mallinfo2();
  usage.allocated = info.uordblks + info.hblkhd;
  usage.reserved = info.arena + info.hblkhd;
  usage.unusedReserved = info.fordblks;
  return usage;
}

}  // namespace engine
