/*
 * Turns the JSON text of an input action set into a shared, read-only asset of maps, actions and
 * bindings held in flat vectors that refer to one another by index. Load reads a file and hands
 * its text to Parse, which has a Parser fill a fresh asset map by map and then build the index
 * from controls to bindings. A bad entry is logged and skipped, while unusable JSON or a missing
 * map list gives a null result. Rebinding never edits an asset in place: WithPaths copies it,
 * changes the copy and rebuilds that copy's index.
 */
#include "engine/input/InputActionAsset.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// A missing key and a value of another type both come back as an empty string, so callers can't
// tell them apart. The type test comes first because get would throw on a non-string.
std::string StringField(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::optional<InputActionType> ParseActionType(std::string_view text) {
  if (text == "button") return InputActionType::Button;
  if (text == "value") return InputActionType::Value;
  if (text == "passThrough") return InputActionType::PassThrough;
  return std::nullopt;
}

std::optional<InputValueType> ParseValueType(std::string_view text) {
  if (text == "button") return InputValueType::Button;
  if (text == "axis") return InputValueType::Axis;
  if (text == "vector2") return InputValueType::Vector2;
  if (text == "vector3") return InputValueType::Vector3;
  if (text == "rotation") return InputValueType::Rotation;
  return std::nullopt;
}

std::optional<CompositeType> ParseCompositeType(std::string_view text) {
  if (text == "2DVector") return CompositeType::Vector2;
  if (text == "OneModifier") return CompositeType::OneModifier;
  return std::nullopt;
}

// The same word is accepted or refused depending on the composite: "up" is a part of a 2DVector,
// but gives nothing for a OneModifier.
std::optional<CompositePart> ParsePart(CompositeType composite, std::string_view text) {
  if (composite == CompositeType::Vector2) {
    if (text == "up") return CompositePart::Up;
    if (text == "down") return CompositePart::Down;
    if (text == "left") return CompositePart::Left;
    if (text == "right") return CompositePart::Right;
  } else if (composite == CompositeType::OneModifier) {
    if (text == "modifier") return CompositePart::Modifier;
    if (text == "binding") return CompositePart::Binding;
  }
  return std::nullopt;
}
}  // namespace

// Builds an asset from JSON, logging each entry it has to leave out.
class InputActionAsset::Parser {
 public:
  Parser(InputActionAsset& asset, std::string_view source) : asset_(asset), source_(source) {}

  bool Run(const Json& root) {
    // The order of the tests matters: indexing a const JSON object with a key it doesn't have is
    // undefined, so contains has to pass before root["maps"] is read.
    if (!root.is_object() || !root.contains("maps") || !root["maps"].is_array()) {
      Log::Error(source_, ": not an input action set (no \"maps\" list)");
      return false;
    }
    asset_.name_ = StringField(root, "name");
    // Entries that fail inside ParseMap are dropped without making Run fail, so an asset may load
    // with fewer maps, actions or bindings than its text lists.
    for (const Json& map : root["maps"]) ParseMap(map);
    asset_.BuildIndex();
    return true;
  }

 private:
  void ParseMap(const Json& map) {
    const std::string name = map.is_object() ? StringField(map, "name") : std::string{};
    if (name.empty()) {
      Log::Error(source_, ": an action map without a name is left out");
      return;
    }
    // Map names have to be unique because FindMap returns the first match. The actions and
    // bindings of a repeated map are dropped along with it.
    if (asset_.FindMap(name) >= 0) {
      Log::Error(source_, ": action map \"", name, "\" appears twice; the second is left out");
      return;
    }
    const auto mapIndex = static_cast<uint16_t>(asset_.maps_.size());
    // A map owns one contiguous run of actions_, starting at the current end of the vector. If the
    // first map added 3 actions, the second gets firstAction 3 and a count that grows from 0.
    InputActionMapDefinition definition{name, static_cast<uint16_t>(asset_.actions_.size()), 0};
    asset_.maps_.push_back(definition);
    // Actions are read before bindings, whatever their order in the JSON, because ParseBinding
    // looks up each action by name and would otherwise find none.
    if (const auto it = map.find("actions"); it != map.end() && it->is_array()) {
      for (const Json& action : *it) ParseAction(mapIndex, action);
    }
    if (const auto it = map.find("bindings"); it != map.end() && it->is_array()) {
      for (const Json& binding : *it) ParseBinding(mapIndex, binding);
    }
  }

