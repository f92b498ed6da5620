#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SpriteRegistry;

// Sprite textures by registry id, loaded from their PNG on first use and kept. The grey copy for
// the Grey material is made once, the first time it is asked for.
class SdlSpriteCache {
 public:
  SdlSpriteCache(SDL_Renderer& renderer, SpriteRegistry& sprites, int64_t& textureCount);
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Texture* grey = nullptr;
    SDL_Surface* pixels = nullptr;            // kept for the grey copy
    int width = 0, height = 0;                // of the picture
    int textureWidth = 0, textureHeight = 0;  // of its textures, which may be larger (padded)
    bool loaded = false;
  };
  // Null texture when the sprite is missing or unreadable (logged once per name).
  const Entry& Get(int id);
  SDL_Texture* GetGrey(int id);
  size_t GetLoadedCount() const;
  // Pictures sit in larger, transparent power-of-two textures (for SDL's software renderer).
  bool IsPadded() const { return pad_; }

 private:
  SDL_Texture* MakeTexture(SDL_Surface& pixels, int& width, int& height);
  SDL_Renderer& renderer_;
  SpriteRegistry& sprites_;
  int64_t& textureCount_;
  std::vector<Entry> entries_;
  bool pad_ = false;
};

}  // namespace engine
