/*
 * Checks that the lines and glyphs the UI lays out without a renderer are the ones the SDL
 * renderer draws. Labels are built as nodes in a World, the UIContext service turns them into a
 * DrawList, and SdlRenderer plays that list into an offscreen surface whose pixels are read back.
 * The fixture loads the fonts before a test body runs, and the same provider serves both layout
 * and drawing, so the two sides measure the same glyphs.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/TtfFontProvider.h"
#include "engine/render/sdl/SdlGlyphAtlas.h"
#include "engine/render/sdl/SdlLibrary.h"
#include "engine/render/sdl/SdlOffscreen.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"

namespace {

// Colour tags, Latin, Chinese and Japanese in one string, so wrapping and drawing are tried on
// markup and on long runs without spaces.
constexpr const char* kRichText =
    "Welcome aboard, <color=#e40058>captain</color>! 你好，欢迎来到维克斯航道。ようこそ、ヴェクスレーンへ "
    "Spend <color=#f8b800>energy</color> wisely.";

class SdlTextTest : public testing::Test {
 protected:
  // Runs before the first fixture exists, so the variable is in place when the SdlLibrary member
  // is built. The last argument 0 keeps a driver that the environment already names.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
  void SetUp() override { ASSERT_TRUE(fonts.LoadGameFonts(VEX_TEST_RESOURCES "/Fonts")); }

  // Lines of ink in the picture: runs of rows with a lit pixel, split by empty rows.
  static int InkBands(const engine::SdlOffscreen& target) {
    // SDL queues draw calls; without the flush the surface could still miss the last ones.
    SDL_RenderFlush(&target.GetRenderer());
    const SDL_Surface& s = target.GetSurface();
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < s.h; ++y) {
      // The pitch is a row's length in bytes and may include padding, so the step is made on a
      // byte pointer before the cast to pixels.
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
      bool lit = false;
      // The mask drops the top byte, so a pixel with only that byte set counts as empty.
      for (int x = 0; x < s.w && !lit; ++x) lit = (row[x] & 0x00ffffff) != 0;
      // A band is counted where it begins: rows empty, lit, lit, empty, lit give 2.
      if (lit && !inBand) ++bands;
      inBand = lit;
    }
    return bands;
  }

  // Declared first, so it is built before the fonts and sprites and destroyed after them.
  engine::SdlLibrary sdl{false};
  engine::TtfFontProvider fonts;
  engine::SpriteRegistry sprites;
};

// The UI lays a label out with no renderer anywhere; the renderer then draws exactly those lines.
TEST_F(SdlTextTest, HeadlessLineCountOfAWrappedRichTextEqualsTheDrawnLines) {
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
    const int lines = text.GetLineCount();  // headless
    ASSERT_GT(lines, 1);
    // Every glyph sits on one of `lines` baselines, inside the width.
    const engine::TextLayout& layout = text.GetLayout();
    std::vector<float> baselines;
    int inked = 0;
    for (const engine::TextLayout::Glyph& g : layout.GetGlyphs()) {
      // Exact float comparison is meant: glyphs of one line must share the very same y, or the
      // count comes out above the number of lines.
      if (std::find(baselines.begin(), baselines.end(), g.position.y) == baselines.end())
        baselines.push_back(g.position.y);
      EXPECT_LE(g.position.x + g.advance, layout.GetRect().max().x + 1e-3f) << width;
      // A space leaves no ink, so it is left out of the number the renderer has to report.
      if (g.codepoint != ' ') ++inked;
    }
    EXPECT_EQ(static_cast<int>(baselines.size()), lines) << width;
    engine::DrawList list;
    context.BuildDrawList(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    // One list is drawn at several output sizes, one of them square, and the line breaks must not
    // change with the size.
    for (auto [w, h] :
         {std::pair{1152, 648}, std::pair{640, 360}, std::pair{700, 700}, std::pair{1920, 1080}}) {
      engine::SdlOffscreen target(w, h);
      engine::SdlRenderer renderer(target.GetRenderer(), sprites, fonts);
      renderer.Render(list);
      EXPECT_EQ(InkBands(target), lines) << width << " at " << w << "x" << h;
      EXPECT_EQ(renderer.GetFrameStats().glyphs, inked) << width << " at " << w << "x" << h;
    }
  }
}

TEST_F(SdlTextTest, GlyphsComeFromTheAtlasAtTheOutputSizeAndSteadyFramesMakeNoTextures) {
  engine::World world;
  auto& context = world.GetService<engine::UIContext>();
  context.SetFontProvider(&fonts);
  auto makeLabel = [&](const char* name, engine::Vec2 at, float angle) -> engine::Text& {
    engine::Node& node = world.CreateNode(name);
    node.anchorMin = node.anchorMax = node.pivot = {0, 1};
    node.anchoredPosition = at;
    node.sizeDelta = {280, 120};
    node.localEulerAngles.z = angle;
    auto& text = node.AddComponent<engine::Text>();
    text.SetFontSize(8);
    text.SetText(kRichText);
    return text;
  };
  makeLabel("Upright", {8, -24}, 0);
  makeLabel("Turned", {300, -200}, 20);
  engine::SdlOffscreen target(1152, 648);
  engine::SdlRenderer renderer(target.GetRenderer(), sprites, fonts);
  engine::DrawList list;
  auto frame = [&] {
    context.BuildDrawList(list);
    renderer.Render(list);
  };
  frame();
  // The first frame fills the atlas. These two counts are the mark that the later, identical
  // frames must not move.
  const int64_t textures = renderer.GetTextureCreations();
  const size_t cached = renderer.GetGlyphAtlas().GetGlyphCount();
  EXPECT_GE(textures, 1);
  frame();
  frame();
  EXPECT_EQ(renderer.GetTextureCreations(), textures);
  EXPECT_EQ(renderer.GetGlyphAtlas().GetGlyphCount(), cached);

  // An 8-unit font on a two-pixels-a-unit output is rasterised at 16 pixels: unifont's own size,
  // so a capital is 10 lit rows tall, not an upscaled 5.
  engine::World single;
  // A second world, so that the list holds the H alone. The row count below relies on
  // BuildDrawList replacing the labels left in the list.
  auto& singleContext = single.GetService<engine::UIContext>();
  singleContext.SetFontProvider(&fonts);
  engine::Node& node = single.CreateNode("H");
  node.anchorMin = node.anchorMax = node.pivot = {0, 0};
  node.anchoredPosition = {100, 100};
  node.sizeDelta = {20, 20};
  auto& h = node.AddComponent<engine::Text>();
  h.SetFontSize(8);
  h.SetText("H");
  const float baseline = node.LocalToWorld(h.GetLayout().GetGlyphs()[0].position).y;
  engine::SdlOffscreen one(1152, 648);
  engine::SdlRenderer renderer1(one.GetRenderer(), sprites, fonts);
  singleContext.BuildDrawList(list);
  renderer1.Render(list);
  SDL_RenderFlush(&one.GetRenderer());
  const SDL_Surface& s = one.GetSurface();
  // The first lit row sets top once; bottom moves on with every lit row, so it ends at the last
  // one.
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
  // World y grows upward in units and rows grow downward in pixels, two to a unit. A baseline at
  // 105 would lie 210 pixels up, so the last lit row would be 648 - 210 - 1 = 437.
  EXPECT_EQ(bottom, 648 - static_cast<int>(std::lround(baseline * 2)) - 1);  // standing on the baseline
}

}  // namespace
