/*
 * Collects finished sprites under unique, checked names. Add runs its tests in turn and stores the
 * sprite only when all pass, so what Sprites and Find hand out has a valid name and a canvas with
 * some area.
 */
#include "artgen/SpriteBook.h"

#include "engine/core/Log.h"

namespace artgen {

bool SpriteBook::IsValidName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  char previous = '/';
  for (char c : name) {
    const bool word =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    // A dot fails here too, so a name cannot hold ".." or an extension.
    if (!word && c != '/') return false;
    if (c == '/' && previous == '/') return false;
    previous = c;
  }
  return true;
}

bool SpriteBook::Add(std::string name, Canvas canvas) {
  if (!IsValidName(name)) {
    engine::Log::Error("Sprite name \"", name, "\" is not a plain path of letters, digits, _ and -");
    return false;
  }
  if (canvas.Width() == 0 || canvas.Height() == 0) {
    engine::Log::Error("Sprite ", name, " is empty");
    return false;
  }
  if (Find(name) != nullptr) {
    engine::Log::Error("Sprite ", name, " is made twice; keeping the first");
    return false;
  }
  sprites_.push_back(Sprite{std::move(name), std::move(canvas)});
  return true;
}

// The pointer leads into the vector, so a later Add may leave it dangling.
const Sprite* SpriteBook::Find(std::string_view name) const {
  for (const Sprite& sprite : sprites_) {
    if (sprite.name == name) return &sprite;
  }
  return nullptr;
}

}  // namespace artgen
