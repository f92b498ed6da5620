#pragma once

#include <cstddef>
#include <cstdint>

namespace datatest {

// Feeds one input through the save decoder: as a whole save file, as the JSON inside one, and
// enciphered so that it reaches the JSON reader through every step. Whatever decodes must encode and
// decode again to the same text; a difference aborts (the fuzzer reports it as a crash).
int FuzzSaveDecoder(const uint8_t* data, std::size_t size);

}  // namespace datatest
