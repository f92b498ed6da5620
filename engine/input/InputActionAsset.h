#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ControlPath.h"

namespace engine {

// Button: pressed and released, performed once per press. Value: performed whenever a non-zero
// value changes, cancelled at rest. Pass-through: performed at every change of any bound control,
// rest included, without choosing among controls.
enum class InputActionType : uint8_t { Button, Value, PassThrough };
enum class InputValueType : uint8_t { Button, Axis, Vector2, Vector3, Rotation };
enum class CompositeType : uint8_t { None, Vector2, OneModifier };
enum class CompositePart : uint8_t { None, Up, Down, Left, Right, Modifier, Binding };

struct InputBindingDefinition {
  std::string name;  // a composite's name ("Keyboard"), a part's role ("up"), or empty
  std::string path;  // as written; empty on a composite
  std::string groups;
  uint16_t action = 0;
  CompositeType composite = CompositeType::None;  // set on a composite
  CompositePart part = CompositePart::None;       // set on a composite's parts
  uint16_t compositeIndex = 0;                    // a part's composite
  uint16_t partCount = 0;                         // a composite's parts, which follow it
  std::optional<ControlPath> control;             // a plain binding's or part's control, when known

  bool IsComposite() const { return composite != CompositeType::None; }
  bool IsPartOfComposite() const { return part != CompositePart::None; }
};

struct InputActionDefinition {
  std::string name;
  uint16_t map = 0;
  InputActionType type = InputActionType::Button;
  InputValueType valueType = InputValueType::Button;
  bool initialStateCheck = false;
  std::vector<uint16_t> bindings;  // its plain bindings and composites, in order
};

struct InputActionMapDefinition {
  std::string name;
  uint16_t firstAction = 0;
  uint16_t actionCount = 0;
};

// The parsed action set: maps, actions and bindings, read once from JSON and shared, unchanged,
// by every instance (`InputActionSet`) made from it.
class InputActionAsset {
 public:
  // Nothing (and a log line) when the file cannot be read or is not an action set. Entries that
  // are wrong are logged and left out; the rest of the set loads.
  static std::shared_ptr<const InputActionAsset> Load(const std::filesystem::path& file);
  // `source` names the text in log lines.
  static std::shared_ptr<const InputActionAsset> Parse(std::string_view json, std::string_view source);

  const std::string& GetName() const { return name_; }
  std::span<const InputActionMapDefinition> GetMaps() const { return maps_; }
  std::span<const InputActionDefinition> GetActions() const { return actions_; }
  std::span<const InputBindingDefinition> GetBindings() const { return bindings_; }

  // -1 when there is none.
  int FindMap(std::string_view name) const;
  int FindAction(std::string_view map, std::string_view action) const;
  // "Map/Action", or an action's name alone (the first map that has it).
  int FindAction(std::string_view path) const;

  // Indices of the plain bindings and parts that may name the control at `offset` of a device of
  // `kind` (the layout still has to match).
  std::span<const uint16_t> BindingsOn(DeviceKind kind, uint16_t offset) const;

  // A copy with the paths of some plain bindings or parts changed (a player's own keys), and
  // nothing else: the same maps, actions and binding indices. Nothing (logged) when an index is
  // not a plain binding or part, or a path names no known control.
  struct PathChange {
    uint16_t binding = 0;
    std::string path;
  };
  std::shared_ptr<const InputActionAsset> WithPaths(std::span<const PathChange> changes) const;

 private:
  class Parser;
  void BuildIndex();
  std::string name_;
  std::vector<InputActionMapDefinition> maps_;
  std::vector<InputActionDefinition> actions_;
  std::vector<InputBindingDefinition> bindings_;
  std::vector<std::vector<uint16_t>> byControl_[kDeviceKindCount];
};

}  // namespace engine