  void ParseAction(uint16_t mapIndex, const Json& action) {
    // This reference stays valid through the method because maps_ doesn't grow while a map's
    // actions are being read.
    InputActionMapDefinition& map = asset_.maps_[mapIndex];
    InputActionDefinition definition;
    definition.name = action.is_object() ? StringField(action, "name") : std::string{};
    definition.map = mapIndex;
    if (definition.name.empty()) {
      Log::Error(source_, ": an action without a name in map \"", map.name, "\" is left out");
      return;
    }
    if (asset_.FindAction(map.name, definition.name) >= 0) {
      Log::Error(source_, ": action \"", map.name, "/", definition.name,
                 "\" appears twice; the second is left out");
      return;
    }
    const std::string type = StringField(action, "type");
    // An unknown type is logged, but the action is kept with the definition's default. An absent
    // or non-string type takes the same default without a log entry.
    if (const auto parsed = ParseActionType(type)) {
      definition.type = *parsed;
    } else if (!type.empty()) {
      Log::Error(source_, ": action \"", definition.name, "\" has unknown type \"", type,
                 "\"; it is a button");
    }
    const std::string valueType = StringField(action, "valueType");
    if (const auto parsed = ParseValueType(valueType)) {
      definition.valueType = *parsed;
    } else if (!valueType.empty()) {
      Log::Error(source_, ": action \"", definition.name, "\" has unknown value type \"", valueType,
                 "\"; it reads as a button");
    }
    if (const auto it = action.find("initialStateCheck"); it != action.end() && it->is_boolean()) {
      definition.initialStateCheck = it->get<bool>();
    }
    asset_.actions_.push_back(std::move(definition));
    // Raising the count is what brings the new action into the range FindAction searches, so the
    // duplicate test above and the bindings read later can see it.
    ++map.actionCount;
  }

  void ParseBinding(uint16_t mapIndex, const Json& binding) {
    const InputActionMapDefinition& map = asset_.maps_[mapIndex];
    if (!binding.is_object()) {
      Log::Error(source_, ": a binding in map \"", map.name, "\" is not an object and is left out");
      return;
    }
    const std::string actionName = StringField(binding, "action");
    // The lookup stays within this map, so a binding can't attach to an action of another map. A
    // missing action name fails here too, since no stored action has an empty name.
    const int action = asset_.FindAction(map.name, actionName);
    if (action < 0) {
      Log::Error(source_, ": a binding names action \"", actionName, "\", which map \"", map.name,
                 "\" does not have; it is left out");
      return;
    }
    const std::string compositeName = StringField(binding, "composite");
    if (!compositeName.empty()) {
      ParseComposite(static_cast<uint16_t>(action), compositeName, binding);
      return;
    }
    InputBindingDefinition definition;
    definition.name = StringField(binding, "name");
    definition.groups = StringField(binding, "groups");
    definition.action = static_cast<uint16_t>(action);
    definition.path = StringField(binding, "path");
    // A path that doesn't resolve leaves control empty, yet the binding is still stored.
    // BuildIndex skips it, and WithPaths can give it a working control later.
    definition.control = Resolve(definition.path);
    const auto index = static_cast<uint16_t>(asset_.bindings_.size());
    // A plain binding points at itself, while a part of a composite points at the composite's
    // entry.
    definition.compositeIndex = index;
    asset_.bindings_.push_back(std::move(definition));
    asset_.actions_[action].bindings.push_back(index);
  }

  void ParseComposite(uint16_t action, const std::string& compositeName, const Json& binding) {
    const std::optional<CompositeType> type = ParseCompositeType(compositeName);
    if (!type) {
      Log::Error(source_, ": unknown composite \"", compositeName, "\" on action \"",
                 asset_.actions_[action].name, "\" is left out");
      return;
    }
    const auto index = static_cast<uint16_t>(asset_.bindings_.size());
    InputBindingDefinition composite;
    composite.name = StringField(binding, "name");
    composite.groups = StringField(binding, "groups");
    composite.action = action;
    composite.composite = *type;
    composite.compositeIndex = index;
    asset_.bindings_.push_back(std::move(composite));
    // Only the composite's own entry is listed under the action. Its parts are reached through the
    // entries that follow it in bindings_.
    asset_.actions_[action].bindings.push_back(index);

    const auto parts = binding.find("parts");
    if (parts == binding.end() || !parts->is_array()) {
      Log::Error(source_, ": composite \"", compositeName, "\" on action \"", asset_.actions_[action].name,
                 "\" has no \"parts\" list");
      return;
    }
    for (const Json& part : *parts) {
      const std::string role = part.is_object() ? StringField(part, "name") : std::string{};
      const std::optional<CompositePart> kind = ParsePart(*type, role);
      if (!kind) {
        Log::Error(source_, ": composite \"", compositeName, "\" on action \"", asset_.actions_[action].name,
                   "\" has no part \"", role, "\"; it is left out");
        // A skipped part adds no entry, so the accepted parts stay adjacent. With the composite at
        // index 5 and two accepted parts, the parts sit at 6 and 7 and partCount rises by 2.
        continue;
      }
      InputBindingDefinition definition;
      definition.name = role;
      definition.groups = StringField(part, "groups");
      definition.action = action;
      definition.part = *kind;
      definition.compositeIndex = index;
      definition.path = StringField(part, "path");
      definition.control = Resolve(definition.path);
      asset_.bindings_.push_back(std::move(definition));
      // The composite is reached by index again because the push_back above may have moved the
      // vector's storage, which would leave a held reference dangling.
      ++asset_.bindings_[index].partCount;
    }
  }

