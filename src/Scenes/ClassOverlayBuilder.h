#pragma once

#include "engine/core/Node.h"

class ClassOverlay;
class SaveData;

// Builds the class page over everything else on `canvas`: a dimmed layer that takes every click
// while shown, the class's title, description and keyword note, and a scrolled list of its class
// cards above its starting deck. Hidden until it opens. The crew and quest screens open it from
// their hero boxes; the shop's crew details open it for a hero's class.
class ClassOverlayBuilder {
 public:
  static ClassOverlay& Build(engine::Node& canvas, SaveData& saveData);
};
