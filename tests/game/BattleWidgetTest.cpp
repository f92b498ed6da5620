/*
 * Drives tooltips, floating bonus texts and typed-out text through a small engine world, with no
 * real clock. Each test builds nodes, attaches the component under test and starts it. It then
 * moves time on with Advance or Step and reads the result back through Display, so what is checked
 * is the text and alpha a player would see. Time must be advanced before reading whatever a
 * routine or layout settles later. The typewriter tests also call Animation's string functions
 * directly, without a world.
 */
#include <gtest/gtest.h>

#include "UI/Animation.h"
#include "UI/Bonus.h"
#include "UI/Display.h"
#include "UI/Tooltip.h"
#include "UI/UniveralTooltip.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

// GoogleTest builds a new fixture for each test, so nodes and running routines in one test's world
// cannot leak into another's.
class BattleWidgetTest : public ::testing::Test {
 protected:
  engine::World world;
};

// The box is as tall as its text's lines and its padding: no taller for short texts.
TEST_F(BattleWidgetTest, TooltipsSizeToTheirLines) {
  engine::Node& box = world.CreateNode("Tip");
  auto& tip = box.AddComponent<UniveralTooltip>();
  engine::Node& text = box.CreateChild("Text");
  text.sizeDelta = {400, 40};
  auto& label = text.AddComponent<engine::Text>();
  label.SetFontSize(6);
  tip.text = &text;
  float oneLine = 0;
  for (const char* message : {"one line", "one\ntwo\nthree"}) {
    // The same box is shown twice without a Hide between, so the second pass also proves that it
    // resizes for new text.
    tip.Show(message, {10, 10}, false);
    world.Advance(0.05);
    EXPECT_GT(label.GetPreferredHeight(), 0) << message;
    EXPECT_FLOAT_EQ(box.sizeDelta.y, label.GetPreferredHeight() + tip.verticalPadding) << message;
    EXPECT_FLOAT_EQ(Display::GetAlpha(engine::Ref<engine::Node>(&box)), 1);
    // Zero means not measured yet, so just the first message's height is kept for the comparison
    // below.
    if (oneLine == 0) oneLine = box.sizeDelta.y;
  }
  // A description's closing line break adds no empty line.
  const float threeLines = box.sizeDelta.y;
  tip.Show("one\ntwo\nthree\n", {10, 10}, false);
  world.Advance(0.05);
  EXPECT_FLOAT_EQ(box.sizeDelta.y, threeLines);
  // Three lines of a size-6 font add two lines of about its size, not twice that.
  EXPECT_GT(threeLines, oneLine);
  // The limit is 18: two extra lines at 1.5 times the font size. Padding appears in both heights
  // and cancels out.
  EXPECT_LT(threeLines - oneLine, 2 * 6 * 1.5f);
  tip.Hide();
  EXPECT_FLOAT_EQ(Display::GetAlpha(engine::Ref<engine::Node>(&box)), 0);
}

TEST_F(BattleWidgetTest, ABonusRestartsWhenShownAgainAndCanStayAfterItsAnimation) {
  engine::Node& node = world.CreateNode("Bonus");
  auto& bonus = node.AddComponent<Bonus>();
  bonus.bonusText = &node.CreateChild("Text");
  // Keeps the node alive past the end of the animation, since the checks below still read it.
  bonus.destroyAfterAnimation = false;
  bonus.Show("+1", "red");
  world.Advance(0.8);
  bonus.Show("+2", "green");
  EXPECT_EQ(Display::GetText(bonus.bonusText), "+2");
  // This is 1.6 seconds after the first Show but 0.8 after the second. The last check, 1.3 seconds
  // after the second, finds the animation over, so without a restart it would already have ended
  // here.
  world.Advance(0.8);
  EXPECT_TRUE(bonus.IsAnimating());  // counted again from the start
  world.Advance(0.5);
  EXPECT_FALSE(bonus.IsAnimating());
  EXPECT_FALSE(node.IsDestroyPending());
  EXPECT_NEAR(Display::GetAlpha(engine::Ref<engine::Node>(&node)), 0, 0.01);
}

