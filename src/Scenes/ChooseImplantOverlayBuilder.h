#pragma once

#include "engine/core/Node.h"

class ChooseImplantOverlay;
class ImplantBox;
class SaveData;

// Builds the implant chooser under a scene's canvas: a dimmed layer that takes every click, the
// heading and three implant cards side by side, each with its choose button. Hidden until
// `ChooseImplantOverlay::Open`.
class ChooseImplantOverlayBuilder {
 public:
  static ChooseImplantOverlay& Build(engine::Node& canvas, SaveData& saveData);
  // One implant card (icon above its name and rules text) on `parent`, for showing only.
  static ImplantBox& BuildCard(engine::Node& parent, engine::Vec2 size);
};
