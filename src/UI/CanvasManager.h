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

  // The layout a world is made to show whatever its screen (`vexlane --layout`, tests); AUTO
  // leaves it to the screen.
  class LayoutChoice : public engine::WorldService {
   public:
    explicit LayoutChoice(engine::World&) {}
    LAYOUT layout = LAYOUT::AUTO;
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
};
