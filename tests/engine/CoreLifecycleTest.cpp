/*
 * Pins down the order of component hooks, deferred destruction, copying and lookups, and then the
 * arithmetic of rectangle transforms. In the first part components write "tag.hook" into one
 * shared journal, which the lifecycle tests clear between steps so that the next expectation
 * covers only new calls. World::Step moves a frame on and carries out pending destructions at its
 * end. The transform tests make a World of their own and compare its matrices with products of
 * local ones, bit for bit, because they guard shortcuts that must not change the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::World;

std::vector<std::string>* gLog = nullptr;  // the journal of the test that is running

// Writes down each hook the world calls on it. A copy made by Instantiate keeps the tag, so the
// original and the copy leave identical entries that a test can count.
struct Journal : engine::Component {
  std::string tag;
  explicit Journal(std::string t) : tag(std::move(t)) {}
  void Note(const char* hook) {
    // The pointer is null once TearDown has run, and the world is destroyed after that, so a hook
    // called that late is dropped.
    if (gLog) gLog->push_back(tag + "." + hook);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class CoreTest : public testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  std::vector<std::string> log;
  World world;
};

TEST_F(CoreTest, SceneLifecycleRunsInOrder) {
  engine::Scene& scene = world.CreateScene("Test");
  // Nodes made from here on belong to a scene that is not active yet, so their hooks wait for
  // ActivateScene.
  world.SetBuildScene(&scene);
  Node& a = world.CreateNode("A");
  a.AddComponent<Journal>("a");
  Node& b = a.CreateChild("B");
  b.AddComponent<Journal>("b");
  Node& hidden = world.CreateNode("Hidden");
  // Switched off before its component is added, so activating the scene leaves it asleep.
  hidden.SetActive(false);
  hidden.AddComponent<Journal>("h");
  EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is being built";

  world.ActivateScene(scene);
  // Each component is woken and enabled before the next one wakes, parent before child. An Awake
  // therefore cannot count on the nodes below it being awake.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();

  world.Step(0.02);  // exactly one fixed step
  // The phases do not mix: both Starts, then the fixed step for both, then both Updates, each in
  // hierarchy order.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                           "b.Update"}));
  log.clear();

  world.Step(0.01);  // no fixed step due
  EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update"}));
  log.clear();

  hidden.SetActive(true);  // woken late: Awake now, Start before its first frame
  world.Step(0.0);
  // h stands last in the tree, yet its Start comes before the Updates of a and b, because starting
  // is a phase of its own.
  EXPECT_EQ(log, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "a.Update", "b.Update",
                                           "h.Update"}));
  log.clear();

  world.Destroy(a);
  EXPECT_NE(world.Find("A"), nullptr) << "destruction waits for the end of the frame";
  world.Step(0.0);
  // Nodes marked for destruction still get the Update of that frame. Then the whole subtree is
  // disabled before any of it is destroyed, so an OnDestroy finds its relatives disabled already.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update", "h.Update", "a.OnDisable", "b.OnDisable",
                                           "a.OnDestroy", "b.OnDestroy"}));
  EXPECT_EQ(world.Find("A"), nullptr);
}

TEST_F(CoreTest, RefsReadNullAfterDeferredDestruction) {
  Node& parent = world.CreateNode("Parent");
  Node& child = parent.CreateChild("Child");
  auto& journal = child.AddComponent<Journal>("c");
  Ref<Node> parentRef = parent;
  Ref<Node> childRef = child;
  Ref<Journal> componentRef = journal;
  // A reference converted to the base type must follow the same component, so it has to turn null
  // with the others.
  Ref<engine::Component> baseRef = componentRef;

  world.Destroy(parent);
  EXPECT_TRUE(parentRef && childRef && componentRef) << "still alive until the frame ends";
  EXPECT_TRUE(parent.IsDestroyPending());
  // Only the parent was marked, but its child and the child's component go with it.
  world.Step(0.0);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);

  // Destroying a component alone leaves its node.
  Node& other = world.CreateNode("Other");
  Ref<Journal> alone = other.AddComponent<Journal>("o");
  world.Destroy(*alone);
  world.Step(0.0);
  EXPECT_FALSE(alone);
  // The node may still be used after the step, since only its component was marked.
  EXPECT_EQ(other.GetComponentCount(), 0u);
}

TEST_F(CoreTest, DisabledComponentStartsWhenFirstEnabled) {
  Node& node = world.CreateNode("N");
  auto& journal = node.AddComponent<Journal>("n");
  // With no scene being built the component woke as soon as it was added, which is why OnEnable is
  // in the journal before this takes effect.
  journal.SetEnabled(false);
  world.Step(0.0);
  // Start is missing although a frame has passed: it is held back until the component is enabled.
  EXPECT_EQ(log, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.OnDisable"}));
  log.clear();
  journal.SetEnabled(true);
  world.Step(0.0);
  // Awake is not repeated, and the held-back Start comes before the first Update.
  EXPECT_EQ(log, (std::vector<std::string>{"n.OnEnable", "n.Start", "n.Update"}));
}

// Holds one reference for each case that copying must tell apart: a node inside the copied tree, a
// component inside it and a node outside.
struct Holder : engine::Component {
  Ref<Node> label;
  Ref<Journal> journal;
  Ref<Node> outside;
};

TEST_F(CoreTest, InstantiateCopiesTreeAndPointsInnerRefsAtTheCopy) {
  Node& outside = world.CreateNode("Outside");
  Node& card = world.CreateNode("Card");
  card.sizeDelta = {64, 88};
  Node& label = card.CreateChild("Label");
  label.anchoredPosition = {3, 4};
  auto& holder = card.AddComponent<Holder>();
  holder.label = label;
  holder.journal = label.AddComponent<Journal>("label");
  holder.outside = outside;
  Node& hiddenChild = card.CreateChild("Hidden");
  hiddenChild.SetActive(false);

  Node& copy = world.Instantiate(card);
  auto* copied = copy.GetComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copy.sizeDelta, (engine::Vec2{64, 88}));
  // The copy must lead to its own label. Were it left at the template's, a change made through the
  // copy would show on the original.
  EXPECT_EQ(copied->label.Get(), copy.FindChild("Label"));
  EXPECT_NE(copied->label.Get(), &label);
  EXPECT_EQ(copied->journal.Get(), copy.FindChild("Label")->GetComponent<Journal>());
  EXPECT_EQ(copied->outside.Get(), &outside) << "references outside the template stay";
  EXPECT_FALSE(copy.FindChild("Hidden")->IsActiveSelf());
  EXPECT_EQ(std::count(log.begin(), log.end(), "label.Awake"), 2) << "the copy wakes like a new node";
}

TEST_F(CoreTest, ComponentQueriesFollowHierarchyAndActivity) {
  Node& root = world.CreateNode("Root");
  root.AddComponent<Journal>("root");
  Node& mid = root.CreateChild("Mid");
  Node& leaf = mid.CreateChild("Leaf");
  leaf.AddComponent<Journal>("leaf");
  Node& off = root.CreateChild("Off");
  off.AddComponent<Journal>("off");
  off.SetActive(false);

  // The search begins at the node itself, so leaf finds its own journal, while mid has none and
  // gets the one of root.
  EXPECT_EQ(leaf.GetComponentInParent<Journal>()->tag, "leaf");
  EXPECT_EQ(mid.GetComponentInParent<Journal>()->tag, "root");
  // Without the argument inactive nodes are left out, which leaves root and leaf; with true, Off
  // joins them as the third.
  EXPECT_EQ(root.GetComponentsInChildren<Journal>().size(), 2u);
  const auto all = root.GetComponentsInChildren<Journal>(true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1]->tag, "leaf") << "hierarchy order";
  EXPECT_EQ(root.Find("Mid/Leaf"), &leaf);
  EXPECT_FALSE(off.IsActiveInHierarchy());
  root.SetActive(false);
  // Activity in the hierarchy follows the ancestors, while the node's own flag below stays as it
  // was set.
  EXPECT_FALSE(leaf.IsActiveInHierarchy());
  EXPECT_TRUE(leaf.IsActiveSelf());
}

struct Shape : engine::Component {
  virtual int Sides() const { return 0; }
};
struct Square : Shape {
  int Sides() const override { return 4; }
};
struct Named {
  virtual ~Named() = default;
  virtual std::string Name() const = 0;
};
// The interface lies after the component part, so a cast to it moves the pointer.
struct Badge : engine::Component, Named {
  std::string text;
  explicit Badge(std::string t) : text(std::move(t)) {}
  Badge(const Badge&) = default;
  std::string Name() const override { return text; }
};

TEST_F(CoreTest, ComponentLookupsTakeTheFirstMatchAndCastAcrossInterfaces) {
  Node& node = world.CreateNode("Node");
  // Added before the plain Shape on purpose: a lookup that preferred an exact type match would
  // skip it and fail below.
  Square& square = node.AddComponent<Square>();
  Shape& shape = node.AddComponent<Shape>();
  Badge& badge = node.AddComponent<Badge>("gold");
  node.CreateChild("Child").AddComponent<Badge>("silver");
  // Asked twice: the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(node.GetComponent<Shape>(), &square) << "a subclass earlier in the list comes first";
    EXPECT_EQ(node.GetComponent<Square>(), &square);
    EXPECT_EQ(node.GetComponent<Shape>()->Sides(), 4);
    EXPECT_EQ(node.GetComponent<Badge>(), &badge);
    Named* named = node.GetComponent<Named>();
    // A remembered answer has to include the shift from the component to its interface part; the
    // bare component address would fail here.
    ASSERT_EQ(named, static_cast<Named*>(&badge));
    EXPECT_EQ(named->Name(), "gold");
    EXPECT_EQ(node.GetComponent<Journal>(), nullptr);
    EXPECT_EQ(node.GetComponentsInChildren<Shape>().size(), 2u);
    const auto names = node.GetComponentsInChildren<Named>();
    // The node's own badge comes first, then the child's.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1]->Name(), "silver");
  }
  EXPECT_EQ(square.As<Shape>(), &square);
  EXPECT_EQ(shape.As<Square>(), nullptr);
  EXPECT_EQ(badge.As<engine::Component>(), &badge);

  Node& copy = world.Instantiate(node);
  ASSERT_NE(copy.GetComponent<Named>(), nullptr);
  // The copy must be found through its own badge, not through an address remembered from the
  // original.
  EXPECT_EQ(copy.GetComponent<Named>(), static_cast<Named*>(copy.GetComponent<Badge>()));
  EXPECT_NE(copy.GetComponent<Badge>(), &badge);
  EXPECT_EQ(copy.GetComponent<Named>()->Name(), "gold");
}

TEST(RectTransform, AnchorsPivotAndRotationMapToCanvas) {
  World world;
  Node& panel = world.CreateNode("Panel");  // centred 100 x 100
  // The middle of the default canvas, from which the positions below are counted.
  EXPECT_EQ(panel.GetWorldPosition(), (engine::Vec2{288, 162}));
  Node& corner = panel.CreateChild("Corner");
  corner.anchorMin = corner.anchorMax = {1, 1};
  corner.pivot = {1, 1};
  corner.sizeDelta = {20, 10};
  // The panel's top-right corner is 50 units right of and above its centre: 288 + 50 = 338 and 162
  // + 50 = 212. The pivot {1, 1} puts the child's own top-right corner there.
  EXPECT_EQ(corner.GetWorldPosition(), (engine::Vec2{338, 212}));
  // The child reaches 20 left and 10 down from that point, covering x 318 to 338 and y 202 to 212.
  // So 330 is inside and 310 is not.
  EXPECT_TRUE(corner.ContainsWorldPoint({330, 205}));
  EXPECT_FALSE(corner.ContainsWorldPoint({310, 205}));

  Node& stretch = panel.CreateChild("Stretch");
  stretch.FillParent();
  stretch.sizeDelta = {-10, -10};
  // With stretched anchors sizeDelta is added to the parent's size instead of being the size: 100
  // - 10 = 90.
  EXPECT_EQ(stretch.GetSize(), (engine::Vec2{90, 90}));

  panel.localEulerAngles.z = 90;  // the corner now sits at the top-left
  const engine::Vec2 p = corner.GetWorldPosition();
  // A quarter turn takes the offset (50, 50) to (-50, 50), so x is 288 - 50 = 238 and y stays at
  // 212.
  EXPECT_NEAR(p.x, 238, 1e-3);
  EXPECT_NEAR(p.y, 212, 1e-3);
  panel.localScale = {2, 2, 1};
  // Doubled, the panel reaches 100 from its centre; at its plain size 90 would lie outside the 50.
  EXPECT_TRUE(panel.ContainsWorldPoint({288 + 90, 162}));
  panel.localScale = {0, 0, 1};
  EXPECT_FALSE(panel.ContainsWorldPoint({288, 162})) << "scaled to nothing covers nothing";
  // A zero scale cannot be undone, and the next step has to turn a canvas position back into one
  // local to this panel.
  panel.localScale = {2, 2, 1};

  // The parent is both turned and doubled here, so the position comes back right only if both are
  // reversed.
  corner.SetWorldPosition({300, 150});
  EXPECT_NEAR(corner.GetWorldPosition().x, 300, 1e-3);
  EXPECT_NEAR(corner.GetWorldPosition().y, 150, 1e-3);
}

}  // namespace

namespace {

bool SameBits(const engine::Affine2& a, const engine::Affine2& b) {
  // Comparing bytes tells 0.0f from -0.0f, which == treats as equal, so a shortcut that loses a
  // zero's sign is caught.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The world matrix is the product of the local ones up the tree, to the last bit (zeros' signs
// included), for turned, tilted, mirrored and plain nodes, and for trees deeper than the walk's
// own stack.
TEST(RectTransform, WorldMatrixIsTheProductOfLocalMatrices) {
  World world;
  Node* node = &world.CreateNode("Root");
  node->localEulerAngles.z = 12.5f;
  std::vector<Node*> chain{node};
  for (int i = 1; i < 80; ++i) {
    node = &node->CreateChild("Level" + std::to_string(i));
    node->anchorMin = {0.1f * static_cast<float>(i % 3), 0.2f};
    node->anchorMax = {0.9f, 0.3f + 0.05f * static_cast<float>(i % 5)};
    node->pivot = {0.25f, 0.75f};
    node->anchoredPosition = {static_cast<float>(i % 7) - 3.0f, i % 2 ? -0.0f : 1.5f};
    node->sizeDelta = {10.0f + static_cast<float>(i), -4.0f};
    // Spreads the kinds of node over the chain, so that plain, tilted, mirrored and zero-scaled
    // ones meet as parent and child; level 6, for example, takes case 0 under a level that keeps
    // its default turn and scale.
    switch (i % 6) {
      case 0:
        node->localEulerAngles = {0, 0, -0.0f};
        break;
      case 1:
        node->localEulerAngles = {20, 0, 0};
        break;
      case 2:
        node->localScale = {-1, 0.5f, 1};
        break;
      case 3:
        node->localEulerAngles = {0, -30, 7};
        break;
      case 4:
        node->localScale = {1, -0.0f, 1};
        break;
      default:
        break;
    }
    chain.push_back(node);
  }
  engine::Affine2 product;
  for (size_t i = 0; i < chain.size(); ++i) {
    const engine::Affine2 local = chain[i]->GetLocalMatrix();
    // Multiplied from the root downwards, since rounding makes another grouping differ in the last
    // bits. The root's matrix is taken as it is: multiplying by an identity could turn a -0.0f
    // into 0.0f.
    product = i == 0 ? local : product * local;
    EXPECT_TRUE(SameBits(chain[i]->GetWorldMatrix(), product)) << "at depth " << i;
  }
  // An unturned node's local matrix is the general product's, bit for bit.
  Node& plain = world.CreateNode("Plain");
  plain.anchoredPosition = {-0.0f, 3};
  plain.localScale = {-2, -0.0f, 1};
  const engine::Vec2 at = plain.GetLocalPosition();
  // Translation, rotation and scale in full, with an angle of zero. The term -sin(0) is -0.0f, and
  // a shortcut for unturned nodes must end with the same signs.
  const engine::Affine2 general =
      engine::Affine2::Translate(at) *
      engine::Affine2{std::cos(0.0f), std::sin(0.0f), -std::sin(0.0f), std::cos(0.0f), 0, 0} *
      engine::Affine2::Scale({-2, -0.0f});
  EXPECT_TRUE(SameBits(plain.GetLocalMatrix(), general));
}

// Works out the expected matrix without calling GetWorldMatrix, so it cannot repeat a stale
// answer. The recursion reaches the root first and multiplies downwards, the same grouping as in
// the chain test.
engine::Affine2 ProductUpTo(const Node& node) {
  const engine::Affine2 local = node.GetLocalMatrix();
  return node.GetParent() ? ProductUpTo(*node.GetParent()) * local : local;
}

// The place worked out last is used again only while nothing it came from has changed: every
// field of the node's and its ancestors' rect transforms, the parent itself and the canvas.
TEST(RectTransform, WorldMatrixFollowsEveryChangeAboveIt) {
  World world;
  Node& root = world.CreateNode("Root");
  Node& mid = root.CreateChild("Mid");
  Node& leaf = mid.CreateChild("Leaf");
  Node& other = world.CreateNode("Other");
  other.anchoredPosition = {40, -20};
  // The changes pile up: each one starts from the state the earlier ones left, and the moves at
  // the end rely on that order. The angle set to -0.0f equals 0.0f under ==, so only a comparison
  // of bits notices it.
  const std::vector<std::function<void()>> changes = {
      [&] { leaf.anchoredPosition.x += 3; },
      [&] { leaf.localEulerAngles.z = 30; },
      [&] {
        mid.anchorMin = {0, 0};
      },
      [&] {
        mid.anchorMax = {1, 0.5f};
      },
      [&] {
        mid.pivot = {0, 1};
      },
      [&] {
        mid.sizeDelta = {-8, 4};
      },
      [&] {
        mid.localScale = {2, 0.5f, 1};
      },
      [&] {
        mid.localEulerAngles = {10, 20, 0};
      },
      [&] { root.anchoredPosition.y -= 7; },
      [&] { root.sizeDelta.x = 300; },
      [&] { root.localEulerAngles.z = -0.0f; },
      [&] {
        world.SetCanvasSize({640, 360});
      },
      [&] { mid.SetParent(&other); },
      [&] { leaf.SetParent(nullptr); },
      [&] { leaf.SetParent(&mid); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    (void)leaf.GetWorldMatrix();
    // The matrix was asked for just before, so an answer is already remembered and this change has
    // to make it invalid.
    changes[i]();
    EXPECT_TRUE(SameBits(leaf.GetWorldMatrix(), ProductUpTo(leaf))) << "after change " << i;
    // Mid is checked as well, because its own remembered matrix is the one leaf builds on.
    EXPECT_TRUE(SameBits(mid.GetWorldMatrix(), ProductUpTo(mid))) << "after change " << i;
  }
  // A new parent at the address of a destroyed one is still a new parent.
  for (int round = 0; round < 20; ++round) {
    Node& temporary = world.CreateNode("Temporary");
    // A different place in each round, so an answer kept from the previous temporary parent does
    // not match.
    temporary.anchoredPosition = {static_cast<float>(round), 0};
    leaf.SetParent(&temporary);
    EXPECT_TRUE(SameBits(leaf.GetWorldMatrix(), ProductUpTo(leaf))) << "round " << round;
    // Leaf moves away before the temporary node is destroyed; otherwise it would be destroyed
    // along with it.
    leaf.SetParent(&mid);
    world.Destroy(temporary);
    // The step carries out the destruction, which frees the address for the next round's node.
    world.Step(0.01);
  }
}

}  // namespace
