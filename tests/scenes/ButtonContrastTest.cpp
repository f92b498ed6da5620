/*
 * Measures how readable button labels are by comparing the label colour with pixels read from the
 * real sprite files. For each kit and style the test builds a button, takes the sprite and tint of
 * each state, and turns both colours into luminances and then a contrast ratio. The enabled states
 * are measured first because the disabled check is relative to the normal contrast.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Scenes/CrewWidgets.h"
#include "Scenes/MenuKit.h"
#include "Scenes/PanelKit.h"
#include "Scenes/ShopKit.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Relative luminance of an sRGB colour.
double Luminance(engine::Color c) {
  // Undoes the sRGB curve, which is linear near black and a power above it; channels are expected
  // in 0 to 1.
  auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The contrast of two luminances, each first darkened by `light` (the screen filter's scanline
// band lets 72 % through; 1 without the filter).
double Contrast(double a, double b, double light) {
  a *= light;
  b *= light;
  // The order of the two does not matter. White on black gives 1.05 / 0.05 = 21, and at light 0.72
  // only 0.77 / 0.05 = 15.4, so the filter costs contrast.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The face of a button sprite: its middle pixel, where the label sits.
engine::Color Face(const std::string& sprite) {
  const std::string file = std::string(VEX_TEST_RESOURCES) + "/Sprites/" + sprite + ".png";
  SDL_Surface* loaded = IMG_Load(file.c_str());
  // EXPECT records the failure but does not stop, so the return below keeps a null surface from
  // being used.
  EXPECT_NE(loaded, nullptr) << file;
  if (!loaded) return {};
  // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, which is
  // the order p is read in.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
  // Rows are stepped by pitch, in bytes, because a row may be padded beyond its width times 4.
  const uint8_t* p = pixels + (surface->h / 2) * surface->pitch + (surface->w / 2) * 4;
  // Copied out before the surface is freed, since p points into its pixels. Alpha is dropped and
  // the face taken as opaque.
  const engine::Color face{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  SDL_FreeSurface(surface);
  return face;
}

// Plain alpha blending: a channel of 1 at alpha 0.5 over 0.2 gives 0.6.
engine::Color Over(engine::Color top, float alpha, engine::Color ground) {
  return {top.r * alpha + ground.r * (1 - alpha), top.g * alpha + ground.g * (1 - alpha),
          top.b * alpha + ground.b * (1 - alpha), 1};
}

// Every button of every kit in every style: its label reads at 4.5 : 1 or better on each state's
// face, with the screen filter on and off; a disabled one's label fades and reads as disabled.
TEST(ButtonContrastTest, EveryButtonStyleKeepsItsLabelReadableAndShowsWhenDisabled) {
  using Make = std::function<engine::Node&(engine::Node&, const char*)>;
  // The lambdas even out the signatures: MenuKit takes the label text before the style, the other
  // kits after it.
  const struct {
    const char* kit;
    Make make;
  } kits[] = {
      {"menu",
       [](engine::Node& p, const char* s) -> engine::Node& {
         return MenuKit::MakeButton(p, "B", {0.5f, 0.5f}, {0, 0}, {60, 16}, "Ab", s);
       }},
      {"panel",
       [](engine::Node& p, const char* s) -> engine::Node& {
         return PanelKit::Button(p, "B", {0.5f, 0.5f}, {0, 0}, {60, 16}, s, "Ab");
       }},
      {"shop",
       [](engine::Node& p, const char* s) -> engine::Node& {
         return ShopKit::Button(p, "B", {0.5f, 0.5f}, {0, 0}, {60, 16}, s, "Ab");
       }},
      {"crew",
       [](engine::Node& p, const char* s) -> engine::Node& {
         return CrewWidgets::Button(p, "B", {0.5f, 0.5f}, {0, 0}, {60, 16}, s, "Ab");
       }},
  };
  engine::World world;
  engine::Node& root = world.CreateNode("Root");
  for (const auto& kit : kits) {
    for (const char* style : {"Default", "Primary", "Danger", "Gold"}) {
      SCOPED_TRACE(std::string(kit.kit) + " " + style);
      engine::Node& node = kit.make(root, style);
      auto* button = node.GetComponent<engine::Button>();
      auto* label = node.FindChild("Label") ? node.FindChild("Label")->GetComponent<engine::Text>() : nullptr;
      // A failed ASSERT leaves the whole test, so the remaining styles and kits are not checked.
      ASSERT_TRUE(button && label);
      const engine::Color ink = label->color;
      const auto& states = button->spriteState;
      const struct {
        const char* state;
        std::string sprite;
        engine::Color tint;
      } enabled[] = {
          {"normal", node.GetComponent<engine::Image>()->GetSprite(), button->colors.normalColor},
          {"highlighted", states.highlightedSprite, button->colors.highlightedColor},
          {"pressed", states.pressedSprite, button->colors.pressedColor},
          {"selected", states.selectedSprite, button->colors.selectedColor},
      };
      // Zero means not measured yet; a real contrast is at least 1. The first one taken is kept,
      // which is the normal state without the filter when that state has a sprite.
      double normal = 0;
      for (const auto& e : enabled) {
        // Without a sprite name there is no file for Face to load.
        if (e.sprite.empty()) continue;
        engine::Color face = Face(e.sprite);
        if (button->colorTint) face = {face.r * e.tint.r, face.g * e.tint.g, face.b * e.tint.b, 1};
        for (double light : {1.0, 0.72}) {
          const double contrast = Contrast(Luminance(ink), Luminance(face), light);
          EXPECT_GE(contrast, 4.5) << e.state << (light < 1 ? " with the filter" : "");
          if (normal == 0) normal = contrast;
        }
      }
      // Disabled: the label fades over the disabled face, clearly below the enabled contrast.
      ASSERT_FALSE(states.disabledSprite.empty());
      engine::Color face = Face(states.disabledSprite);
      if (button->colorTint) {
        const engine::Color t = button->colors.disabledColor;
        face = {face.r * t.r, face.g * t.g, face.b * t.b, 1};
      }
      const engine::Color faded = Over(ink, button->disabledContentAlpha, face);
      const double disabled = Contrast(Luminance(faded), Luminance(face), 1);
      // The bound follows the style's own contrast: a normal 10 demands less than 6, while a bare
      // 4.5 leaves only 2.0 to 2.7.
      EXPECT_LT(disabled, normal * 0.6) << "a disabled label does not stay bright";
      EXPECT_GE(disabled, 2.0) << "it can still be read";
    }
  }
}

}  // namespace
