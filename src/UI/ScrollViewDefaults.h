#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ScrollRect;
enum class PlatformKind;
}  // namespace engine

// Tunes a scroll view to what its platform's players expect: touch screens glide and spring back
// at the ends, a Windows mouse wheel moves far per notch without gliding, macOS trackpads glide.
class ScrollViewDefaults : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;  // this node's when empty

  void Start() override;
  static void Apply(engine::ScrollRect& scrollRect, engine::PlatformKind platform);
};
