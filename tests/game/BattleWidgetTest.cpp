/*
 * Runs the tooltip, the bonus pop and the typewriter text in a small world and reads back sizes,
 * texts and alpha values. Time passes only through world.Advance, so each test decides how far an
 * animation has got before it looks.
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

class BattleWidgetTest : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(BattleWidgetTest, TooltipsSizeToTheirLines) {
  EXPECT_FLOAT_EQ(Tooltip::HeightFor(3, 20), 56.75f);
  engine::Node& box = world.CreateNode("Tip");
  auto& tip = box.AddComponent<UniveralTooltip>();
  engine::Node& text = box.CreateChild("Text");
  text.sizeDelta = {400, 40};
  text.AddComponent<engine::Text>().SetFontSize(6);
  tip.text = &text;
  tip.Show("one line", {10, 10}, false);
  world.Advance(0.05);
  EXPECT_FLOAT_EQ(box.sizeDelta.y, 40);
  EXPECT_FLOAT_EQ(Display::GetAlpha(engine::Ref<engine::Node>(&box)), 1);
  // Hiding works at once: the alpha is read without another step of the world.
  tip.Hide();
  EXPECT_FLOAT_EQ(Display::GetAlpha(engine::Ref<engine::Node>(&box)), 0);
}

TEST_F(BattleWidgetTest, ABonusRestartsWhenShownAgainAndCanStayAfterItsAnimation) {
  engine::Node& node = world.CreateNode("Bonus");
  auto& bonus = node.AddComponent<Bonus>();
  bonus.bonusText = &node.CreateChild("Text");
  bonus.destroyAfterAnimation = false;
  bonus.Show("+1", "red");
  world.Advance(0.8);
  // Shown again after 0.8 seconds. Without a restart the next check would fall at 1.6 seconds;
  // with one it falls at 0.8, and the animation is over by 1.3.
  bonus.Show("+2", "green");
  EXPECT_EQ(Display::GetText(bonus.bonusText), "+2");
  world.Advance(0.8);
  EXPECT_TRUE(bonus.IsAnimating());  // counted again from the start
  world.Advance(0.5);
  EXPECT_FALSE(bonus.IsAnimating());
  EXPECT_FALSE(node.IsDestroyPending());
  EXPECT_NEAR(Display::GetAlpha(engine::Ref<engine::Node>(&node)), 0, 0.01);
}

TEST_F(BattleWidgetTest, TheTypewriterShowsTagsWholeAndKeepsTheRestInPlace) {
  // The count covers the raw text, tags included. The opening tag has 15 characters, so 16 shows
  // just the H. The rest follows a zero-alpha tag, which hides it while it still takes up its
  // room, and the closing colour tag is left out of that hidden part.
  EXPECT_EQ(Animation::Frame("<color=#e40058>Hi</color> you", 16), "<color=#e40058>H<alpha=#00>i you");
  EXPECT_EQ(Animation::Frame("ab", 1), "a<alpha=#00>b");
  EXPECT_EQ(Animation::RemoveColorTags("<COLOR=#fff>x</Color>y"), "xy");

  engine::Node& holder = world.CreateNode("Holder");
  auto& runner = holder.AddComponent<Bonus>();  // any behaviour can run the sequence
  engine::Node& label = holder.CreateChild("Label");
  runner.StartRoutine(Animation::Text(&label, "<color=#e40058>Go</color>!"));
  // Read before any time has passed: starting the routine already writes a first frame, and that
  // frame holds the whole opening tag.
  const std::string first = Display::GetText(engine::Ref<engine::Node>(&label));
  EXPECT_EQ(first.rfind("<color=#e40058>", 0), 0u);
  world.Advance(1.0);
  EXPECT_EQ(Display::GetText(engine::Ref<engine::Node>(&label)), "<color=#e40058>Go</color>!");
}

}  // namespace
