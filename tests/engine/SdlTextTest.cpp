#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphWrap.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/render/sdl/SdlGlyphAtlas.h"
#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/SdlOffscreen.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"

namespace {

using engine::GlyphDraw;
using engine::GlyphWrap;

constexpr const char* kRichText =
    "Welcome aboard, <color=#e40058>captain</color>! 你好，欢迎来到维克斯航道。ようこそ、ヴェクスレーンへ "
    "Spend <color=#f8b800>energy</color> wisely.";

class SdlTextTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
  void SetUp() override { ASSERT_TRUE(fonts.LoadGameFonts(VEX_TEST_RESOURCES "/Fonts")); }

  // Lines of ink in the picture: runs of rows with a lit pixel, split by empty rows.
  static int InkBands(const engine::SdlOffscreen& target) {
    SDL_RenderFlush(&target.GetRenderer());
    const SDL_Surface& s = target.GetSurface();
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < s.h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
      bool lit = false;
      for (int x = 0; x < s.w && !lit; ++x) lit = (row[x] & 0x00ffffff) != 0;
      if (lit && !inBand) ++bands;
      inBand = lit;
    }
    return bands;
  }

  engine::SdlLibrary sdl{false};
  engine::TtfFontProvider fonts;
  engine::SpriteRegistry sprites;
};

TEST_F(SdlTextTest, HeadlessLineCountMatchesTheDrawnLinesAtEveryOutputSize) {
  GlyphWrap wrap(fonts);
  for (float width : {150.0f, 230.0f, 400.0f}) {
    GlyphWrap::Style style;
    // This font's lines are spaced wider than its tallest glyphs: empty rows part them.
    style.font = fonts.FindFont("wqy-zenhei");
    style.size = 16;
    style.width = width;
    std::vector<GlyphDraw> glyphs;
    // Measured without any renderer, as a headless test would.
    const int lines = wrap.Layout(kRichText, style, glyphs);
    ASSERT_GT(lines, 1);
    // Every glyph ends on one of `lines` baselines, and stays inside the width.
    std::vector<float> baselines;
    for (const GlyphDraw& g : glyphs) {
      if (std::find(baselines.begin(), baselines.end(), g.pen.y) == baselines.end())
        baselines.push_back(g.pen.y);
      EXPECT_LE(g.pen.x + fonts.GetAdvance(g.font, g.codepoint, g.size), width + 1e-3f) << width;
    }
    EXPECT_EQ(static_cast<int>(baselines.size()), lines) << width;
    for (auto [w, h] : {std::pair{1152, 648}, std::pair{640, 360}, std::pair{1920, 1080}}) {
      engine::SdlOffscreen target(w, h);
      engine::SdlRenderer renderer(target.GetRenderer(), sprites, fonts);
      renderer.BeginFrame();
      renderer.DrawGlyphs(engine::Affine2::Translate({8, 316}), glyphs);
      renderer.EndFrame();
      EXPECT_EQ(InkBands(target), lines) << width << " at " << w << "x" << h;
      EXPECT_EQ(renderer.GetFrameStats().glyphs, static_cast<int>(glyphs.size()));
    }
  }
}

TEST_F(SdlTextTest, UiTextWrapsHeadlessIntoTheLinesTheRendererDraws) {
  engine::World world;
  auto& context = world.GetService<engine::UIContext>();
  context.SetFontProvider(&fonts);
  engine::Node& label = world.CreateNode("Label");
  auto& text = label.AddComponent<engine::Text>();
  text.SetFont("wqy-zenhei");  // lines spaced wider than the glyphs: empty rows part them
  text.SetFontSize(16);
  text.SetText(kRichText);
  for (float width : {150.0f, 230.0f, 400.0f}) {
    label.sizeDelta = {width, 300};
    const int lines = text.GetLineCount();  // headless: no renderer anywhere
    ASSERT_GT(lines, 1);
    engine::DrawList list;
    context.BuildDrawList(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    for (auto [w, h] : {std::pair{1152, 648}, std::pair{700, 700}, std::pair{1920, 1080}}) {
      engine::SdlOffscreen target(w, h);
      engine::SdlRenderer renderer(target.GetRenderer(), sprites, fonts);
      renderer.Render(list);
      EXPECT_EQ(InkBands(target), lines) << width << " at " << w << "x" << h;
    }
  }
}

TEST_F(SdlTextTest, GlyphsComeFromTheAtlasAtTheOutputSizeAndSteadyFramesMakeNoTextures) {
  engine::SdlOffscreen target(1152, 648);
  engine::SdlRenderer renderer(target.GetRenderer(), sprites, fonts);
  GlyphWrap wrap(fonts);
  GlyphWrap::Style style;
  style.size = 8;
  std::vector<GlyphDraw> glyphs;
  wrap.Layout(kRichText, style, glyphs);
  auto frame = [&] {
    renderer.BeginFrame();
    renderer.DrawGlyphs(engine::Affine2::Translate({8, 300}), glyphs);
    renderer.DrawGlyphs(engine::Affine2::Translate({300, 100}) * engine::Affine2::Rotate(20), glyphs);
    renderer.EndFrame();
  };
  frame();
  const int64_t textures = renderer.GetTextureCreations();
  const size_t cached = renderer.GetGlyphAtlas().GetGlyphCount();
  EXPECT_GE(textures, 1);
  frame();
  frame();
  EXPECT_EQ(renderer.GetTextureCreations(), textures);
  EXPECT_EQ(renderer.GetGlyphAtlas().GetGlyphCount(), cached);

  // An 8-unit font on a two-pixels-a-unit output is rasterised at 16 pixels: unifont's own size,
  // so a capital is 10 lit rows tall, not an upscaled 5.
  engine::SdlOffscreen one(1152, 648);
  engine::SdlRenderer single(one.GetRenderer(), sprites, fonts);
  const GlyphDraw h{0, U'H', 8, {0, 0}, engine::Color::White()};
  single.BeginFrame();
  single.DrawGlyphs(engine::Affine2::Translate({100, 100}), {&h, 1});
  single.EndFrame();
  SDL_RenderFlush(&one.GetRenderer());
  const SDL_Surface& s = one.GetSurface();
  int top = -1, bottom = -1;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
    for (int x = 0; x < s.w; ++x) {
      if (row[x] & 0x00ffffff) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  EXPECT_EQ(bottom - top + 1, 10);
  EXPECT_EQ(bottom, 648 - 200 - 1);  // standing on the baseline at y 100
}

}  // namespace
