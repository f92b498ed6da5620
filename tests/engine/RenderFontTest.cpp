#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TtfFontProvider.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::TextLayout;
using engine::TtfFontProvider;

class RenderFontTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fonts.LoadGameFonts(VEX_TEST_RESOURCES "/Fonts")); }
  TtfFontProvider fonts;
};

TEST_F(RenderFontTest, FindsTheGameFontsByName) {
  EXPECT_EQ(fonts.FindFont("unifont"), 0);
  EXPECT_EQ(fonts.FindFont("wqy-zenhei"), 1);
  EXPECT_EQ(fonts.FindFont("Arial"), -1);
  EXPECT_EQ(fonts.AddFont("broken", "/nonexistent/font.ttf"), -1);
}

// The Chinese and Japanese face stays closed until a text needs it: by name or for a glyph the
// pixel font lacks. Latin and the CJK that Unifont covers never open it.
TEST_F(RenderFontTest, OpensTheLargeFaceOnlyWhenAsked) {
  const int pixel = fonts.FindFont("unifont"), cjk = fonts.FindFont("wqy-zenhei");
  EXPECT_TRUE(fonts.IsOpen(pixel));
  EXPECT_FALSE(fonts.IsOpen(cjk));
  EXPECT_EQ(fonts.ResolveGlyph(pixel, U'A'), pixel);
  EXPECT_EQ(fonts.ResolveGlyph(pixel, U'你'), pixel);
  EXPECT_FALSE(fonts.IsOpen(cjk));
  EXPECT_GT(fonts.GetLineHeight(cjk, 16), 0);
  EXPECT_TRUE(fonts.IsOpen(cjk));

  TtfFontProvider missing;
  EXPECT_EQ(missing.RegisterFont("gone", "/nonexistent/font.ttf"), -1);
}

TEST_F(RenderFontTest, MetricsScaleLinearlyAndIgnoreRasterSizes) {
  const int pixel = fonts.FindFont("unifont");
  // Unifont is a 16-pixel font: Latin cells are half an em, CJK cells a whole one.
  EXPECT_FLOAT_EQ(fonts.GetAdvance(pixel, U'A', 16), 8);
  EXPECT_FLOAT_EQ(fonts.GetAdvance(pixel, U'A', 8), 4);
  EXPECT_FLOAT_EQ(fonts.GetAdvance(pixel, U'你', 8), 8);
  EXPECT_FLOAT_EQ(fonts.GetLineHeight(pixel, 16), 16);
  EXPECT_FLOAT_EQ(fonts.GetAscent(pixel, 16), 14);
  const float before = fonts.GetAdvance(1, U'g', 13);
  // Rasterising at the output's sizes leaves the layout metrics alone.
  ASSERT_NE(fonts.GetRasterFont(1, 37), nullptr);
  ASSERT_NE(fonts.GetRasterFont(1, 9), nullptr);
  EXPECT_FLOAT_EQ(fonts.GetAdvance(1, U'g', 13), before);
  EXPECT_EQ(fonts.GetRasterFont(7, 16), nullptr);
  EXPECT_EQ(fonts.GetAdvance(7, U'A', 16), 0);
}

TEST_F(RenderFontTest, MissingGlyphsFallBackAlongTheChain) {
  const int pixel = fonts.FindFont("unifont"), cjk = fonts.FindFont("wqy-zenhei");
  EXPECT_EQ(fonts.ResolveGlyph(pixel, U'A'), pixel);
  EXPECT_EQ(fonts.ResolveGlyph(cjk, U'ヴ'), cjk);
  // A private-use code point is in neither font; the chain loops back without hanging.
  EXPECT_EQ(fonts.ResolveGlyph(pixel, 0xF8FF0), -1);
  EXPECT_FLOAT_EQ(fonts.GetAdvance(pixel, 0xF8FF0, 10), 5);
  EXPECT_EQ(fonts.ResolveGlyph(-1, U'A'), -1);
}

// The UI's layout over the real fonts: Unifont at 16 is 8 units a Latin cell and 16 a CJK one.
TEST_F(RenderFontTest, TextLayoutWrapsByTheRealMetrics) {
  engine::RichText rich;
  TextLayout layout;
  TextLayout::Settings settings;
  settings.font = fonts.FindFont("unifont");
  settings.size = 16;
  const struct {
    const char* text;
    float width;
    int lines;
  } cases[] = {
      {"abc def", 1000, 1},
      {"abc def", 40, 2},       // "abc " fits, "def" goes down
      {"abcdefghij", 40, 2},    // no space: broken inside the word
      {"one\ntwo\n", 1000, 3},  // a final new line opens an empty line
      {"你好欢迎来到", 48, 2},  // three ideographs a line
      {"你好，欢迎", 32, 3},    // the comma stays with the ideograph before it
      {"<color=#e40058>red</color> x", 1000, 1},
  };
  for (const auto& c : cases) {
    rich.Parse(c.text);
    settings.rect = {{0, -100}, {c.width, 100}};
    layout.Build(rich, fonts, settings);
    EXPECT_EQ(layout.GetLineCount(), c.lines) << c.text;
  }
}

TEST_F(RenderFontTest, PensAdvanceByTheMeasuredWidthsAndTagsColourTheirGlyphsOnly) {
  engine::RichText rich;
  rich.Parse("a<color=#ff0000>b</color>c<color=bad>d");
  TextLayout layout;
  TextLayout::Settings settings;
  settings.size = 8;
  settings.rect = {{0, -100}, {1000, 100}};
  layout.Build(rich, fonts, settings);
  const auto& glyphs = layout.GetGlyphs();
  ASSERT_EQ(glyphs.size(), 15u);  // the malformed tag is shown as text
  EXPECT_FALSE(glyphs[0].ownColor);
  EXPECT_TRUE(glyphs[1].ownColor);
  EXPECT_EQ(glyphs[1].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(glyphs[2].ownColor);
  EXPECT_EQ(glyphs[3].codepoint, U'<');
  EXPECT_FLOAT_EQ(glyphs[1].position.x - glyphs[0].position.x, fonts.GetAdvance(0, U'a', settings.size));
  EXPECT_FLOAT_EQ(glyphs[0].position.y, -fonts.GetAscent(0, settings.size));  // from the rect's top
}

// The one UTF-8 decoder, which every text goes through.
TEST(RichTextUtf8, DecodesAndRejectsBadSequences) {
  const std::string text =
      "a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80"  // a, é, 你, an emoji
      "\xFF"                                   // never a lead byte
      "\xC0\xAF"                               // an overlong "/"
      "\xED\xA0\x80"                           // a surrogate
      "\xE4\xBD";                              // cut short: both bytes stand alone
  size_t at = 0;
  std::vector<char32_t> out;
  while (at < text.size()) out.push_back(engine::RichText::DecodeUtf8(text, at));
  EXPECT_EQ(out, (std::vector<char32_t>{U'a', U'é', U'你', 0x1F600, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
