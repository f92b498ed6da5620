/*
 * Drives a Slider and a ScrollRect through the world's EventSystem the way a pointer, wheel or pad
 * would, and checks the values and positions that result. Pointer points are canvas coordinates
 * with the centre at (288, 162), and the expected results follow from the sizes set here. The
 * scroll tests share a fixture whose Drag helper presses, moves over several frames and releases,
 * because the speed of a flick depends on time passing between the moves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace {

using engine::EventSystem;
using engine::MoveDirection;
using engine::Node;
using engine::ScrollRect;
using engine::Slider;
using engine::Vec2;
using engine::World;

TEST(UiSlider, KeepsWholeNumbersInRangeFromCodePointerAndPad) {
  World world;
  Node& node = world.CreateNode("Music");  // centred, 100 wide: the track runs from x 238 to 338
  node.sizeDelta = {100, 10};
  node.AddComponent<engine::Image>();
  Node& fill = node.CreateChild("Fill");
  Node& handle = node.CreateChild("Handle");
  handle.sizeDelta = {6, 10};
  auto& slider = node.AddComponent<Slider>();
  slider.fillRect = fill;
  slider.handleRect = handle;
  slider.SetWholeNumbers(true);
  slider.SetMaxValue(10);
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&](float value) { changes.push_back(value); });

  for (auto [set, expected] :
       {std::pair{3.4f, 3.0f}, {3.6f, 4.0f}, {4.2f, 4.0f}, {12.0f, 10.0f}, {-1.0f, 0.0f}}) {
    slider.SetValue(set);
    EXPECT_EQ(slider.GetValue(), expected) << set;
  }
  // 4.2 rounds to the 4 already set, so five calls report four changes; 12 and -1 are clamped to
  // the ends.
  EXPECT_EQ(changes, (std::vector<float>{3, 4, 10, 0})) << "no call when the value stays";
  slider.SetValueWithoutNotify(5);
  EXPECT_EQ(changes.size(), 4u);
  // The quiet setter still moves the visuals: 5 of 10 puts both anchors at one half.
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.5f);
  EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.5f);

  auto& events = world.GetService<EventSystem>();
  events.PointerMoved({238 + 68, 162});  // 68% along the track
  events.PointerDown();
  // 68% of 0..10 is 6.8, which rounds to 7; the later 91% gives 9.
  EXPECT_EQ(slider.GetValue(), 7);
  EXPECT_EQ(events.GetSelected(), &node) << "pressing a slider selects it";
  events.PointerMoved({238 + 91, 162});  // dragging follows at once, with no threshold
  EXPECT_EQ(slider.GetValue(), 9);
  // Far off the track, but the slider keeps the drag until release and stops at its maximum.
  events.PointerMoved({500, 162});
  EXPECT_EQ(slider.GetValue(), 10);
  events.PointerUp();
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);

  events.Navigate(MoveDirection::Left);
  events.Navigate(MoveDirection::Left);
  // With whole numbers a press moves by 1, from 10 to 8 in two.
  EXPECT_EQ(slider.GetValue(), 8);
  events.Navigate(MoveDirection::Up);  // not along the slider: navigation, here to nothing
  EXPECT_EQ(slider.GetValue(), 8);
  EXPECT_EQ(events.GetSelected(), &node);
  slider.SetInteractable(false);
  EXPECT_EQ(events.GetSelected(), nullptr) << "a control switched off loses the focus";

  slider.SetWholeNumbers(false);
  slider.SetInteractable(true);
  // The focus went when the control was switched off; Navigate needs it back on the slider.
  slider.Select();
  events.Navigate(MoveDirection::Right);
  EXPECT_FLOAT_EQ(slider.GetValue(), 9) << "a tenth of the range";
  slider.direction = Slider::Direction::RightToLeft;
  events.Navigate(MoveDirection::Right);
  EXPECT_FLOAT_EQ(slider.GetValue(), 8);
}

// A 100 x 100 viewport at the centre of the canvas with a 100 x 300 list hanging from its top.
class UiScrollTest : public testing::Test {
 protected:
  UiScrollTest()
      : view(world.CreateNode("View")),
        list(view.CreateChild("List")),
        scroll(view.AddComponent<ScrollRect>()),
        events(world.GetService<EventSystem>()) {
    view.AddComponent<engine::Image>();
    // Anchored and pivoted at the top, so y is 0 at the start of the list and grows to 300 - 100 =
    // 200 at its end.
    list.anchorMin = list.anchorMax = {0.5f, 1};
    list.pivot = {0.5f, 1};
    list.sizeDelta = {100, 300};
    scroll.content = list;
    scroll.horizontal = false;
  }
  // Steps the world after each move, so a step of 2 units is 120 units a second. The count starts
  // at 1 because the press itself takes place at from.
  void Drag(Vec2 from, Vec2 step, int frames) {
    events.PointerMoved(from);
    events.PointerDown();
    for (int i = 1; i <= frames; ++i) {
      events.PointerMoved(from + step * static_cast<float>(i));
      world.Step(1.0 / 60);
    }
    events.PointerUp();
  }
  float Y() const { return list.anchoredPosition.y; }
  World world;
  Node& view;
  Node& list;
  ScrollRect& scroll;
  EventSystem& events;
};

TEST_F(UiScrollTest, ClampedMovementStaysInsideTheContent) {
  scroll.movementType = ScrollRect::MovementType::Clamped;
  scroll.scrollSensitivity = 30;
  EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1) << "at the top";
  // Scroll carries no position, so the pointer has to be over the view first.
  events.PointerMoved({288, 162});
  events.Scroll({0, 1});  // the wheel away: further up, already at the top
  EXPECT_EQ(Y(), 0);
  for (int i = 0; i < 10; ++i) events.Scroll({0, -1});
  EXPECT_EQ(Y(), 200) << "300 of content in 100 of view";
  EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 0);
  scroll.SetVerticalNormalizedPosition(0.25f);
  // One is the top and 0 the end: 0.75 of the 200 is 150.
  EXPECT_FLOAT_EQ(Y(), 150);

  Drag({288, 162}, {0, -20}, 20);  // pulling down past the top
  EXPECT_NEAR(Y(), 0, 1e-3);
  world.Advance(2);
  EXPECT_NEAR(Y(), 0, 1e-3);
  EXPECT_EQ(scroll.GetVelocity(), (Vec2{}));
}

TEST_F(UiScrollTest, AFlickGlidesOnAndSettlesAndElasticSpringsBack) {
  Drag({288, 130}, {0, 2}, 10);  // 20 units up at 120 units a second
  const float released = Y();
  // The moves cover 20 units, of which the first 6 go to the threshold and are not made up later.
  EXPECT_FLOAT_EQ(released, 14) << "the drag begins past the threshold, without a jump";
  EXPECT_GT(scroll.GetVelocity().y, 50);
  world.Advance(3);
  EXPECT_GT(Y(), released + 10) << "inertia carried it on";
  EXPECT_LT(Y(), 200);
  EXPECT_EQ(scroll.GetVelocity(), (Vec2{})) << "and it came to rest";
  const float rest = Y();
  world.Advance(1);
  EXPECT_EQ(Y(), rest);

  // Pulled past the top, the list follows the pointer less and less, then springs back.
  scroll.SetVerticalNormalizedPosition(1);
  Drag({288, 200}, {0, -10}, 10);
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -100) << "rubber-banded, not the full 100";
  world.Advance(1.5);
  EXPECT_NEAR(Y(), 0, 1e-4);
  EXPECT_EQ(scroll.GetVelocity(), (Vec2{}));
}

TEST_F(UiScrollTest, AButtonInTheListIsNotClickedWhenTheListIsDragged) {
  Node& row = list.CreateChild("Row");
  row.anchorMin = row.anchorMax = {0.5f, 1};
  row.anchoredPosition = {0, -20};
  row.sizeDelta = {100, 20};
  row.AddComponent<engine::Image>();
  auto& button = row.AddComponent<engine::Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Node& hiddenRow = list.CreateChild("HiddenRow");  // further down, below the viewport
  hiddenRow.anchorMin = hiddenRow.anchorMax = {0.5f, 1};
  // The viewport ends 50 below the centre, at y 112; this row lies around 212 - 200 = 12.
  hiddenRow.anchoredPosition = {0, -200};
  hiddenRow.sizeDelta = {100, 20};
  hiddenRow.AddComponent<engine::Image>();

  events.PointerMoved({288, 192});
  EXPECT_EQ(events.GetHovered(), &row);
  events.PointerMoved({288, 12});  // where the hidden row is drawn, clipped away by the viewport
  EXPECT_EQ(events.GetHovered(), nullptr);

  Drag({288, 192}, {0, -3}, 5);  // pulled down a little; it springs back
  EXPECT_EQ(clicks, 0);
  // The press had selected the button, and that outlasts the drag that took its click away.
  EXPECT_EQ(button.GetCurrentState(), engine::Selectable::State::Selected) << "let go, not left pressed";
  world.Advance(3);
  // Takes the row's position as it is after springing back; a press and release without a move is
  // a click again.
  events.PointerMoved(row.GetWorldPosition());
  events.PointerDown();
  events.PointerUp();
  EXPECT_EQ(events.GetHovered(), &row);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
