/*
 * Hands out ids in order of first use and reads a sprite's size from its PNG header when first
 * asked for. An id is the index into both names_ and info_, which grow together and do not shrink,
 * so ids stay valid. A probe's result is kept, failure included, so the folder must be set before
 * the first size query.
 */
#include "engine/render/SpriteRegistry.h"

#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

int SpriteRegistry::GetId(std::string_view name) {
  if (name.empty()) return -1;
  auto it = ids_.find(std::string(name));
  if (it != ids_.end()) return it->second;
  const int id = static_cast<int>(names_.size());
  names_.emplace_back(name);
  info_.emplace_back();
  ids_.emplace(names_.back(), id);
  return id;
}

void SpriteRegistry::Probe(int id) {
  Info& info = info_[static_cast<size_t>(id)];
  if (info.probed) return;
  info.probed = true;
  // The PNG signature is 8 bytes, then the IHDR chunk: length, type, width, height (big endian).
  std::ifstream file(GetPath(id), std::ios::binary);
  unsigned char header[24] = {};
  if (file.read(reinterpret_cast<char*>(header), sizeof header) && header[1] == 'P' && header[2] == 'N' &&
      header[12] == 'I' && header[13] == 'H') {
    auto be32 = [&](int at) {
      // Widening before the shift keeps a top byte of 0x80 or more out of signed overflow; 00 00
      // 01 00 gives 256.
      return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
             static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
    };
    info.exists = true;
    // Signature, length and type take 8 + 4 + 4 bytes, so the width is at 16 and the height at 20.
    info.size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return;
  }
  Log::Error("Missing sprite: ", GetName(id));
}

Vec2 SpriteRegistry::GetSize(int id) {
  if (id < 0 || static_cast<size_t>(id) >= names_.size()) return {};
  Probe(id);
  return info_[static_cast<size_t>(id)].size;
}

bool SpriteRegistry::Exists(int id) {
  if (id < 0 || static_cast<size_t>(id) >= names_.size()) return false;
  Probe(id);
  return info_[static_cast<size_t>(id)].exists;
}

}  // namespace engine
