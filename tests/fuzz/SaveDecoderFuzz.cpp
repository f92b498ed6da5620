// libFuzzer entry for the save decoder (built with clang by tests/CMakeLists.txt).
#include <cstddef>
#include <cstdint>

#include "support/SaveDecoderFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return datatest::FuzzSaveDecoder(data, size);
}
