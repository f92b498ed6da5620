#include "engine/render/sdl/SdlRenderer.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/render/sdl/SdlCrtFilter.h"
#include "engine/render/sdl/SdlGlyphAtlas.h"
#include "engine/render/sdl/SdlSpriteCache.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color Desaturate(Color c) {
  const float l = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
  return {l, l, l, c.a};
}

constexpr Color kMissingSprite{1, 0, 1, 1};
constexpr int kMaxStops = 32;

// The stops of one axis cut into at least `segments` pieces, for smooth per-vertex shading.
int Refine(std::span<const float> positions, std::span<const float> coords, int segments, float* outPositions,
           float* outCoords) {
  const float total = positions.back() - positions.front();
  int n = 0;
  for (size_t i = 0; i + 1 < positions.size(); ++i) {
    const float length = positions[i + 1] - positions[i];
    const int pieces =
        total > 0 ? std::clamp(static_cast<int>(std::ceil(segments * length / total)), 1, segments) : 1;
    for (int p = 0; p < pieces && n < kMaxStops - 1; ++p) {
      const float t = static_cast<float>(p) / static_cast<float>(pieces);
      outPositions[n] = Lerp(positions[i], positions[i + 1], t);
      outCoords[n] = Lerp(coords[i], coords[i + 1], t);
      ++n;
    }
  }
  outPositions[n] = positions.back();
  outCoords[n] = coords.back();
  return n + 1;
}

