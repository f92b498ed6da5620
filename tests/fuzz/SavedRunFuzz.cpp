// libFuzzer entry for edited saves played through the scenes (built with clang by
// tests/fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "support/SavedRunFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made once and never destroyed: at exit the engine's own statics are gone before a static of
  // ours would be, and its world still refers to them.
  alignas(datatest::SavedRunFuzz) static unsigned char storage[sizeof(datatest::SavedRunFuzz)];
  static datatest::SavedRunFuzz& fuzz =
      *::new (storage) datatest::SavedRunFuzz(VEX_SOURCE_RESOURCES, VEX_FUZZ_SEEDS);
  // Its data folder goes at exit all the same: a long run starts a process per job.
  static const int removed = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(fuzz.GetFolder(), ec);
  });
  (void)removed;
  fuzz.Run(data, size);
  return 0;
}
