/*
 * Drives the event system with simulated pointer moves, presses, navigation and submits, and
 * checks which nodes react and in what order. A position is hit-tested against the node tree, and
 * the components that handle the event write to a shared journal or call click listeners. A move
 * sets the position and it is kept, so presses and releases act wherever the last move left the
 * pointer. Tests that shift nodes instead of the pointer step the world to have hovering worked
 * out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::Image;
using engine::MoveDirection;
using engine::Node;
using engine::PointerEvent;
using engine::Vec2;
using engine::World;

// Writes every event it receives as "name.Event" into a shared journal.
struct Recorder : engine::Component,
                  engine::PointerEnterHandler,
                  engine::PointerExitHandler,
                  engine::PointerDownHandler,
                  engine::PointerUpHandler,
                  engine::PointerClickHandler,
                  engine::BeginDragHandler,
                  engine::DragHandler,
                  engine::EndDragHandler,
                  engine::DropHandler {
  // Keeps the journal's address rather than a copy, so several recorders share one vector and the
  // order of events across nodes can be checked.
  Recorder(std::vector<std::string>& journal, std::string name) : log(&journal), tag(std::move(name)) {}
  void Note(const char* what) { log->push_back(tag + "." + what); }
  void OnPointerEnter(const PointerEvent&) override { Note("Enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("Exit"); }
  void OnPointerDown(const PointerEvent&) override { Note("Down"); }
  void OnPointerUp(const PointerEvent&) override { Note("Up"); }
  void OnPointerClick(const PointerEvent&) override { Note("Click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("BeginDrag"); }
  void OnDrag(const PointerEvent&) override { Note("Drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("EndDrag"); }
  void OnDrop(const PointerEvent& event) override {
    Note("Drop");
    // The journal shows who received the drop but not what was dropped, so the dragged node is
    // kept for the test to compare.
    droppedNode = event.pointerDrag;
  }
  std::vector<std::string>* log;
  std::string tag;
  Node* droppedNode = nullptr;
};

// A canvas-filling root with helpers to place boxes by their centre in canvas units.
class UiEventTest : public testing::Test {
 protected:
  UiEventTest() : canvas(world.CreateNode("Canvas")), events(world.GetService<EventSystem>()) {
    canvas.FillParent();
  }
  Node& Box(Node& parent, const char* name, Vec2 centre, Vec2 size) {
    Node& node = parent.CreateChild(name);
    // Equal anchors give a fixed size measured from one corner of the parent. A child at (30, 30)
    // in the 60 x 60 box centred on (100, 250) therefore lands at (70 + 30, 220 + 30), the
    // parent's own centre.
    node.anchorMin = node.anchorMax = {0, 0};
    node.anchoredPosition = centre;  // from the parent's lower-left corner
    node.sizeDelta = size;
    // The image is what catches the pointer; with its raycastTarget off, the box lets hits
    // through.
    node.AddComponent<Image>();
    return node;
  }
  Node& Box(const char* name, Vec2 centre, Vec2 size) { return Box(canvas, name, centre, size); }
  Button& MakeButton(const char* name, Vec2 centre, Vec2 size = {40, 20}) {
    return Box(name, centre, size).AddComponent<Button>();
  }
  Node* Hit(Vec2 point) { return world.GetService<engine::UIContext>().Raycast(point); }

  World world;
  Node& canvas;
  EventSystem& events;
  std::vector<std::string> log;
};

TEST_F(UiEventTest, HitTestFollowsRotationScaleOrderGroupsAndClips) {
  // Turned, the box spans x 80 to 120 and y 50 to 150; unturned it would be the other way round.
  // Each of its two probe points lies in just one of these shapes.
  Node& turned = Box("Turned", {100, 100}, {100, 40});
  turned.localEulerAngles.z = 90;  // now 40 wide and 100 high
  Node& scaled = Box("Scaled", {300, 100}, {20, 20});
  scaled.localScale = {2, 2, 1};  // covers 40 x 40
  Node& flat = Box("Flat", {450, 100}, {20, 20});
  flat.localScale = {0, 1, 1};  // scaled to nothing: covers nothing
  Node& under = Box("Under", {100, 250}, {60, 60});
  Node& over = Box("Over", {110, 250}, {60, 60});
  Node& child = Box(under, "Child", {30, 30}, {20, 20});  // under's centre, but under `over`
  Node& ghost = Box("Ghost", {300, 250}, {60, 60});
  Node& glass = Box("Glass", {300, 250}, {60, 60});
  glass.GetComponent<Image>()->raycastTarget = false;
  Node& blocked = Box("Blocked", {450, 250}, {60, 60});
  Node& off = Box("Off", {450, 250}, {60, 60});
  off.AddComponent<CanvasGroup>().blocksRaycasts = false;
  // Covers the lower-left corner of off, x 420 to 440 and y 220 to 240. The probe at (430, 230)
  // hits it, while (430, 260) lies above it and falls through off to blocked.
  Node& reopened = Box(off, "Reopened", {10, 10}, {20, 20});
  reopened.AddComponent<CanvasGroup>().ignoreParentGroups = true;
  Node& window = Box("Window", {500, 30}, {40, 40});
  window.AddComponent<engine::RectMask>();
  Node& inside = Box(window, "Inside", {20, 20}, {20, 20});
  // The window ends at x = 520 and this box starts at 530, so the probe (530, 20) is on its corner
  // and the mask alone prevents a hit. The probe (490, 20) is likewise a corner of inside, so
  // edges count as hits.
  Node& outside = Box(window, "Outside", {60, 20}, {20, 20});  // drawn past the window's edge

  const struct {
    Vec2 point;
    Node* expected;
  } cases[] = {
      {{100, 145}, &turned},                           // inside only once turned
      {{140, 100}, nullptr},                           // inside only if it were not turned
      {{318, 100}, &scaled},                           // 18 from the centre: inside the doubled box
      {{325, 100}, nullptr},   {{450, 100}, nullptr},  // zero scale
      {{74, 250}, &under},                             // only under covers it
      {{130, 250}, &over},                             // the later sibling is on top
      {{100, 250}, &over},                             // ... even over the earlier sibling's child
      {{75, 225}, &under},     {{300, 250}, &ghost},   // glass does not catch the pointer
      {{430, 260}, &blocked},                          // the group lets it through to what is below
      {{430, 230}, &reopened},                         // its own group ignores the parent's
      {{490, 20}, &inside},    {{530, 20}, nullptr},   // outside the mask
  };
  (void)child;
  (void)outside;
  for (const auto& c : cases) {
    EXPECT_EQ(Hit(c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;
  }
  EXPECT_TRUE(turned.ContainsWorldPoint({100, 145})) << "the node's own test agrees with the walk";
  EXPECT_FALSE(turned.ContainsWorldPoint({140, 100}));

  reopened.SetActive(false);
  EXPECT_EQ(Hit({430, 230}), &blocked) << "inactive nodes are not hit";
}

TEST_F(UiEventTest, DragStartsPastTheThresholdAndDropsOnTheNodeBelow) {
  Node& card = Box("Card", {100, 100}, {60, 80});
  auto& cardRecorder = card.AddComponent<Recorder>(log, "card");
  Node& label = Box(card, "Label", {30, 60}, {40, 20});
  label.AddComponent<engine::Text>().SetText("Junk");
  Node& slot = Box("Slot", {300, 100}, {60, 80});
  auto& slotRecorder = slot.AddComponent<Recorder>(log, "slot");

  events.PointerMoved({100, 160});  // over the label: the card is entered through it
  events.PointerMoved({100, 110});  // from the label to the card itself: still inside
  EXPECT_EQ(log, (std::vector<std::string>{"card.Enter"}));
  log.clear();

  // A press and release without moving is a click.
  events.PointerDown();
  events.PointerUp();
  EXPECT_EQ(log, (std::vector<std::string>{"card.Down", "card.Up", "card.Click"}));
  log.clear();

  events.PointerDown();
  events.PointerMoved({104, 110});  // 4 units: below the threshold of 5
  EXPECT_EQ(log, (std::vector<std::string>{"card.Down"}));
  EXPECT_FALSE(events.IsDragging());
  // Now 6 units from the press at (100, 110), so the drag begins, and the same move already
  // delivers the first Drag after BeginDrag.
  events.PointerMoved({106, 110});
  EXPECT_EQ(log, (std::vector<std::string>{"card.Down", "card.BeginDrag", "card.Drag"}));
  EXPECT_EQ(events.GetDragged(), &card);
  log.clear();

  // Hovering keeps following the pointer during a drag and is reported before Drag, which still
  // goes to the card although the slot is now below.
  events.PointerMoved({300, 100});  // over the slot while dragging
  EXPECT_EQ(log, (std::vector<std::string>{"card.Exit", "slot.Enter", "card.Drag"}));
  log.clear();
  // EndDrag comes last, so the drop target has already run when the drag's source finishes up.
  events.PointerUp();
  EXPECT_EQ(log, (std::vector<std::string>{"card.Up", "slot.Drop", "card.EndDrag"}))
      << "the press is told, the node below gets the drop, and a drag is never a click";
  EXPECT_EQ(slotRecorder.droppedNode, &card);
  EXPECT_FALSE(events.IsDragging());
  log.clear();

  // A press that wanders off before the release is not a click either (the card has no drag
  // threshold to cross back: it is dragged, so use a node without drag handlers).
  cardRecorder.SetEnabled(false);
  Node& plain = Box("Plain", {450, 100}, {60, 60});
  int clicks = 0;
  plain.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  events.PointerMoved({450, 100});
  events.PointerDown();
  // Plain reaches up to y = 130, so the release at 200 is no longer over the pressed node.
  events.PointerMoved({450, 200});
  events.PointerUp();
  EXPECT_EQ(clicks, 0);

  events.PointerLeave();  // the finger lifted
  EXPECT_EQ(events.GetHovered(), nullptr);
  // This exit comes from the move to Plain, the first one after the journal was cleared with the
  // pointer over the slot. PointerLeave adds nothing, since by then the pointer was over no
  // recorder.
  EXPECT_EQ(log, (std::vector<std::string>{"slot.Exit"}));
}

TEST_F(UiEventTest, ElementsMovingUnderAStillPointerGetEnterAndExitEachFrame) {
  Node& panel = Box("Panel", {100, 100}, {50, 50});
  panel.AddComponent<Recorder>(log, "panel");
  events.PointerMoved({300, 100});
  panel.anchoredPosition = {300, 100};
  // No time has to pass: a zero step is enough to test again at the pointer's last position.
  world.Step(0.0);
  panel.SetActive(false);
  world.Step(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"panel.Enter"}))
      << "a node hidden under the pointer gets no exit: its handlers are off";
  // Being shown again counts as a new entry, so a second Enter arrives with no Exit between.
  // Handlers cannot rely on the two coming in pairs.
  panel.SetActive(true);
  world.Step(0.0);
  panel.anchoredPosition = {100, 100};
  world.Step(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"panel.Enter", "panel.Enter", "panel.Exit"}));
}

TEST(UiClick, OnlyWhenTheButtonAndEveryGroupAboveAreInteractable) {
  const struct {
    bool button, group, outer, ignoreParents;
    // Each case tries a pointer click and a Submit: 2 means both got through, 0 neither, and 1
    // would mean that one path skips a check.
    int clicks;
  } cases[] = {
      {true, true, true, false, 2},  {false, true, true, false, 0}, {true, false, true, false, 0},
      {true, true, false, false, 0}, {true, true, false, true, 2},  // the inner group ignores the outer
  };
  for (const auto& c : cases) {
    World world;
    Node& outer = world.CreateNode("Outer");
    outer.FillParent();
    outer.AddComponent<CanvasGroup>().interactable = c.outer;
    Node& panel = outer.CreateChild("Panel");
    panel.FillParent();
    auto& group = panel.AddComponent<CanvasGroup>();
    group.interactable = c.group;
    group.ignoreParentGroups = c.ignoreParents;
    Node& node = panel.CreateChild("Button");
    node.AddComponent<Image>();
    auto& button = node.AddComponent<Button>();
    button.SetInteractable(c.button);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto& events = world.GetService<EventSystem>();
    events.PointerMoved(node.GetWorldPosition());
    events.PointerDown();
    events.PointerUp();
    // Selected by hand so that Submit has its target whatever the press did to the selection.
    events.SetSelected(&node);
    events.Submit();
    EXPECT_EQ(clicks, c.clicks) << c.button << c.group << c.outer << c.ignoreParents;
    EXPECT_EQ(button.IsInteractable(), c.clicks > 0);
  }
}

TEST_F(UiEventTest, ClickListenersAreRemovedByHandleAndOnlyTheLeftButtonClicks) {
  Button& button = MakeButton("Play", {100, 100});
  std::vector<int> calls;
  const auto first = button.onClick.AddListener([&] { calls.push_back(1); });
  // Declared ahead of the listener because the lambda captures it by reference; it is assigned
  // before any click can run the lambda.
  engine::ListenerHandle second;
  second = button.onClick.AddListener([&] {
    calls.push_back(2);
    button.onClick.RemoveListener(second);  // removing itself while it runs
  });
  // Registered after the listener that removes itself, and must still run in that same round
  // rather than be skipped as the list shrinks.
  button.onClick.AddListener([&] { calls.push_back(3); });
  events.PointerMoved({100, 100});
  events.PointerDown(engine::PointerButton::Right);
  events.PointerUp(engine::PointerButton::Right);
  EXPECT_TRUE(calls.empty());
  events.PointerDown();
  events.PointerUp();
  button.onClick.RemoveListener(first);
  events.PointerDown();
  events.PointerUp();
  // The first left click gives 1, 2, 3. By the second, listener 2 has removed itself and listener
  // 1 was removed by handle, which leaves one more 3.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(button.onClick.GetListenerCount(), 1u);
}

TEST_F(UiEventTest, PressSelectsAndAPressElsewhereClearsTheSelection) {
  Button& play = MakeButton("Play", {100, 100});
  // Has an image but nothing selectable, so a press here hits a node and still clears the
  // selection, without waiting for the release.
  Box("Backdrop", {400, 200}, {100, 100});
  events.PointerMoved({100, 100});
  events.PointerDown();
  events.PointerUp();
  EXPECT_EQ(events.GetSelected(), &play.GetNode());
  // The pointer is still over the button, so being selected takes precedence over being hovered.
  EXPECT_EQ(play.GetCurrentState(), engine::Selectable::State::Selected);
  events.PointerMoved({400, 200});
  events.PointerDown();
  EXPECT_EQ(events.GetSelected(), nullptr);
  EXPECT_EQ(play.GetCurrentState(), engine::Selectable::State::Normal);
}

TEST_F(UiEventTest, NavigationPicksTheNearestInteractableInTheDirection) {
  // A grid of buttons 100 apart, with a few irregular ones.
  Button& centre = MakeButton("Centre", {200, 150});
  Button& right = MakeButton("Right", {300, 150});
  Button& farRight = MakeButton("FarRight", {400, 150});
  Button& up = MakeButton("Up", {200, 250});
  Button& upRightNear = MakeButton("UpRightNear", {240, 190});  // nearer than `right`, 45 degrees off
  Button& left = MakeButton("Left", {100, 150});
  Button& down = MakeButton("Down", {200, 50});
  down.SetInteractable(false);
  Button& downFar = MakeButton("DownFar", {210, 0});
  (void)farRight;

  const struct {
    MoveDirection direction;
    Button* expected;
  } cases[] = {
      {MoveDirection::Right, &upRightNear},  // cos 45 / 56.6 beats cos 0 / 100
      {MoveDirection::Up, &upRightNear},
      {MoveDirection::Left, &left},
      {MoveDirection::Down, &downFar},  // the disabled one is skipped
  };
  for (const auto& c : cases) {
    // Starts from the centre each time, because Navigate moves the selection. Candidates compare
    // by cosine over distance: 0.707 / 56.6 = 0.0125 for upRightNear against 1 / 100 = 0.01 for
    // right and for up.
    events.SetSelected(&centre.GetNode());
    events.Navigate(c.direction);
    EXPECT_EQ(events.GetSelected(), &c.expected->GetNode()) << static_cast<int>(c.direction);
  }

  // An explicit link wins; explicit mode without a link goes nowhere; vertical mode ignores sideways.
  centre.navigation.selectOnRight = &right;
  EXPECT_EQ(centre.FindSelectable(MoveDirection::Right), &right);
  centre.navigation.mode = engine::Selectable::Navigation::Mode::Explicit;
  EXPECT_EQ(centre.FindSelectable(MoveDirection::Up), nullptr);
  centre.navigation.mode = engine::Selectable::Navigation::Mode::Vertical;
  // Cleared so that the null result for Right comes from the mode and not from following or
  // missing a link.
  centre.navigation.selectOnRight = nullptr;
  EXPECT_EQ(centre.FindSelectable(MoveDirection::Right), nullptr);
  EXPECT_EQ(centre.FindSelectable(MoveDirection::Up), &upRightNear);
  up.GetNode().AddComponent<CanvasGroup>().interactable = false;
  upRightNear.GetNode().SetActive(false);
  // No other button qualifies, as the remaining ones are level with the centre or below it.
  EXPECT_EQ(centre.FindSelectable(MoveDirection::Up), nullptr) << "group-disabled and inactive are skipped";

  // A held direction steps once, then repeats after the delay.
  events.SetSelected(&left.GetNode());
  // The larger component decides, so (1, 0.1) counts as right, and the first step happens at once
  // without time passing.
  events.SetNavigateVector({1, 0.1f});
  EXPECT_EQ(events.GetSelected(), &centre.GetNode());
  // In vertical mode the centre has no neighbour to the right, and the repeat would get stuck
  // here.
  centre.navigation.mode = engine::Selectable::Navigation::Mode::Automatic;
  world.Advance(0.45);
  EXPECT_EQ(events.GetSelected(), &centre.GetNode());
  // Now 0.55 in total, so the delay ends between 0.45 and 0.55. It has fired once; a second repeat
  // would have reached farRight.
  world.Advance(0.1);
  EXPECT_EQ(events.GetSelected(), &right.GetNode());
  // A zero vector releases the direction, so the further second does not carry the selection on to
  // farRight.
  events.SetNavigateVector({});
  world.Advance(1);
  EXPECT_EQ(events.GetSelected(), &right.GetNode());
}

}  // namespace