// A rainbow band sweeping diagonally across the quad: where the foil catches the light.
SDL_Color SheenColor(float s, float t, double time, float alpha) {
  const float period = 2.6f;
  const float phase = static_cast<float>(std::fmod(time, period)) / period * 2.0f - 0.5f;
  const float along = s * 0.65f + t * 0.35f - phase;
  const float band = std::max(0.0f, 1.0f - std::fabs(along) / 0.22f);
  const float glow = 0.10f + 0.55f * band;
  const float hue = (s * 0.8f + t * 0.6f + static_cast<float>(time) * 0.15f) * 6.2831853f;
  const float r = 0.5f + 0.5f * std::cos(hue), g = 0.5f + 0.5f * std::cos(hue - 2.094f),
              b = 0.5f + 0.5f * std::cos(hue + 2.094f);
  const float k = glow * alpha;
  return {ToByte((0.4f + 0.6f * r) * k), ToByte((0.4f + 0.6f * g) * k), ToByte((0.4f + 0.6f * b) * k), 255};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer& renderer, SpriteRegistry& sprites, TtfFontProvider& fonts)
    : renderer_(renderer),
      sprites_(sprites),
      fonts_(fonts),
      spriteCache_(std::make_unique<SdlSpriteCache>(renderer, sprites, textureCount_)),
      atlas_(std::make_unique<SdlGlyphAtlas>(renderer, fonts, textureCount_)),
      crtFilter_(std::make_unique<SdlCrtFilter>(renderer, textureCount_)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  vertices_.reserve(4096);
  indices_.reserve(8192);
  clips_.reserve(16);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Render(const DrawList& list) {
  BeginFrame();
  Draw(list);
  EndFrame();
}

void SdlRenderer::BeginFrame() {
  SDL_SetRenderTarget(&renderer_, nullptr);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  output_ = CanvasViewport::Fit(canvasSize_, width, height);
  stats_ = {};
  filtering_ = false;
  view_ = output_;
  if (crt_) {
    if (SDL_Texture* frame = crtFilter_->Begin(output_)) {
      SDL_SetRenderTarget(&renderer_, frame);
      view_ = output_.AtOrigin();
      filtering_ = true;
    }
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
  SDL_RenderClear(&renderer_);
  // Nothing is drawn into the letterbox bars, whatever moves off the canvas.
  clips_.clear();
  clips_.push_back(
      {static_cast<int>(view_.offset.x), static_cast<int>(view_.offset.y), view_.width, view_.height});
  ApplyClip();
}

void SdlRenderer::EndFrame() {
  if (filtering_) {
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    crtFilter_->Composite(output_);
    filtering_ = false;
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
  clips_.clear();
}

void SdlRenderer::Draw(const DrawList& list) {
  for (const DrawCommand& command : list.Commands()) {
    switch (command.kind) {
      case DrawCommand::Kind::Quad:
        if (!clipEmpty_) DrawQuad(command);
        break;
      case DrawCommand::Kind::Text:
        if (!clipEmpty_) DrawText(command);
        break;
      case DrawCommand::Kind::PushClip:
        PushClip(command.rect);
        break;
      case DrawCommand::Kind::PopClip:
        PopClip();
        break;
    }
  }
}

void SdlRenderer::PushClip(const Rect& canvasRect) {
  // The clip is axis-aligned in canvas space; its edges go to whole pixels.
  const Vec2 topLeft = view_.ToPixels({canvasRect.min.x, canvasRect.max().y});
  const Vec2 bottomRight = view_.ToPixels({canvasRect.max().x, canvasRect.min.y});
  const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
  const int x1 = static_cast<int>(std::lround(bottomRight.x)),
            y1 = static_cast<int>(std::lround(bottomRight.y));
  SDL_Rect wanted{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_Rect clipped{0, 0, 0, 0};
  if (!clips_.empty() && !SDL_IntersectRect(&wanted, &clips_.back(), &clipped)) clipped = {0, 0, 0, 0};
  clips_.push_back(clips_.empty() ? wanted : clipped);
  ApplyClip();
}

void SdlRenderer::PopClip() {
  // The bottom entry is the canvas itself; an unbalanced pop leaves it in place.
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  if (clips_.empty()) {
    clipEmpty_ = false;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    return;
  }
  const SDL_Rect& top = clips_.back();
  clipEmpty_ = top.w <= 0 || top.h <= 0;
  if (!clipEmpty_) SDL_RenderSetClipRect(&renderer_, &top);
}

float SdlRenderer::TexCoord(float coord, float picture, float texture) const {
  if (!software_ || picture <= 0) return coord;
  // The picture sits in the corner of a larger power-of-two texture (see SdlSpriteCache), so a
  // texel edge is an exact float, and the software renderer's rectangle copy, which cuts its
  // source at coord * size rounded down, lands on it.
  float texel = coord * picture;
  if (std::fabs(texel - std::round(texel)) < 1e-3f) texel = std::round(texel);
  return texel / texture;
}

void SdlRenderer::AddCell(SDL_Vertex (&corners)[4], Vec2 texture) {
  if (software_ && texture.x > 0) {
    // SDL's software triangle filler spreads a triangle's span of n texels over n - 1 of them (the
    // last one is never reached): widen the span by one texel, which the padding of the texture
    // leaves room for.
    for (int axis = 0; axis < 2; ++axis) {
      const float size = axis == 0 ? texture.x : texture.y;
      float lo = 1e9f, hi = -1e9f;
      for (const SDL_Vertex& v : corners) {
        const float t = (axis == 0 ? v.tex_coord.x : v.tex_coord.y) * size;
        lo = std::min(lo, t), hi = std::max(hi, t);
      }
      const float span = hi - lo;
      if (span <= 0) continue;
      const float k = std::min(span + 1, size - lo) / span;
      for (SDL_Vertex& v : corners) {
        float& c = axis == 0 ? v.tex_coord.x : v.tex_coord.y;
        c = (lo + (c * size - lo) * k) / size;
      }
    }
  }
  // Corners in the order (x0, y0), (x1, y0), (x0, y1), (x1, y1). The two triangles share the
  // diagonal from the top-left corner on screen to the bottom-right one: SDL's software renderer
  // copies such a pair as an exact rectangle, mirrored or not, where its triangle filler would
  // sample the texture slightly off.
  int topLeft = 0;
  for (int k = 1; k < 4; ++k) {
    const SDL_FPoint& p = corners[k].position;
    const SDL_FPoint& best = corners[topLeft].position;
    if (p.x + p.y < best.x + best.y) topLeft = k;
  }
  const int bottomRight = 3 - topLeft;
  const int others[2] = {topLeft == 0 || topLeft == 3 ? 1 : 0, topLeft == 0 || topLeft == 3 ? 2 : 3};
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
  indices_.insert(indices_.end(), {base + topLeft, base + others[0], base + bottomRight, base + topLeft,
                                   base + bottomRight, base + others[1]});
}

void SdlRenderer::AddGrid(const Affine2& transform, std::span<const float> xs, std::span<const float> us,
                          std::span<const float> ys, std::span<const float> vs, SDL_Color color, bool sheen,
                          const Rect& area, Vec2 picture, Vec2 texture) {
  const size_t nx = xs.size(), ny = ys.size();
  const float alpha = static_cast<float>(color.a) / 255.0f;
  // On the software renderer an upright rectangle of one colour is copied as a rectangle, anything
  // else is filled as triangles; each reads texture coordinates its own way (see TexCoord).
  const bool copied = transform.b == 0 && transform.c == 0 && !sheen;
  auto corner = [&](size_t i, size_t j) {
    Vec2 p = ToPixels(transform, {xs[i], ys[j]});
    // SDL's software renderer copies two triangles that happen to make an upright rectangle of one
    // colour as a rectangle, and so loses a turn of the texture; a corner moved by a thousandth of
    // a pixel keeps them triangles (no pixel centre is that close to an edge).
    if (software_ && !copied && (i + j) % 2 == 1) p.x += 0.001f;
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.tex_coord = {TexCoord(us[i], picture.x, texture.x), TexCoord(vs[j], picture.y, texture.y)};
    if (sheen) {
      const float s = area.size.x != 0 ? (xs[i] - area.min.x) / area.size.x : 0;
      const float t = area.size.y != 0 ? (ys[j] - area.min.y) / area.size.y : 0;
      v.color = SheenColor(s, t, time_, alpha);
    } else {
      v.color = color;
    }
    return v;
  };
  for (size_t j = 0; j + 1 < ny; ++j) {
    for (size_t i = 0; i + 1 < nx; ++i) {
      SDL_Vertex cell[4] = {corner(i, j), corner(i + 1, j), corner(i, j + 1), corner(i + 1, j + 1)};
      AddCell(cell, copied ? Vec2{} : texture);
    }
  }
}

void SdlRenderer::Flush(SDL_Texture* texture, SDL_BlendMode blend) {
  if (vertices_.empty()) return;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(&renderer_, blend);
  }
  SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  if (texture && blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++stats_.geometryCalls;
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::DrawQuad(const DrawCommand& command) {
  Color color = command.material == Material::Grey ? Desaturate(command.color) : command.color;
  if (color.a <= 0) return;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  Vec2 textureSize;
  if (command.sprite >= 0) {
    const SdlSpriteCache::Entry& entry = spriteCache_->Get(command.sprite);
    if (entry.texture) {
      texture = command.material == Material::Grey ? spriteCache_->GetGrey(command.sprite) : entry.texture;
      width = entry.width;
      height = entry.height;
      textureSize = {static_cast<float>(entry.textureWidth), static_cast<float>(entry.textureHeight)};
    } else {
      // A missing sprite shows as a magenta box where it should be.
      color = kMissingSprite.WithAlpha(color.a);
    }
  }
  ++stats_.quads;
  const Rect& r = command.rect;
  std::array<float, 4> xs{}, us{}, ys{}, vs{};
  size_t nx = 2, ny = 2;
  if (texture && command.sliced && width > 0 && height > 0) {
    // Nine-slice: the borders keep their size, the middle stretches; borders that do not fit
    // shrink together.
    const float ppu = command.pixelsPerUnit > 0 ? command.pixelsPerUnit : 1;
    float left = command.border[0] / ppu, bottom = command.border[1] / ppu;
    float right = command.border[2] / ppu, top = command.border[3] / ppu;
    if (left + right > std::fabs(r.size.x) && left + right > 0) {
      const float k = std::fabs(r.size.x) / (left + right);
      left *= k, right *= k;
    }
    if (bottom + top > std::fabs(r.size.y) && bottom + top > 0) {
      const float k = std::fabs(r.size.y) / (bottom + top);
      bottom *= k, top *= k;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    xs = {r.min.x, r.min.x + left, r.max().x - right, r.max().x};
    us = {0, command.border[0] / w, 1 - command.border[2] / w, 1};
    ys = {r.min.y, r.min.y + bottom, r.max().y - top, r.max().y};
    vs = {1, 1 - command.border[1] / h, command.border[3] / h, 0};
    nx = ny = 4;
  } else {
    xs = {r.min.x, r.max().x};
    us = {command.uv.min.x, command.uv.max().x};
    ys = {r.min.y, r.max().y};
    // Texture rows run downwards; uv runs upwards.
    vs = {1 - command.uv.min.y, 1 - command.uv.max().y};
  }
  const Vec2 picture{static_cast<float>(width), static_cast<float>(height)};
  const std::span<const float> sx(xs.data(), nx), su(us.data(), nx), sy(ys.data(), ny), sv(vs.data(), ny);
  AddGrid(command.transform, sx, su, sy, sv, ToSdl(color), false, r, picture, textureSize);
  Flush(texture, SDL_BLENDMODE_BLEND);
  if (command.material == Material::Foil) {
    float fx[kMaxStops], fu[kMaxStops], fy[kMaxStops], fv[kMaxStops];
    const int mx = Refine(sx, su, 8, fx, fu);
    const int my = Refine(sy, sv, 8, fy, fv);
    AddGrid(command.transform, {fx, static_cast<size_t>(mx)}, {fu, static_cast<size_t>(mx)},
            {fy, static_cast<size_t>(my)}, {fv, static_cast<size_t>(my)}, ToSdl(color), true, r, picture,
            textureSize);
    Flush(texture, SDL_BLENDMODE_ADD);
  }
}

void SdlRenderer::DrawText(const DrawCommand& command) {
  if (clipEmpty_ || !command.text) return;
  // The layout's glyphs, already placed by the UI with the same font metrics, in the label's
  // colours (TextLayout's colour contract).
  const std::vector<TextLayout::Glyph>& glyphs = command.text->GetGlyphs();
  if (glyphs.empty()) return;
  const Affine2& transform = command.transform;
  const float pixelsPerUnit = view_.scale * std::sqrt(std::fabs(transform.Determinant()));
  if (!(pixelsPerUnit > 0)) return;
  // Upright text goes to whole pixels so every glyph is copied 1:1 from the atlas.
  const bool upright = std::fabs(transform.b) < 1e-6f && std::fabs(transform.c) < 1e-6f && transform.a > 0 &&
                       transform.d > 0 && std::fabs(transform.a - transform.d) < 1e-4f;
  const float atlasSize = static_cast<float>(SdlGlyphAtlas::kPageSize);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint32_t generation = atlas_->GetGeneration();
    int page = -1;
    bool restarted = false;
    for (const TextLayout::Glyph& g : glyphs) {
      if (g.codepoint == ' ' || g.codepoint == '\n') continue;
      const int pixelSize = static_cast<int>(std::lround(g.size * pixelsPerUnit));
      if (pixelSize < 1 || pixelSize > SdlGlyphAtlas::kPageSize / 2) continue;
      int font = fonts_.ResolveGlyph(g.font, g.codepoint);
      if (font < 0) font = g.font;  // the font's own missing-glyph box
      const SdlGlyphAtlas::Glyph glyph = atlas_->Get(font, g.codepoint, pixelSize);
      if (atlas_->GetGeneration() != generation) {
        // The atlas was emptied to make room: what is queued points at old pages.
        vertices_.clear();
        indices_.clear();
        restarted = true;
        break;
      }
      if (glyph.page < 0) continue;
      if (glyph.page != page) {
        if (page >= 0) Flush(atlas_->GetPage(page), SDL_BLENDMODE_BLEND);
        page = glyph.page;
      }
      Color c = TextLayout::GetGlyphColor(g, command.color);
      if (command.material == Material::Grey) c = Desaturate(c);
      const SDL_Color color = ToSdl(c);
      const float unitsPerPixel = g.size / static_cast<float>(pixelSize);
      const Vec2 corner{g.position.x + static_cast<float>(glyph.left) * unitsPerPixel,
                        g.position.y + static_cast<float>(glyph.top) * unitsPerPixel};
      Vec2 p[4];
      if (upright) {
        const Vec2 at = ToPixels(transform, corner);
        const float x = std::round(at.x), y = std::round(at.y);
        const auto w = static_cast<float>(glyph.width), h = static_cast<float>(glyph.height);
        p[0] = {x, y}, p[1] = {x + w, y}, p[2] = {x, y + h}, p[3] = {x + w, y + h};
      } else {
        const float w = static_cast<float>(glyph.width) * unitsPerPixel;
        const float h = static_cast<float>(glyph.height) * unitsPerPixel;
        p[0] = ToPixels(transform, corner);
        p[1] = ToPixels(transform, corner + Vec2{w, 0});
        p[2] = ToPixels(transform, corner + Vec2{0, -h});
        p[3] = ToPixels(transform, corner + Vec2{w, -h});
        if (software_) p[1].x += 0.001f;  // kept triangles, as in AddGrid
      }
      auto coord = [&](int texel) { return static_cast<float>(texel) / atlasSize; };
      const float u0 = coord(glyph.x), v0 = coord(glyph.y);
      const float u1 = coord(glyph.x + glyph.width), v1 = coord(glyph.y + glyph.height);
      SDL_Vertex cell[4] = {{{p[0].x, p[0].y}, color, {u0, v0}},
                            {{p[1].x, p[1].y}, color, {u1, v0}},
                            {{p[2].x, p[2].y}, color, {u0, v1}},
                            {{p[3].x, p[3].y}, color, {u1, v1}}};
      // Upright glyphs are copied as rectangles, turned ones filled as triangles.
      AddCell(cell, upright ? Vec2{} : Vec2{atlasSize, atlasSize});
      ++stats_.glyphs;
    }
    if (!restarted) {
      if (page >= 0) Flush(atlas_->GetPage(page), SDL_BLENDMODE_BLEND);
      return;
    }
  }
}

}  // namespace engine
