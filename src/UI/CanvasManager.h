#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

// Shows the desktop or the phone canvas of a scene.
class CanvasManager : public engine::Component {
 public:
  enum class LAYOUT { AUTO, PHONE, DESKTOP };
  enum class ORIENTATION { AUTO, PORTRAIT, LANDSCAPE };

  // The layout a world is made to show whatever its screen (`vexlane --layout`, tests); AUTO
  // leaves it to the screen.
  class LayoutChoice : public engine::WorldService {
   public:
    explicit LayoutChoice(engine::World&) {}
    LAYOUT layout = LAYOUT::AUTO;
    // How the phone layout's screen is held; AUTO: locked upright where the platform can lock it,
    // else the window's shape.
    ORIENTATION orientation = ORIENTATION::AUTO;
  };

  engine::Ref<engine::Node> desktopCanvas;
  engine::Ref<engine::Node> mobileCanvas;

  void Awake() override;
  // The phone layout: a long or small screen, on Android or on a Linux touch screen (many Linux
  // phones run desktop builds), unless the current world's layout is chosen.
  static bool IsMobile();
  // The rule alone, for a screen of `pixels` at `dpi`.
  static bool IsPhoneScreen(engine::Vec2 pixels, float dpi);
  // "phone", "desktop" or "auto"; none for anything else.
  static std::optional<LAYOUT> ParseLayout(std::string_view name);
  // "portrait", "landscape" or "auto"; none for anything else.
  static std::optional<ORIENTATION> ParseOrientation(std::string_view name);
  // Whether the current world lays out upright for a window of `windowPixels`: only in the phone
  // layout, always on a platform that locks the phone upright (Android), else when the window is
  // taller than wide (a desktop build cannot lock its window).
  static bool IsPortrait(engine::Vec2 windowPixels);
  // The canvas in units: 576 x 324, or the same turned upright.
  static engine::Vec2 CanvasSize(bool portrait);
};
