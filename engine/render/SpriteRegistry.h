#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Sprite names ("Portraits/NOVA") to small ids, shared by the UI and the renderers. Sizes come
// from the PNG files under `folder` (resources/Sprites), read once per name.
class SpriteRegistry {
 public:
  explicit SpriteRegistry(std::string folder = {}) : folder_(std::move(folder)) {}
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& GetFolder() const { return folder_; }

  // The id of `name`, registering it on first use; -1 for an empty name.
  int GetId(std::string_view name);
  const std::string& GetName(int id) const { return names_[static_cast<size_t>(id)]; }
  // Pixel size from the file; {0, 0} when the file is missing (logged once per name).
  Vec2 GetSize(int id);
  bool Exists(int id);
  std::string GetPath(int id) const { return folder_ + "/" + GetName(id) + ".png"; }
  size_t GetCount() const { return names_.size(); }

 private:
  struct Info {
    bool probed = false;
    bool exists = false;
    Vec2 size;
  };
  void Probe(int id);
  std::string folder_;
  std::vector<std::string> names_;
  std::vector<Info> info_;
  std::unordered_map<std::string, int> ids_;
};

}  // namespace engine
