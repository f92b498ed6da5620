/*
 * Builds small UI trees in a fresh world, flattens them through the UI context into draw commands,
 * and checks what comes out and in which order. The tests cover hierarchy order, fades, clips,
 * transforms, partly filled and sliced images, button states, sprite sizes and nodes lifted above
 * the rest. A build reads the tree as it stands at that moment, so a test changes a node and
 * simply builds again. The fixture shares one list between builds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIContext.h"

namespace {

using engine::CanvasGroup;
using engine::DrawCommand;
using engine::Image;
using engine::Node;
using engine::World;
using Kind = engine::DrawCommand::Kind;

class UiDrawListTest : public testing::Test {
 protected:
  // The context is a service of the world, so world must stay declared above it: members are made
  // in declaration order, whatever this list says.
  UiDrawListTest() : context(world.GetService<engine::UIContext>()) {}
  // Quads are told apart by the red channel of their colour.
  const std::vector<DrawCommand>& Build() {
    // Each build refills the same list, so a command reference from an earlier build must not be
    // read after the next one; copy out a value that has to last.
    context.BuildDrawList(list);
    return list.Commands();
  }
  // The tag comes back unchanged in the command's red, while alpha is the image's own, before any
  // group fades it.
  Image& Tagged(Node& node, float tag, float alpha = 1) {
    auto& image = node.AddComponent<Image>();
    image.color = {tag, 0, 0, alpha};
    return image;
  }
  World world;
  engine::UIContext& context;
  engine::DrawList list;
};

TEST_F(UiDrawListTest, HierarchyOrderWithGroupAlphaClipsAndScenes) {
  engine::Scene& scene = world.CreateScene("Battle");
  world.SetBuildScene(&scene);
  Node& a = world.CreateNode("A");
  Tagged(a, 0.1f);
  Tagged(a.CreateChild("A1"), 0.2f, 0.5f);
  a.CreateChild("A2").AddComponent<engine::Text>().SetText("Hi");
  Node& hidden = world.CreateNode("Hidden");
  Tagged(hidden, 0.3f);
  hidden.SetActive(false);
  Node& faded = world.CreateNode("Faded");
  faded.AddComponent<CanvasGroup>().alpha = 0.5f;
  Node& inner = faded.CreateChild("Inner");
  inner.AddComponent<CanvasGroup>().alpha = 0.5f;
  Tagged(inner, 0.4f, 0.8f);
  Node& own = inner.CreateChild("Own");
  auto& ownGroup = own.AddComponent<CanvasGroup>();
  ownGroup.alpha = 0.9f;
  // Cuts the chain of fades here: 0.9 stays 0.9 instead of becoming 0.9 x 0.5 x 0.5 = 0.225.
  ownGroup.ignoreParentGroups = true;
  Tagged(own, 0.5f);
  Node& gone = faded.CreateChild("Gone");
  // A group faded to nothing drops its quads altogether; no command with alpha 0 is expected for
  // tag 0.6.
  gone.AddComponent<CanvasGroup>().alpha = 0;
  Tagged(gone, 0.6f);
  Node& window = world.CreateNode("Window");
  window.sizeDelta = {100, 50};
  window.AddComponent<engine::RectMask>();
  Node& nested = window.CreateChild("Nested");
  nested.sizeDelta = {80, 80};
  // The mask's own image lies inside its clip: PushClip comes before the 0.7 quad, and the pops
  // follow once the children are done.
  nested.AddComponent<engine::RectMask>();
  Tagged(nested, 0.7f);
  Node& far = nested.CreateChild("Far");
  far.anchoredPosition = {300, 0};  // entirely outside both clips: culled
  Tagged(far, 0.8f);
  world.SetBuildScene(nullptr);

  Node& overlay = world.CreateNode("Overlay");  // no scene is active yet: the persistent one
  Tagged(overlay, 0.9f);

  EXPECT_EQ(Build().size(), 1u) << "a scene still being built is not drawn";
  world.ActivateScene(scene);
  const auto& commands = Build();
  // Only quads have their colour compared, so the numbers beside the text and the clips are
  // fillers.
  const struct {
    Kind kind;
    float tag, alpha;
  } expected[] = {
      {Kind::Quad, 0.1f, 1},    {Kind::Quad, 0.2f, 0.5f}, {Kind::Text, 1, 1},
      {Kind::Quad, 0.4f, 0.2f},  // 0.8 x 0.5 x 0.5
      {Kind::Quad, 0.5f, 0.9f},  // its own group only
      {Kind::PushClip, 0, 0},   {Kind::PushClip, 0, 0},   {Kind::Quad, 0.7f, 1},
      {Kind::PopClip, 0, 0},    {Kind::PopClip, 0, 0},    {Kind::Quad, 0.9f, 1},  // persistent scene last
  };
  ASSERT_EQ(commands.size(), std::size(expected));
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].kind, expected[i].kind) << i;
    if (expected[i].kind == Kind::Quad) {
      EXPECT_FLOAT_EQ(commands[i].color.r, expected[i].tag) << i;
      EXPECT_FLOAT_EQ(commands[i].color.a, expected[i].alpha) << i;
    }
  }
  // Nested clips are already cut to the clip around them, in canvas units.
  EXPECT_EQ(commands[5].rect.min, (engine::Vec2{238, 137}));
  EXPECT_EQ(commands[5].rect.size, (engine::Vec2{100, 50}));
  // Centred on (288, 162) like the window, the 80 x 80 rect would start at y 122. The window spans
  // y 137 to 187, which leaves 50 of its height, while x is narrower than the window and stays
  // whole.
  EXPECT_EQ(commands[6].rect.min, (engine::Vec2{248, 137}));
  EXPECT_EQ(commands[6].rect.size, (engine::Vec2{80, 50}));
}

TEST_F(UiDrawListTest, TransformsMatchTheNodesAndImagesFillTheirPart) {
  Node& panel = world.CreateNode("Panel");
  panel.anchorMin = {0, 0};
  panel.anchorMax = {1, 0.5f};
  panel.sizeDelta = {-20, 0};
  panel.anchoredPosition = {5, 30};
  panel.localEulerAngles = {0, 0, 30};
  panel.localScale = {1.5f, 0.5f, 1};
  Node& bar = panel.CreateChild("Bar");
  bar.anchorMin = {0, 1};
  bar.anchorMax = {0, 1};
  bar.pivot = {0, 1};
  bar.sizeDelta = {120, 10};
  // Turning a child under a 1.5 by 0.5 scale shears it, so all four linear terms matter, and the
  // tilts about x and y must be flattened as the node's own matrix flattens them.
  bar.localEulerAngles = {40, 20, -15};
  auto& image = bar.AddComponent<Image>();
  image.type = Image::Type::Filled;
  image.fillOrigin = 1;
  image.fillAmount = 0.25f;
  const auto& commands = Build();
  ASSERT_EQ(commands.size(), 1u);
  const engine::Affine2 expected = bar.GetWorldMatrix();
  const engine::Affine2& got = commands[0].transform;
  for (auto [x, y] : {std::pair{got.a, expected.a},
                      {got.b, expected.b},
                      {got.c, expected.c},
                      {got.d, expected.d},
                      {got.tx, expected.tx},
                      {got.ty, expected.ty}}) {
    EXPECT_NEAR(x, y, 1e-4);
  }
  // A bar a quarter full from the right: the right quarter of the rect and of the sprite.
  EXPECT_EQ(commands[0].rect.min, (engine::Vec2{90, -10}));
  // The pivot at the top left puts the local rect at x 0 to 120 and y -10 to 0. A quarter of 120
  // is 30, so the filled part runs from 90 to 120.
  EXPECT_EQ(commands[0].rect.size, (engine::Vec2{30, 10}));
  EXPECT_EQ(commands[0].uv.min, (engine::Vec2{0.75f, 0}));
  EXPECT_EQ(commands[0].uv.size, (engine::Vec2{0.25f, 1}));

  image.fillAmount = 0;
  EXPECT_TRUE(Build().empty()) << "an empty bar draws nothing";
  // fillAmount is still 0, yet the sliced image draws its whole 120 x 10 rect: the amount does not
  // apply to this type.
  image.type = Image::Type::Sliced;
  image.border[0] = 4;
  image.pixelsPerUnit = 2;
  image.material = engine::Material::Grey;
  const DrawCommand& sliced = Build().at(0);
  EXPECT_TRUE(sliced.sliced);
  EXPECT_EQ(sliced.border[0], 4);
  EXPECT_EQ(sliced.pixelsPerUnit, 2);
  EXPECT_EQ(sliced.material, engine::Material::Grey);
  EXPECT_EQ(sliced.rect.size, (engine::Vec2{120, 10}));
}

// A button's look follows the group above it without a call on the button: flipping the group's
// switch is enough for the next build to show another colour and sprite.
TEST_F(UiDrawListTest, ButtonsShowTheirStateIncludingTheirGroupsSwitch) {
  Node& panel = world.CreateNode("Panel");
  auto& group = panel.AddComponent<CanvasGroup>();
  Node& node = panel.CreateChild("Button");
  auto& image = node.AddComponent<Image>();
  image.SetSprite("UI/Button");
  auto& button = node.AddComponent<engine::Button>();
  button.spriteSwap = true;
  button.spriteState.disabledSprite = "UI/ButtonOff";
  EXPECT_EQ(Build().at(0).color, (engine::Color{1, 1, 1, 1}));
  const int normalSprite = Build().at(0).sprite;
  group.interactable = false;  // a frozen input group
  const DrawCommand& off = Build().at(0);
  EXPECT_EQ(off.color, button.colors.disabledColor);
  EXPECT_EQ(off.sprite, context.GetSprites().GetId("UI/ButtonOff"));
  EXPECT_EQ(button.GetCurrentState(), engine::Selectable::State::Disabled);
  group.interactable = true;
  EXPECT_EQ(Build().at(0).sprite, normalSprite);
}

TEST_F(UiDrawListTest, SpritesGiveNativeSizeAndAspect) {
  // Just the start of a PNG: the registry reads the size from the header.
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "vexlane_ui_sprites";
  std::filesystem::create_directories(folder);
  {
    std::ofstream png(folder / "Frame.png", std::ios::binary);
    // Eight signature bytes, then the IHDR chunk: its length 13, its name, and width 64 and height
    // 32 as big-endian 32-bit numbers.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                      'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 32};
    png.write(reinterpret_cast<const char*>(header), sizeof header);
  }
  engine::SpriteRegistry registry(folder.string());
  registry.GetId("Other");  // so that ids differ between the two registries
  Node& node = world.CreateNode("Frame");
  auto& image = node.AddComponent<Image>();
  image.SetSprite("Frame");
  const int before = image.GetActiveSpriteId();
  // The context uses this local object from here on, so it must be given nullptr before the test
  // returns.
  context.SetSpriteRegistry(&registry);
  EXPECT_EQ(image.GetActiveSpriteId(), registry.GetId("Frame")) << "looked up again in the new registry";
  EXPECT_NE(image.GetActiveSpriteId(), before);
  image.pixelsPerUnit = 2;
  image.SetNativeSize();
  EXPECT_EQ(node.GetSize(), (engine::Vec2{32, 16}));

  node.sizeDelta = {100, 100};
  image.preserveAspect = true;
  const DrawCommand& fitted = Build().at(0);
  EXPECT_EQ(fitted.rect.min, (engine::Vec2{-50, -25})) << "2:1 inside a square, about the pivot";
  // The width is the limit: 100 x 32 / 64 = 50 high, leaving 25 units empty above and below.
  EXPECT_EQ(fitted.rect.size, (engine::Vec2{100, 50}));
  context.SetSpriteRegistry(nullptr);
  std::filesystem::remove_all(folder);
}

TEST_F(UiDrawListTest, TheRegistryFollowsEnablingDisablingAndDestruction) {
  // Enough nodes to grow the table several times and to shuffle its runs when entries leave.
  std::vector<Node*> nodes;
  std::vector<Image*> images;
  for (int i = 0; i < 400; ++i) {
    Node& node = world.CreateNode("Node");
    images.push_back(&Tagged(node, 0.5f));
    nodes.push_back(&node);
  }
  std::vector<bool> drawn(nodes.size(), true);
  // The cases overlap, so a node can be off in several ways: 15 loses both its image and its
  // active state, and 0 is destroyed as well.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i % 3 == 0) images[i]->SetEnabled(false), drawn[i] = false;
    if (i % 5 == 0) nodes[i]->SetActive(false), drawn[i] = false;
    if (i % 7 == 0) world.Destroy(*nodes[i]), drawn[i] = false;
  }
  // The pointers at multiples of 7 must not be used from here on, which is why both later loops
  // skip them.
  world.Step(0);
  for (size_t i = 0; i < nodes.size(); i += 2) {
    if (i % 7 == 0) continue;
    // Undoes both switches, whichever was off: 30 had both off and is drawn again, while 15, being
    // odd, stays off.
    images[i]->SetEnabled(true);
    nodes[i]->SetActive(true);
    drawn[i] = true;
  }
  size_t expected = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i % 7 == 0) continue;
    EXPECT_EQ(engine::UIComponent::GetParts(*nodes[i]).graphic, drawn[i] ? images[i] : nullptr) << i;
    expected += drawn[i];
  }
  // 262 in all: 171 even indexes not divisible by 7, and 91 odd ones divisible by none of 3, 5 and
  // 7.
  EXPECT_EQ(Build().size(), expected);

  // A second graphic on a node takes over when the first is switched off.
  Node& twice = world.CreateNode("Twice");
  Image& first = Tagged(twice, 0.1f);
  Image& second = Tagged(twice, 0.2f);
  EXPECT_EQ(engine::UIComponent::GetParts(twice).graphic, &first);
  first.SetEnabled(false);
  EXPECT_EQ(engine::UIComponent::GetParts(twice).graphic, &second);
}

}  // namespace

// A tooltip belongs to its card but must show over the card beside it, over whatever comes later
// in the scene and outside the clip its card sits in; it is hit where it is seen.
TEST_F(UiDrawListTest, NodesDrawnOnTopComeLastUnclippedAndAreHitFirst) {
  engine::Scene& scene = world.CreateScene("Battle");
  world.SetBuildScene(&scene);
  Node& hand = world.CreateNode("Hand");
  hand.sizeDelta = {40, 40};
  // Measured from the hand's centre, this clip ends at x 20, the tip covers 10 to 70 and the
  // neighbour -50 to 50.
  hand.AddComponent<engine::RectMask>();
  Node& card = hand.CreateChild("Card");
  card.AddComponent<CanvasGroup>().alpha = 0.5f;
  Tagged(card, 0.1f);
  Node& tip = card.CreateChild("Tip");
  tip.drawOnTop = true;
  tip.sizeDelta = {60, 10};
  tip.anchoredPosition = {40, 0};  // reaches past the hand's clip
  Tagged(tip, 0.2f);
  Tagged(tip.CreateChild("TipText"), 0.3f);
  Node& neighbour = world.CreateNode("Neighbour");
  neighbour.sizeDelta = {100, 100};
  Tagged(neighbour, 0.4f);
  world.SetBuildScene(nullptr);
  world.ActivateScene(scene);

  const auto& commands = Build();
  std::vector<float> quads;
  for (const auto& c : commands)
    if (c.kind == Kind::Quad) quads.push_back(c.color.r);
  // Plain hierarchy order would give 0.1, 0.2, 0.3, 0.4; the tip moves behind the neighbour
  // together with its child, and the two keep their order.
  EXPECT_EQ(quads, (std::vector<float>{0.1f, 0.4f, 0.2f, 0.3f}));
  ASSERT_EQ(commands.back().kind, Kind::Quad);
  EXPECT_FLOAT_EQ(commands.back().color.a, 0.5f) << "it keeps the fade of the groups above it";
  EXPECT_EQ(commands[2].kind, Kind::PopClip) << "drawn after the hand's clip is closed";

  const engine::Vec2 overBoth = tip.LocalToWorld({-15, 0});  // over the neighbour and the hand's clip
  const engine::Vec2 outside = tip.LocalToWorld({25, 0});    // past the clip, still over the tip
  // The child answers instead of the tip because it is drawn after it, and the last one drawn is
  // hit first.
  EXPECT_EQ(context.Raycast(overBoth), &tip.GetChild(0));
  EXPECT_EQ(context.Raycast(outside), &tip.GetChild(0));
  // The ray test sees the flag at once, with no build in between: back in hierarchy order the
  // neighbour comes after the tip and wins.
  tip.drawOnTop = false;
  EXPECT_EQ(context.Raycast(overBoth), &neighbour);
}
