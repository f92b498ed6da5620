/*
 * Checks label text from markup to placed glyphs: RichText splits a source into styled runs, and
 * Text wraps, aligns and draws them through its TextLayout. The fixture sets up one label in a
 * world and reads the finished lines back as strings, while the later tests compare glyph
 * positions, fonts and colours directly. The expected numbers come from the monospace metrics, so
 * widths and heights can be worked out by hand. Several tests count layouts, because a label must
 * reuse its layout until something that shapes the lines changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/MonospaceFontProvider.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIContext.h"

namespace {

using engine::Color;
using engine::RichText;
using engine::Text;
using engine::TextAnchor;
using engine::TextLayout;
using engine::World;

// Decodes with RichText's own DecodeUtf8, which moves at past the character it read, so the loop
// needs no step of its own. Tests can then write expected text as plain UTF-8.
std::u32string U(const char* utf8) {
  std::u32string out;
  const std::string_view text(utf8);
  for (size_t at = 0; at < text.size();) out.push_back(RichText::DecodeUtf8(text, at));
  return out;
}

TEST(UiRichText, ParsesColourAlphaAndFontTagsAndLeavesTheRestAsText) {
  const Color alert{0xe4 / 255.0f, 0, 0x58 / 255.0f, 1};
  struct Piece {
    const char* text;
    bool hasColor;
    Color color;
    float alpha;
    int font;
  };
  // Alpha 1 and font -1 stand for no tag in force. Fonts are numbered as they appear, so Display
  // is 0 and Other is 1. An alpha inside a colour tag stays in the colour: 80 gives 128/255, about
  // 0.5, while the run's own alpha remains 1.
  const struct {
    const char* source;
    std::vector<Piece> pieces;
  } cases[] = {
      {"plain", {{"plain", false, {}, 1, -1}}},
      {"a<color=#e40058>bc</color>d",
       {{"a", false, {}, 1, -1}, {"bc", true, alert, 1, -1}, {"d", false, {}, 1, -1}}},
      {"<COLOR=\"#e4005880\">x</Color>", {{"x", true, alert.WithAlpha(0x80 / 255.0f), 1, -1}}},
      {"<color=#e40058>a<color=#ffffff>b</color>c",  // closing returns to the outer colour
       {{"a", true, alert, 1, -1}, {"b", true, Color::White(), 1, -1}, {"c", true, alert, 1, -1}}},
      {"ab<alpha=#00>c<color=#e40058>d",  // a colour does not undo the alpha
       {{"ab", false, {}, 1, -1}, {"c", false, {}, 0, -1}, {"d", true, alert, 0, -1}}},
      {"<font=\"Display\">A</font>B<font=Other>C",
       {{"A", false, {}, 1, 0}, {"B", false, {}, 1, -1}, {"C", false, {}, 1, 1}}},
      {"<color=#fff>w</color>", {{"w", true, Color::White(), 1, -1}}},  // short form
      {"<blink>x</blink>", {{"<blink>x</blink>", false, {}, 1, -1}}},
      {"<color=#12>x</color>y", {{"<color=#12>xy", false, {}, 1, -1}}},  // unmatched close is dropped
      {"1 < 2 <b>and</b> 3 > 2",
       {{"1 < 2 ", false, {}, 1, -1}, {"and", false, {}, 1, -1}, {" 3 > 2", false, {}, 1, -1}}},
      {"bad \xff byte", {{"bad \xEF\xBF\xBD byte", false, {}, 1, -1}}},
  };
  for (const auto& c : cases) {
    RichText text;
    text.Parse(c.source);
    std::u32string all;
    ASSERT_EQ(text.runs.size(), c.pieces.size()) << c.source;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const Piece& piece = c.pieces[i];
      const RichText::Run& run = text.runs[i];
      const std::u32string expected = U(piece.text);
      // A run covers the characters from begin up to but not including end, counted in code points
      // rather than bytes.
      EXPECT_EQ(text.chars.substr(run.begin, run.end - run.begin), expected) << c.source << " run " << i;
      EXPECT_EQ(run.style.hasColor, piece.hasColor) << c.source << " run " << i;
      if (piece.hasColor) {
        EXPECT_NEAR(run.style.color.r, piece.color.r, 1e-6) << c.source;
        EXPECT_NEAR(run.style.color.b, piece.color.b, 1e-6) << c.source;
        EXPECT_NEAR(run.style.color.a, piece.color.a, 1e-6) << c.source;
      }
      EXPECT_EQ(run.style.alpha, piece.alpha) << c.source << " run " << i;
      EXPECT_EQ(run.style.font, piece.font) << c.source << " run " << i;
    }
  }
  RichText bold;
  bold.Parse("<b><size=150%>x</size></b>y");
  ASSERT_EQ(bold.runs.size(), 2u);
  EXPECT_TRUE(bold.runs[0].style.bold);
  EXPECT_FLOAT_EQ(bold.runs[0].style.sizeScale, 1.5f);
  EXPECT_FALSE(bold.runs[1].style.bold);
  RichText raw;
  raw.Parse("<b>x</b>", false);
  EXPECT_EQ(raw.chars, U"<b>x</b>");
}

// A label 50 units wide at size 10: Latin letters advance 5 (ten to a line), CJK ones 10.
class UiTextTest : public testing::Test {
 protected:
  // The initialisers rely on the order of the members below: world first, then the node made in
  // it, then the text on that node.
  UiTextTest() : node(world.CreateNode("Label")), text(node.AddComponent<Text>()) {
    node.sizeDelta = {50, 100};
    text.SetFontSize(10);
  }
  // Rebuilds each line from its slice of the shared glyph array. Spaces and line feeds have no
  // glyphs, so words on one line run together in the result.
  std::vector<std::u32string> Lines() const {
    std::vector<std::u32string> out;
    const TextLayout& layout = text.GetLayout();
    for (const TextLayout::Line& line : layout.GetLines()) {
      std::u32string s;
      for (uint32_t i = 0; i < line.glyphCount; ++i)
        s.push_back(layout.GetGlyphs()[line.firstGlyph + i].codepoint);
      out.push_back(s);
    }
    return out;
  }
  World world;
  engine::Node& node;
  Text& text;
};

TEST_F(UiTextTest, WrapsAtSpacesBetweenCjkAndAtLineFeeds) {
  // An empty text has no lines, but a closing line feed opens an empty one. At 50 units, hello
  // world needs 55 and breaks, while world foo needs 45 and stays. In the mixed line, ab and the
  // space take 15 and three CJK characters 30; a fourth would make 55.
  const struct {
    const char* source;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"", {}},
      {"hello", {U"hello"}},
      {"hello world foo", {U"hello", U"worldfoo"}},  // spaces are not glyphs
      {"a\nb", {U"a", U"b"}},
      {"a\n", {U"a", U""}},
      {"abcdefghijklmno", {U"abcdefghij", U"klmno"}},  // a word longer than the line
      {"tenletters x", {U"tenletters", U"x"}},         // exactly full, the space hangs
      {"漢字漢字漢字", {U"漢字漢字漢", U"字"}},
      {"漢字漢字漢。", {U"漢字漢字", U"漢。"}},  // a full stop never begins a line
      {"ab 漢字漢字", {U"ab漢字漢", U"字"}},
      {"<color=#e40058>hello</color> world foo", {U"hello", U"worldfoo"}},  // tags take no room
  };
  for (const auto& c : cases) {
    text.SetText(c.source);
    EXPECT_EQ(Lines(), c.lines) << c.source;
    EXPECT_EQ(text.GetLineCount(), static_cast<int>(c.lines.size())) << c.source;
  }
  text.SetText("hello world foo");
  text.SetWrap(false);
  EXPECT_EQ(text.GetLineCount(), 1);
  // Fifteen characters at 5 each: spaces have no glyph but do count towards the width.
  EXPECT_FLOAT_EQ(text.GetPreferredWidth(), 75);
  text.SetWrap(true);
  EXPECT_FLOAT_EQ(text.GetPreferredWidth(), 75) << "the unwrapped width, wrapped or not";
  EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 20);
}

TEST_F(UiTextTest, PlacesGlyphsByAlignmentAndMovesThemWithTheRect) {
  text.SetText("ab cd\nxyz");
  node.sizeDelta = {20, 40};  // local rect: x -10..10, y -20..20; lines "ab", "cd", "xyz"
  const auto& glyphs = text.GetLayout().GetGlyphs();
  // Seven glyphs without the space and the feed: index 2 is c, which begins the second line, and
  // index 4 is x, which begins the third.
  ASSERT_EQ(glyphs.size(), 7u);
  EXPECT_EQ(glyphs[0].position, (engine::Vec2{-10, 12})) << "top 20 minus the ascent 8";
  EXPECT_EQ(glyphs[1].position, (engine::Vec2{-5, 12}));
  EXPECT_EQ(glyphs[2].position, (engine::Vec2{-10, 2}));
  EXPECT_EQ(glyphs[4].position, (engine::Vec2{-10, -8}));

  text.SetAlignment(TextAnchor::LowerRight);
  const auto& right = text.GetLayout().GetGlyphs();
  EXPECT_EQ(right[0].position, (engine::Vec2{0, -20 + 30 - 8})) << "block of 30 at the bottom; ab is 10 wide";
  EXPECT_EQ(right[4].position, (engine::Vec2{-5, -20 + 10 - 8}));

  text.SetAlignment(TextAnchor::MiddleCenter);
  // Kept by value, because the glyphs may be moved in place when the layout is read again.
  const engine::Vec2 before = text.GetLayout().GetGlyphs()[0].position;
  const int layouts = text.GetLayoutCount();
  node.sizeDelta = {20, 60};  // taller: the lines move, they are not broken again
  node.pivot = {0, 0};
  const engine::Vec2 after = text.GetLayout().GetGlyphs()[0].position;
  EXPECT_EQ(text.GetLayoutCount(), layouts);
  // The rect's centre goes from (0, 0) to (10, 30): a pivot in the corner makes it run 0..20 by
  // 0..60.
  EXPECT_EQ(after - before, (engine::Vec2{10, 30}));

  // Drawing many frames, moving the node, or setting the same text never lays it out again.
  engine::DrawList list;
  auto& context = world.GetService<engine::UIContext>();
  for (int i = 0; i < 5; ++i) {
    node.anchoredPosition = {static_cast<float>(i), 0};
    text.SetText("ab cd\nxyz");
    context.BuildDrawList(list);
  }
  EXPECT_EQ(text.GetLayoutCount(), layouts);
  ASSERT_EQ(list.Commands().size(), 1u);
  EXPECT_EQ(list.Commands()[0].text, &text.GetLayout());
  // The text, the width and the size do.
  node.sizeDelta = {30, 60};
  context.BuildDrawList(list);
  text.SetFontSize(12);
  context.BuildDrawList(list);
  text.SetText("other");
  context.BuildDrawList(list);
  EXPECT_EQ(text.GetLayoutCount(), layouts + 3);
}

TEST_F(UiTextTest, TruncatesLinesBelowTheRectAndSpacesLines) {
  text.SetText("one two three fours");  // "one two", "three", "fours"
  text.SetLineSpacing(1.25f);
  EXPECT_EQ(text.GetLineCount(), 3);
  EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 37.5f);
  // Two lines of 12.5 fill 25 exactly and still count as inside; the third is dropped from the
  // lines but not from the preferred height.
  node.sizeDelta = {50, 25};
  text.SetOverflow(engine::TextOverflow::Truncate);
  EXPECT_EQ(text.GetLineCount(), 2);
  EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 37.5f) << "what it would need";
}

// A main font without CJK glyphs whose CJK falls back to a second font.
struct FallbackFonts : engine::MonospaceFontProvider {
  FallbackFonts() : MonospaceFontProvider(false) {
    AddFont("Latin");
    AddFont("Han");
    AddFont("Display");
  }
  // Asked glyph by glyph: CJK goes to Han whichever font is current, and the rest keeps the font
  // the tag or label chose.
  int ResolveGlyph(int font, char32_t c) override { return TextLayout::IsCjk(c) ? FindFont("Han") : font; }
};

TEST_F(UiTextTest, FontsComeFromTagsAndFallBackPerGlyph) {
  FallbackFonts fonts;
  auto& context = world.GetService<engine::UIContext>();
  context.SetFontProvider(&fonts);
  text.SetFont("Latin");
  text.SetText("a漢<font=\"Display\">b</font><font=\"Missing\">c</font>");
  std::vector<std::string> logged;
  // Put in after SetText, so the logged line can only come from laying out. The old sink goes back
  // at once, because this one writes to a local vector.
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  const auto& glyphs = text.GetLayout().GetGlyphs();
  engine::Log::SetSink(previous);
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_EQ(glyphs[0].font, fonts.FindFont("Latin"));
  EXPECT_EQ(glyphs[1].font, fonts.FindFont("Han"));
  EXPECT_EQ(glyphs[2].font, fonts.FindFont("Display"));
  EXPECT_EQ(glyphs[3].font, fonts.FindFont("Latin")) << "an unknown font keeps the label's";
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("Missing"), std::string::npos);

  // Changing the provider lays the text out again with the new metrics.
  const int layouts = text.GetLayoutCount();
  // Also drops the pointer to the local fonts, which end before the fixture's world does.
  context.SetFontProvider(nullptr);
  text.GetLayout();
  EXPECT_EQ(text.GetLayoutCount(), layouts + 1);
}

TEST(UiGlyphColor, TaggedGlyphsKeepTheirColourAndAlphaMultiplies) {
  TextLayout::Glyph tagged;
  tagged.ownColor = true;
  tagged.color = {1, 0, 0, 0.5f};
  TextLayout::Glyph plain;
  plain.color = {1, 1, 1, 1};
  const Color draw{0, 0, 1, 0.5f};
  // The tag's red stays and the alphas multiply: 0.5 times 0.5 is 0.25. The plain glyph takes the
  // draw colour whole.
  EXPECT_EQ(TextLayout::GetGlyphColor(tagged, draw), (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(TextLayout::GetGlyphColor(plain, draw), draw);
}

}  // namespace
