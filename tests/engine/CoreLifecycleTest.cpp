#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::World;

std::vector<std::string>* gLog = nullptr;  // the journal of the test that is running

struct Journal : engine::Component {
  std::string tag;
  explicit Journal(std::string t) : tag(std::move(t)) {}
  void Note(const char* hook) {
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
  world.SetBuildScene(&scene);
  Node& a = world.CreateNode("A");
  a.AddComponent<Journal>("a");
  Node& b = a.CreateChild("B");
  b.AddComponent<Journal>("b");
  Node& hidden = world.CreateNode("Hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Journal>("h");
  EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is being built";

  world.ActivateScene(scene);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  log.clear();

  world.Step(0.02);  // exactly one fixed step
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                           "b.Update"}));
  log.clear();

  world.Step(0.01);  // no fixed step due
  EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "b.Update"}));
  log.clear();

  hidden.SetActive(true);  // woken late: Awake now, Start before its first frame
  world.Step(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.Start", "a.Update", "b.Update",
                                           "h.Update"}));
  log.clear();

  world.Destroy(a);
  EXPECT_NE(world.Find("A"), nullptr) << "destruction waits for the end of the frame";
  world.Step(0.0);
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
  Ref<engine::Component> baseRef = componentRef;

  world.Destroy(parent);
  EXPECT_TRUE(parentRef && childRef && componentRef) << "still alive until the frame ends";
  EXPECT_TRUE(parent.IsDestroyPending());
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
  EXPECT_EQ(other.GetComponentCount(), 0u);
}

TEST_F(CoreTest, DisabledComponentStartsWhenFirstEnabled) {
  Node& node = world.CreateNode("N");
  auto& journal = node.AddComponent<Journal>("n");
  journal.SetEnabled(false);
  world.Step(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.OnDisable"}));
  log.clear();
  journal.SetEnabled(true);
  world.Step(0.0);
  EXPECT_EQ(log, (std::vector<std::string>{"n.OnEnable", "n.Start", "n.Update"}));
}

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

  EXPECT_EQ(leaf.GetComponentInParent<Journal>()->tag, "leaf");
  EXPECT_EQ(mid.GetComponentInParent<Journal>()->tag, "root");
  EXPECT_EQ(root.GetComponentsInChildren<Journal>().size(), 2u);
  const auto all = root.GetComponentsInChildren<Journal>(true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1]->tag, "leaf") << "hierarchy order";
  EXPECT_EQ(root.Find("Mid/Leaf"), &leaf);
  EXPECT_FALSE(off.IsActiveInHierarchy());
  root.SetActive(false);
  EXPECT_FALSE(leaf.IsActiveInHierarchy());
  EXPECT_TRUE(leaf.IsActiveSelf());
}

TEST(RectTransform, AnchorsPivotAndRotationMapToCanvas) {
  World world;
  Node& panel = world.CreateNode("Panel");  // centred 100 x 100
  EXPECT_EQ(panel.GetWorldPosition(), (engine::Vec2{288, 162}));
  Node& corner = panel.CreateChild("Corner");
  corner.anchorMin = corner.anchorMax = {1, 1};
  corner.pivot = {1, 1};
  corner.sizeDelta = {20, 10};
  EXPECT_EQ(corner.GetWorldPosition(), (engine::Vec2{338, 212}));
  EXPECT_TRUE(corner.ContainsWorldPoint({330, 205}));
  EXPECT_FALSE(corner.ContainsWorldPoint({310, 205}));

  Node& stretch = panel.CreateChild("Stretch");
  stretch.FillParent();
  stretch.sizeDelta = {-10, -10};
  EXPECT_EQ(stretch.GetSize(), (engine::Vec2{90, 90}));

  panel.localEulerAngles.z = 90;  // the corner now sits at the top-left
  const engine::Vec2 p = corner.GetWorldPosition();
  EXPECT_NEAR(p.x, 238, 1e-3);
  EXPECT_NEAR(p.y, 212, 1e-3);
  panel.localScale = {2, 2, 1};
  EXPECT_TRUE(panel.ContainsWorldPoint({288 + 90, 162}));
  panel.localScale = {0, 0, 1};
  EXPECT_FALSE(panel.ContainsWorldPoint({288, 162})) << "scaled to nothing covers nothing";
  panel.localScale = {2, 2, 1};

  corner.SetWorldPosition({300, 150});
  EXPECT_NEAR(corner.GetWorldPosition().x, 300, 1e-3);
  EXPECT_NEAR(corner.GetWorldPosition().y, 150, 1e-3);
}

}  // namespace
