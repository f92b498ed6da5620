#pragma once

#include "engine/core/Node.h"

class CrewOverlay;
class ImplantBox;
class SaveData;

// Builds a hero's details under a scene's canvas: a dimmed layer that takes every click, a pop-up
// whose scrolled content shows the hero (portrait, class, level, health, experience, kills and
// falls), the installed implant and the implants waiting in the run, each with an install button;
// and the confirmation asked before an implant is replaced. Hidden until
// `CrewOverlay::OpenInventory`.
class CrewOverlayBuilder {
 public:
  static CrewOverlay& Build(engine::Node& canvas, SaveData& saveData);
  // One implant as a row: icon on the left, name and rules text beside it, and an install button
  // on the right when `install` is set.
  static ImplantBox& BuildRow(engine::Node& parent, engine::Vec2 size, bool install);
};
