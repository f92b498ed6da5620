#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/sdl/CanvasViewport.h"

namespace engine {

class SdlCrtFilter;
class SdlGlyphAtlas;
class SdlSpriteCache;
class SpriteRegistry;
class TtfFontProvider;

// Plays draw lists on an SDL renderer, a window's or an off-screen software one: the canvas is
// scaled to fit the output and letterboxed; sprites are drawn with nearest sampling through their
// full affine transform; text is drawn glyph by glyph from an atlas rasterised at the output's
// pixel size.
class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer& renderer, SpriteRegistry& sprites, TtfFontProvider& fonts);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // BeginFrame, the list, EndFrame. The caller presents.
  void Render(const DrawList& list) override;

  // A frame in parts, for callers that draw more than one list.
  void BeginFrame();
  void Draw(const DrawList& list);
  void EndFrame();

  void SetCanvasSize(Vec2 size) { canvasSize_ = size; }
  // Seconds for the animated materials (the foil's sheen); the world's unscaled time.
  void SetTime(double seconds) { time_ = seconds; }
  void SetCrtEnabled(bool on) { crt_ = on; }
  bool IsCrtEnabled() const { return crt_; }
  // The letterbox of the last frame begun (for pointer positions).
  const CanvasViewport& GetViewport() const { return output_; }
  // Every texture this renderer has created; steady frames add none.
  int64_t GetTextureCreations() const { return textureCount_; }
  SdlGlyphAtlas& GetGlyphAtlas() { return *atlas_; }
  SDL_Renderer& GetSdlRenderer() const { return renderer_; }

  struct FrameStats {
    int geometryCalls = 0;
    int quads = 0;
    int glyphs = 0;
  };
  const FrameStats& GetFrameStats() const { return stats_; }

 private:
  void DrawQuad(const DrawCommand& command);
  void DrawText(const DrawCommand& command);
  void PushClip(const Rect& canvasRect);
  void PopClip();
  void ApplyClip();
  // A grid of quads over the stops of each axis (local x with texture u, local y with texture v),
  // drawn through `transform`.
  void AddGrid(const Affine2& transform, std::span<const float> xs, std::span<const float> us,
               std::span<const float> ys, std::span<const float> vs, SDL_Color color, bool sheen,
               const Rect& area, Vec2 picture, Vec2 texture);
  float TexCoord(float coord, float picture, float texture) const;
  // One quad; `texture` is the texture's size when it is filled as triangles.
  void AddCell(SDL_Vertex (&corners)[4], Vec2 texture);
  void Flush(SDL_Texture* texture, SDL_BlendMode blend);
  Vec2 ToPixels(const Affine2& transform, Vec2 local) const { return view_.ToPixels(transform.Apply(local)); }

  SDL_Renderer& renderer_;
  SpriteRegistry& sprites_;
  TtfFontProvider& fonts_;
  int64_t textureCount_ = 0;
  std::unique_ptr<SdlSpriteCache> spriteCache_;
  std::unique_ptr<SdlGlyphAtlas> atlas_;
  std::unique_ptr<SdlCrtFilter> crtFilter_;

  Vec2 canvasSize_{576, 324};
  CanvasViewport output_;  // the canvas on the output
  CanvasViewport view_;    // the canvas on the current target (the output or the filter's frame)
  bool crt_ = false;
  bool software_ = false;
  bool filtering_ = false;
  double time_ = 0;
  std::vector<SDL_Rect> clips_;
  bool clipEmpty_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  FrameStats stats_;
};

}  // namespace engine
