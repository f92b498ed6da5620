#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class ClassOverlay;
class InputGroup;
class SaveData;
class SelectedCrewBox;

// Pieces the crew and quest scenes share: the canvas with its sound player, buttons in the art's
// four styles, the chosen-hero box, and the world's input for screens with shortcuts.
class CrewWidgets {
 public:
  // The scene's root canvas ("Canvas") with its background, the sound player of the scene and the
  // stack of its input groups.
  static engine::Node& Canvas(engine::World& world, SaveData& saveData);
  // The input group of a screen, overlay or pop-up shown on `node`; the scene's base group when
  // `initial` (the screen the scene opens on).
  static InputGroup& Group(engine::Node& node, engine::Node* firstButton, bool initial,
                           bool closeOnKey = true);
  // A button of the style "Default", "Primary", "Danger" or "Gold" with a centred label.
  static engine::Node& Button(engine::Node& parent, std::string name, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, std::string_view style,
                              std::string_view label, float fontSize = 8);
  // A chosen-hero box (portrait in its frame, name, class) that opens `classOverlay` when clicked.
  static SelectedCrewBox& CrewBox(engine::Node& parent, std::string name, engine::Vec2 position,
                                  ClassOverlay& classOverlay);
  // A label that is never drawn: what the screen reader says for its parent.
  static engine::Node& AccessibleLabel(engine::Node& parent);
  // The world's input and the game's action set, when the program has given the input service its
  // resources; nothing otherwise (then screens have no shortcuts).
  static void WorldInput(engine::World& world, engine::InputSystem*& input,
                         std::shared_ptr<const engine::InputActionAsset>& asset);
};
