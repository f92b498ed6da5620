#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// Keeps a stretched panel of the phone layout clear of the screen's notch and rounded corners:
// its top edge comes down below the unsafe band at the top, its bottom edge (when asked) up above
// the unsafe band at the bottom. A node of fixed height held to the top (or the bottom) edge moves
// down (or up) whole instead. Outside the phone layout it does nothing.
class SafeArea : public engine::Component {
 public:
  engine::Ref<engine::Node> canvas;  // the scene's canvas, for the pixels per unit
  engine::Ref<engine::Node> rect;    // this node when empty
  bool safeTop = true;
  bool safeBottom = false;

  void Start() override;
};
