// The decorative and layout widgets: a drifting scenery layer, the phone's safe area, scroll views
// tuned per platform and the diagnostics corner, each looked at as the player would see it.
#include <gtest/gtest.h>

#include <cmath>

#include "UI/CanvasManager.h"
#include "UI/Display.h"
#include "UI/ParallaxEffect.h"
#include "UI/ProfileInfo.h"
#include "UI/SafeArea.h"
#include "UI/ScrollViewDefaults.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryUsage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/DataFixtures.h"

namespace {

// A platform of a chosen kind, screen and safe area.
class TestPlatform : public datatest::FixedPlatform {
 public:
  using FixedPlatform::FixedPlatform;
  engine::PlatformKind GetKind() const override { return kind; }
  engine::Vec2 GetScreenSize() const override { return screen; }
  float GetDpi() const override { return dpi; }
  bool HasTouchScreen() const override { return touch; }
  engine::Rect GetSafeArea() const override { return safe; }
  // Public fields, so a case can change them after the platform is installed. The defaults
  // describe a long Android touch phone whose whole screen is safe.
  engine::PlatformKind kind = engine::PlatformKind::Android;
  engine::Vec2 screen{2400, 1080};
  float dpi = 400;
  bool touch = true;
  engine::Rect safe{{0, 0}, {2400, 1080}};
};

// Installs a TestPlatform for the length of a scope. The tests declare it before their World, so
// the world is destroyed while the test platform is still in place.
class PlatformScope {
 public:
  PlatformScope() {
    auto owned = std::make_unique<TestPlatform>(std::filesystem::temp_directory_path());
    // The plain pointer is taken before the move, because Install becomes the owner; afterwards it
    // is the only way to reach the fields.
    platform = owned.get();
    previous_ = engine::Platform::Install(std::move(owned));
  }
  // Putting the previous platform back ends the test platform's installation, so the pointer must
  // not be used beyond the scope.
  ~PlatformScope() { engine::Platform::Install(std::move(previous_)); }
  TestPlatform* platform;