  std::optional<ControlPath> Resolve(const std::string& path) {
    std::optional<ControlPath> control = ControlPath::Parse(path);
    if (!control) Log::Error(source_, ": unknown control path \"", path, "\"; the binding does nothing");
    return control;
  }

  InputActionAsset& asset_;
  std::string source_;
};

std::shared_ptr<const InputActionAsset> InputActionAsset::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot open input action set ", file.string());
    return nullptr;
  }
  // The whole file is gathered as raw bytes. An empty file gives empty text, which Parse then
  // rejects as invalid JSON.
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

std::shared_ptr<const InputActionAsset> InputActionAsset::Parse(std::string_view json,
                                                                std::string_view source) {
  // The false argument turns off exceptions, so malformed text yields a discarded value that the
  // next test catches.
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded()) {
    Log::Error(source, ": not valid JSON");
    return nullptr;
  }
  auto asset = std::make_shared<InputActionAsset>();
  if (!Parser(*asset, source).Run(root)) return nullptr;
  return asset;
}

int InputActionAsset::FindMap(std::string_view name) const {
  for (size_t i = 0; i < maps_.size(); ++i) {
    if (maps_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int InputActionAsset::FindAction(std::string_view map, std::string_view action) const {
  const int mapIndex = FindMap(map);
  if (mapIndex < 0) return -1;
  const InputActionMapDefinition& definition = maps_[mapIndex];
  // Searches just the map's own run: firstAction 3 and actionCount 2 test indices 3 and 4. The
  // result is an index into actions_, not a position within the map.
  for (int i = definition.firstAction; i < definition.firstAction + definition.actionCount; ++i) {
    if (actions_[i].name == action) return i;
  }
  return -1;
}

// With a slash, the text before the first one is the map and all the rest is the action: "UI/a/b"
// looks for "a/b" in "UI". Without one, the first action of that name in any map wins, in the
// order the maps were loaded.
int InputActionAsset::FindAction(std::string_view path) const {
  if (const size_t slash = path.find('/'); slash != std::string_view::npos) {
    return FindAction(path.substr(0, slash), path.substr(slash + 1));
  }
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i].name == path) return static_cast<int>(i);
  }
  return -1;
}

// Lists, for every control of every kind of device, the bindings that may name it, so a change
// looks up its bindings at once instead of testing them all.
void InputActionAsset::BuildIndex() {
  for (int kind = 0; kind < kDeviceKindCount; ++kind) {
    // Assigning replaces any lists already there. This matters for WithPaths, whose copy starts
    // with the old asset's index and would otherwise keep bindings under their former controls.
    byControl_[kind].assign(ControlPath::StateSizeOf(static_cast<DeviceKind>(kind)), {});
  }
  for (size_t i = 0; i < bindings_.size(); ++i) {
    const std::optional<ControlPath>& control = bindings_[i].control;
    if (!control) continue;
    auto& byOffset = byControl_[static_cast<int>(KindOf(control->layout))];
    // A path may name several controls spaced by stride: offset 10, stride 4 and count 3 list the
    // binding under 10, 14 and 18. A count of 0 is treated as 1, and each control is listed by its
    // first offset, whatever its width.
    for (int n = 0; n < std::max<int>(1, control->count); ++n) {
      const size_t offset = control->offset + n * control->stride;
      if (offset < byOffset.size()) byOffset[offset].push_back(static_cast<uint16_t>(i));
    }
  }
}

// Applies all the changes or none: one bad index or path returns null and the partly changed copy
// is discarded. The asset itself stays as it was, so its holders see no difference. If two changes
// name the same binding, the later one wins.
std::shared_ptr<const InputActionAsset> InputActionAsset::WithPaths(
    std::span<const PathChange> changes) const {
  auto copy = std::make_shared<InputActionAsset>(*this);
  for (const PathChange& change : changes) {
    // A composite's own entry is refused because it carries no control. Its parts are separate
    // entries and can be changed one by one.
    if (change.binding >= bindings_.size() || bindings_[change.binding].IsComposite()) {
      Log::Error(name_, ": binding ", change.binding, " cannot be given another control");
      return nullptr;
    }
    std::optional<ControlPath> control = ControlPath::Parse(change.path);
    if (!control) {
      Log::Error(name_, ": unknown control path \"", change.path, "\"");
      return nullptr;
    }
    InputBindingDefinition& binding = copy->bindings_[change.binding];
    binding.path = change.path;
    binding.control = control;
  }
  copy->BuildIndex();
  return copy;
}

// Gives indices into bindings_, in ascending order, or an empty span for an offset past the device
// state. The span views the asset's own storage, so the asset must outlive it. Lists are kept per
// kind rather than per layout, so a binding written for one make of pad also turns up for other
// pads, and the layout still has to be matched.
std::span<const uint16_t> InputActionAsset::BindingsOn(DeviceKind kind, uint16_t offset) const {
  const auto& byOffset = byControl_[static_cast<int>(kind)];
  if (offset >= byOffset.size()) return {};
  return byOffset[offset];
}

}  // namespace engine