TEST_F(BattleWidgetTest, TheTypewriterShowsTagsWholeAndKeepsTheRestInPlace) {
  // The count covers bytes of the tagged string: the opening tag takes 15, so 16 reaches just past
  // the H. The closing tag is dropped from the hidden part.
  EXPECT_EQ(Animation::Frame("<color=#e40058>Hi</color> you", 16), "<color=#e40058>H<alpha=#00>i you");
  EXPECT_EQ(Animation::Frame("ab", 1), "a<alpha=#00>b");
  EXPECT_EQ(Animation::RemoveColorTags("<COLOR=#fff>x</Color>y"), "xy");

  engine::Node& holder = world.CreateNode("Holder");
  auto& runner = holder.AddComponent<Bonus>();  // any behaviour can run the sequence
  engine::Node& label = holder.CreateChild("Label");
  runner.StartRoutine(Animation::Text(&label, "<color=#e40058>Go</color>!"));
  // Read before any time passes: starting the routine must already put the opening tag in place.
  const std::string first = Display::GetText(engine::Ref<engine::Node>(&label));
  EXPECT_EQ(first.rfind("<color=#e40058>", 0), 0u);
  world.Advance(1.0);
  EXPECT_EQ(Display::GetText(engine::Ref<engine::Node>(&label)), "<color=#e40058>Go</color>!");
}

// The characters a player sees: the text before the hidden rest, without its tags, in code points.
std::vector<std::string> VisibleCharacters(const std::string& shown) {
  // Without the marker, find gives npos and substr keeps the whole string, which is the case for
  // the finished text.
  std::string visible = shown.substr(0, shown.find("<alpha=#00>"));
  std::vector<std::string> characters;
  for (size_t at = 0; at < visible.size();) {
    if (visible[at] == '<' && visible.find('>', at) != std::string::npos) {
      at = visible.find('>', at) + 1;
      continue;
    }
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the two bytes of é stay together
    // as one entry.
    size_t next = at + 1;
    while (next < visible.size() && (static_cast<unsigned char>(visible[next]) & 0xC0) == 0x80) ++next;
    characters.push_back(visible.substr(at, next - at));
    at = next;
  }
  return characters;
}

TEST_F(BattleWidgetTest, TheTypewriterTypesOneWholeCharacterAFrameAndNeverHalfATag) {
  struct Case {
    const char* text;
    std::vector<std::string> characters;  // what the player sees typed, in order
  };
  const Case cases[] = {
      {"<color=#e40058>A</color><color=#00ff00>B</color>", {"A", "B"}},
      {"新闻<color=#e40058>警报</color>", {"新", "闻", "警", "报"}},
      {"Café déjà", {"C", "a", "f", "é", " ", "d", "é", "j", "à"}},
      {"Go<color=#e40058></color>", {"G", "o"}},
      {"x\xF0\x9F\x9A\x80y", {"x", "\xF0\x9F\x9A\x80", "y"}},
  };
  for (const auto& c : cases) {
    engine::World caseWorld;
    engine::Node& holder = caseWorld.CreateNode("Holder");
    auto& runner = holder.AddComponent<Bonus>();
    engine::Node& label = holder.CreateChild("Label");
    const engine::Ref<engine::Node> shown(&label);
    runner.StartRoutine(Animation::Text(&label, c.text));
    // One frame of the game after another, until the whole text stands.
    std::vector<std::string> frames{Display::GetText(shown)};
    // The limit of 200 steps keeps a routine that never finishes from hanging the test; the
    // assertion after the loop then reports it.
    for (int frame = 0; frame < 200 && frames.back() != c.text; ++frame) {
      caseWorld.Step(1.0 / 60.0);
      // Steps that leave the text unchanged are skipped, so frames holds distinct successive
      // texts.
      if (Display::GetText(shown) != frames.back()) frames.push_back(Display::GetText(shown));
    }
    ASSERT_EQ(frames.back(), c.text) << c.text;
    for (const std::string& frame : frames) {
      const std::string typed = frame.substr(0, frame.find("<alpha=#00>"));
      const size_t lastClose = typed.rfind('>');
      // Past the last '>' there must be no '<', or a tag was cut open. With no '>' at all the
      // search starts at 0.
      EXPECT_EQ(typed.find('<', lastClose == std::string::npos ? 0 : lastClose), std::string::npos)
          << "half a tag while typing " << c.text << ": " << frame;
    }
    // Every frame before the last shows one more whole character than the one before.
    EXPECT_EQ(frames.size(), c.characters.size() + 1) << c.text;
    // Frame k shows k characters, starting from none. The final frame is left out because it was
    // compared above, and the bound on k keeps the iterator in range if the frame count was wrong.
    for (size_t k = 0; k + 1 < frames.size() && k <= c.characters.size(); ++k)
      EXPECT_EQ(VisibleCharacters(frames[k]),
                std::vector<std::string>(c.characters.begin(), c.characters.begin() + static_cast<long>(k)))
          << "frame " << k << " of " << c.text << ": " << frames[k];
  }
}

}  // namespace