 private:
  std::unique_ptr<engine::Platform> previous_;
};

// A positive speed moves the layer left. From x = 50 at 10 units a second it needs 10 seconds to
// reach the mirrored place at -50, where it jumps back to 50 and starts again.
TEST(ParallaxEffect, DriftsToTheMirroredPlaceAndStartsOver) {
  engine::World world;
  engine::Node& layer = world.CreateNode("Layer");
  layer.anchoredPosition = {50, 7};
  layer.AddComponent<ParallaxEffect>().speed = 10;
  world.Advance(1);
  EXPECT_NEAR(layer.anchoredPosition.x, 40, 0.5f);
  EXPECT_FLOAT_EQ(layer.anchoredPosition.y, 0) << "held on its line";
  float lowest = layer.anchoredPosition.x;
  bool wrapped = false;
  // One second has passed, so 9 remain until the jump; 12 seconds of small steps leave room for
  // it, and the loop stops as soon as it is seen.
  for (int i = 0; i < 12 * 60; ++i) {
    const float before = layer.anchoredPosition.x;
    world.Advance(1.0 / 60);
    lowest = std::min(lowest, layer.anchoredPosition.x);
    // The drift only ever lowers x here, so a rise can only be the jump back.
    if (layer.anchoredPosition.x > before) {
      wrapped = true;
      EXPECT_NEAR(layer.anchoredPosition.x, 50, 0.5f) << "back where it started";
      break;
    }
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GT(lowest, -50.5f) << "never beyond the mirrored place";

  // A layer that drifts right, or starts on the side it drifts to, crosses just as far.
  engine::Node& right = world.CreateNode("Right");
  // Starting at -30 and drifting right, this layer has its mirrored place at 30; after two seconds
  // it is at -30 + 20 = -10, still on its way.
  right.anchoredPosition = {-30, 0};
  right.AddComponent<ParallaxEffect>().speed = -10;
  engine::Node& left = world.CreateNode("Left");
  left.anchoredPosition = {-30, 0};
  left.AddComponent<ParallaxEffect>().speed = 10;
  world.Advance(2);
  EXPECT_NEAR(right.anchoredPosition.x, -10, 0.5f);
  // This one already starts on the side it drifts to, so it is first moved across to 30 and then
  // drifts 20 units to about 10. The wider tolerance allows for the step in which it jumps.
  EXPECT_NEAR(left.anchoredPosition.x, 30 - 20, 1) << "jumped once to the far side, then drifted";
}

// A full-screen panel of the phone layout keeps its edges out of the screen's unsafe bands.
TEST(SafeArea, MovesThePanelsEdgesInsideTheSafeAreaOnPhonesOnly) {
  struct Case {
    const char* what;
    engine::PlatformKind kind;
    bool safeBottom;
    // Measured from the middle of the canvas, so the edges of an untouched panel lie at 162 and
    // -162, half of 324.
    float top, bottom;  // the panel's edges in canvas units afterwards
  };
  // 1080 pixels over 324 units: 10/3 pixels a unit; 60 pixels of notch on top, 30 at the bottom.
  const Case cases[] = {
      {"phone, top", engine::PlatformKind::Android, false, 162 - 18, -162},
      {"phone, both", engine::PlatformKind::Android, true, 162 - 18, -162 + 9},
      {"desktop", engine::PlatformKind::Linux, true, 162, -162},
  };
  for (const Case& c : cases) {
    PlatformScope scope;
    scope.platform->kind = c.kind;
    scope.platform->touch = c.kind == engine::PlatformKind::Android;
    scope.platform->screen = {2400, 1080};
    // The second pair is a size and y counts up from the bottom: 30 pixels are unsafe below and
    // 1080 - 30 - 990 = 60 above, which is 9 and 18 canvas units.
    scope.platform->safe = {{0, 30}, {2400, 1080 - 90}};
    engine::World world;
    engine::Node& canvas = world.CreateNode("Canvas");
    canvas.sizeDelta = {576, 324};
    engine::Node& panel = canvas.CreateChild("Panel");
    // Anchored to opposite corners with no extra size, the panel fills the canvas exactly, so any
    // shift of its edges comes from SafeArea.
    panel.anchorMin = {0, 0};
    panel.anchorMax = {1, 1};
    panel.sizeDelta = {0, 0};
    auto& area = panel.AddComponent<SafeArea>();
    area.canvas = &canvas;
    area.safeBottom = c.safeBottom;
    world.Advance(0.05);
    const engine::Rect rect = panel.GetLocalRect();
    // Subtracting the canvas's own origin leaves the edge in canvas units, wherever the canvas
    // itself lies in the world.
    const float top = panel.LocalToWorld(rect.max()).y - canvas.LocalToWorld({0, 0}).y;
    const float bottom = panel.LocalToWorld(rect.min).y - canvas.LocalToWorld({0, 0}).y;
    EXPECT_NEAR(top, c.top, 0.01f) << c.what;
    EXPECT_NEAR(bottom, c.bottom, 0.01f) << c.what;
  }
}

// A bar of fixed height held to an edge keeps its height and moves clear of that edge's band.
TEST(SafeArea, MovesABarHeldToAnEdgeWholeOutOfTheBand) {
  PlatformScope scope;
  scope.platform->kind = engine::PlatformKind::Android;
  scope.platform->touch = true;
  scope.platform->screen = {1080, 1920};  // upright: 1920 pixels over 576 units
  // The safe height leaves 50 pixels free at the bottom and 100 at the top; the bands differ so
  // that a mix-up of the two edges would show.
  scope.platform->safe = {{0, 50}, {1080, 1920 - 50 - 100}};
  engine::World world;
  world.SetCanvasSize({324, 576});
  engine::Node& canvas = world.CreateNode("Canvas");
  canvas.sizeDelta = {324, 576};
  // The return type is spelled out because a lambda would otherwise deduce a plain Node and try to
  // copy it instead of referring to the child in the canvas.
  auto bar = [&canvas](const char* name, float anchorY, bool top) -> engine::Node& {
    engine::Node& node = canvas.CreateChild(name);
    node.anchorMin = node.anchorMax = {0.5f, anchorY};
    // Half the bar's height of 24, so a bar anchored to an edge lies just inside it. The middle
    // bar also gets -12, since its anchor is above 0.
    node.anchoredPosition = {0, anchorY > 0 ? -12.0f : 12.0f};
    node.sizeDelta = {324, 24};
    auto& area = node.AddComponent<SafeArea>();
    area.canvas = &canvas;
    area.safeTop = top;
    area.safeBottom = !top;
    return node;
  };
  engine::Node& top = bar("Top", 1, true);
  engine::Node& bottom = bar("Bottom", 0, false);
  engine::Node& middle = bar("Middle", 0.5f, true);
  world.Advance(0.05);
  // 10/3 pixels to a unit: the top band of 100 pixels moves its bar by 30 units to -42, the bottom
  // band of 50 moves its bar by 15 to 27.
  const float unit = 1920.0f / 576;
  EXPECT_NEAR(top.anchoredPosition.y, -12 - 100 / unit, 0.01f);
  EXPECT_NEAR(bottom.anchoredPosition.y, 12 + 50 / unit, 0.01f);
  EXPECT_FLOAT_EQ(top.sizeDelta.y, 24) << "a bar keeps its height";
  EXPECT_FLOAT_EQ(middle.anchoredPosition.y, 0 - 12) << "held to no edge, nothing moves";
}

TEST(ScrollViewDefaults, TouchScreensGlideAndSpringWindowsWheelsJump) {
  struct Case {
    engine::PlatformKind kind;
    bool inertia;
    engine::ScrollRect::MovementType movement;
    float sensitivity;
  };
  using M = engine::ScrollRect::MovementType;
  const Case cases[] = {
      {engine::PlatformKind::Android, true, M::Elastic, 1},
      {engine::PlatformKind::IOS, true, M::Elastic, 1},
      {engine::PlatformKind::Windows, false, M::Clamped, 75},
      {engine::PlatformKind::MacOS, true, M::Clamped, 1},
      {engine::PlatformKind::Linux, false, M::Unrestricted, 30},  // left as the scene made it
  };
  // Only the kind changes; the platform reports a touch screen in each case, so the values are
  // seen to follow the kind alone.
  for (const Case& c : cases) {
    PlatformScope scope;
    scope.platform->kind = c.kind;
    engine::World world;
    engine::Node& view = world.CreateNode("View");
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    // Movement and sensitivity start at values that no tuned platform uses, so a setting left
    // untouched would show; Linux must keep all three.
    scroll.inertia = false;
    scroll.movementType = M::Unrestricted;
    scroll.scrollSensitivity = 30;
    view.AddComponent<ScrollViewDefaults>();
    world.Advance(0.05);
    EXPECT_EQ(scroll.inertia, c.inertia) << static_cast<int>(c.kind);
    EXPECT_EQ(scroll.movementType, c.movement) << static_cast<int>(c.kind);
    EXPECT_EQ(scroll.scrollSensitivity, c.sensitivity) << static_cast<int>(c.kind);
  }
}

TEST(ProfileInfo, ShowsFramesPerSecondAndMemoryEveryHalfSecondOfRealTime) {
  engine::World world;
  engine::Node& corner = world.CreateNode("Profile");
  auto& info = corner.AddComponent<ProfileInfo>();
  for (const char* name : {"Fps", "Memory", "Gpu"}) corner.CreateChild(name).AddComponent<engine::Text>();
  info.fpsText = corner.FindChild("Fps");
  info.memoryText = corner.FindChild("Memory");
  info.gpuText = corner.FindChild("Gpu");
  // With the time scale at 0 game time stands still, so the display can only be driven by real
  // time.
  world.SetTimeScale(0);  // a paused game still counts its frames
  // 20 steps of 0.02 make 0.4 seconds, short of the first refresh; the ten steps after the check
  // carry it past 0.5, at 50 frames a second.
  for (int i = 0; i < 20; ++i) world.Step(0.02);
  EXPECT_EQ(Display::GetText(info.fpsText), "") << "nothing before the first half second";
  for (int i = 0; i < 10; ++i) world.Step(0.02);
  EXPECT_EQ(Display::GetText(info.fpsText), "FPS: 50");
  // The amounts depend on the machine running the test, so only the fixed words around them are
  // checked.
  EXPECT_EQ(Display::GetText(info.memoryText).rfind("Allocated: ", 0), 0u);
  EXPECT_NE(Display::GetText(info.memoryText).find(", Reserved: "), std::string::npos);
  EXPECT_NE(Display::GetText(info.gpuText).find(",  Sys Memory: "), std::string::npos);

  // Halves round to the even neighbour.
  EXPECT_EQ(ProfileInfo::FpsLine(25, 0.5), "FPS: 50");
  // 61 frames in 2 seconds are 30.5, which goes down to the even 30, while 63 are 31.5 and go up
  // to 32; rounding halves up would give 31 for the first.
  EXPECT_EQ(ProfileInfo::FpsLine(61, 2), "FPS: 30");
  EXPECT_EQ(ProfileInfo::FpsLine(63, 2), "FPS: 32");
  engine::MemoryUsage usage;
  usage.allocated = 3u << 20;
  usage.reserved = 5u << 20;
  usage.unusedReserved = 2u << 20;
  // 8 GiB do not fit in 32 bits, hence the 64-bit literal; shown in MiB they are 8192. No GPU
  // figure is set, so that part reads unknown.
  usage.systemMemory = 8ull << 30;
  EXPECT_EQ(ProfileInfo::MemoryLine(usage), "Allocated: 3 MiB, Reserved: 5 MiB, Unused 2 MiB");
  EXPECT_EQ(ProfileInfo::GpuLine(usage), "GPU memory: unknown,  Sys Memory: 8192 MiB");
}

// The phone layout: Android, and Linux touch screens too, when the screen is long (2:1 or more)
// or small (under 7 inches across); a chosen layout overrides the screen.
TEST(CanvasManager, ThePhoneLayoutFollowsTheScreenUnlessOneIsChosen) {
  struct Case {
    const char* what;
    engine::PlatformKind kind;
    bool touch;
    engine::Vec2 screen;
    float dpi;
    bool phone;
  };
  using K = engine::PlatformKind;
  // Size is the diagonal in inches: 1600 by 1200 pixels is 2000 along the diagonal, at 300 dpi
  // about 6.7. A ratio of exactly 2, as in 720 by 1440, already counts as long. With a density of
  // 0 no size can be worked out, and the screen is not taken as small.
  const Case cases[] = {
      {"long Android phone", K::Android, true, {2400, 1080}, 400, true},
      {"long, upright", K::Android, true, {1080, 2160}, 100, true},
      {"small Android screen", K::Android, true, {1600, 1200}, 300, true},  // 6.7 in
      {"Android tablet", K::Android, true, {2560, 1600}, 280, false},       // 10.8 in
      {"Linux phone", K::Linux, true, {720, 1440}, 260, true},              // long
      {"Linux touch laptop", K::Linux, true, {1920, 1080}, 150, false},     // 14.7 in
      {"Linux phone without touch", K::Linux, false, {720, 1440}, 260, false},
      {"Windows, small", K::Windows, true, {800, 480}, 200, false},
      {"no density known", K::Android, true, {1600, 1200}, 0, false},
  };
  for (const Case& c : cases) {
    PlatformScope scope;
    scope.platform->kind = c.kind;
    scope.platform->touch = c.touch;
    scope.platform->screen = c.screen;
    scope.platform->dpi = c.dpi;
    engine::World world;
    // In a new world nothing is chosen yet, so the first answer comes from the screen alone.
    EXPECT_EQ(CanvasManager::IsMobile(), c.phone) << c.what;
    world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::PHONE;
    EXPECT_TRUE(CanvasManager::IsMobile()) << c.what;
    world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::DESKTOP;
    EXPECT_FALSE(CanvasManager::IsMobile()) << c.what;
    // Going back to AUTO must bring back the screen's answer, so an earlier choice leaves nothing
    // behind.
    world.GetService<CanvasManager::LayoutChoice>().layout = CanvasManager::LAYOUT::AUTO;
    EXPECT_EQ(CanvasManager::IsMobile(), c.phone) << c.what;
  }
  EXPECT_EQ(CanvasManager::ParseLayout("phone"), CanvasManager::LAYOUT::PHONE);
  // Names must match in case as well; an unknown one gives no value rather than a default layout.
  EXPECT_EQ(CanvasManager::ParseLayout("Phone"), std::nullopt);
}

// Upright only in the phone layout: always where the phone can be locked upright (Android), else
// as the window is shaped, unless the world is told how the screen is held.
TEST(CanvasManager, ThePhoneLayoutIsUprightWhereLockedElseAsTheWindowIsShaped) {
  using K = engine::PlatformKind;
  using O = CanvasManager::ORIENTATION;
  struct Case {
    const char* what;
    K kind;
    CanvasManager::LAYOUT layout;
    O orientation;
    engine::Vec2 window;
    bool portrait;
  };
  const engine::Vec2 tall{720, 1440}, wide{1440, 720};
  // The window's shape decides only for a phone layout that is neither locked nor told: Android is
  // upright even in a wide window, and an orientation given outright wins over both the lock and
  // the shape. The desktop layout ignores even PORTRAIT.
  const Case cases[] = {
      {"Android locks upright", K::Android, CanvasManager::LAYOUT::PHONE, O::AUTO, wide, true},
      {"Linux phone held upright", K::Linux, CanvasManager::LAYOUT::PHONE, O::AUTO, tall, true},
      {"Linux phone on its side", K::Linux, CanvasManager::LAYOUT::PHONE, O::AUTO, wide, false},
      {"told to lie sideways", K::Android, CanvasManager::LAYOUT::PHONE, O::LANDSCAPE, tall, false},
      {"told to stand upright", K::Linux, CanvasManager::LAYOUT::PHONE, O::PORTRAIT, wide, true},
      {"the desktop never stands", K::Linux, CanvasManager::LAYOUT::DESKTOP, O::PORTRAIT, tall, false},
  };
  for (const Case& c : cases) {
    PlatformScope scope;
    scope.platform->kind = c.kind;
    engine::World world;
    auto& choice = world.GetService<CanvasManager::LayoutChoice>();
    choice.layout = c.layout;
    choice.orientation = c.orientation;
    // The window is passed in, so its shape is judged from this argument and not from the
    // platform's screen, which stays at 2400 by 1080 throughout.
    EXPECT_EQ(CanvasManager::IsPortrait(c.window), c.portrait) << c.what;
  }
  EXPECT_EQ(CanvasManager::CanvasSize(true), (engine::Vec2{324, 576}));
  EXPECT_EQ(CanvasManager::CanvasSize(false), (engine::Vec2{576, 324}));
  EXPECT_EQ(CanvasManager::ParseOrientation("portrait"), O::PORTRAIT);
  EXPECT_EQ(CanvasManager::ParseOrientation("upright"), std::nullopt);
}

}  // namespace
