/*
 * Turns the player's key and pad choices into binding paths, decides whether a control may be
 * given to an action, and produces the texts and picture names that show the result. Two constant
 * tables steer it: one says which slots are locked, the other which pad controls have printed
 * names and can be given. Rebind asks Check and then writes an entry to the settings; the world's
 * input stays as it was until Apply replays the entries through Changes over the file's own set.
 * Binding indices pass between the file's set and the bound one, so both must list the same
 * bindings in the same order.
 */
#include "Controller/InputBindings.h"

#include <array>

#include "Data/GameSettings.h"
#include "Utils/CardUtils.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputService.h"
#include "engine/input/Keyboard.h"

using engine::ControlPath;
using engine::DeviceLayout;
using engine::InputActionAsset;
using engine::InputBindingDefinition;
using engine::Key;

namespace {

// The order here is the order Rows hands out. Flags left off a row are false: UI/Primary keeps its
// pad button but lets its key change, while UI/Read lets both change. Keep the array size equal to
// the number of rows, since a larger one would compile and add rows with null names, which FindRow
// cannot compare.
constexpr std::array<InputBindings::Row, 18> kRows{{
    {"UI/Navigate", "ACTION_MOVE", true, true},
    {"UI/Primary", "ACTION_PRIMARY", false, true},
    {"UI/Cancel", "ACTION_CANCEL", true, true},
    {"UI/Secondary", "ACTION_SECONDARY"},
    {"UI/Tertiary", "ACTION_TERTIARY"},
    {"UI/Option", "ACTION_OPTION"},
    {"UI/Hurry", "ACTION_HURRY"},
    {"UI/Left Bumper", "ACTION_PREVIOUS"},
    {"UI/Right Bumper", "ACTION_NEXT"},
    {"UI/Read", "ACTION_READ"},
    {"Accessibility/Toggle", "ACTION_READER"},
    {"Accessibility/IncreaseSpeechRate", "ACTION_FASTER"},
    {"Accessibility/ReduceSpeechRate", "ACTION_SLOWER"},
    {"Accessibility/Help", "ACTION_HELP"},
    {"Accessibility/Repeat", "ACTION_REPEAT"},
    {"Accessibility/PreviousAnnouncement", "ACTION_EARLIER"},
    {"Accessibility/NextAnnouncement", "ACTION_LATER"},
    {"Accessibility/Details", "ACTION_DETAILS"},
}};

// Null for an action outside the table; LabelOf then falls back to the action's own name and Check
// treats neither slot as fixed.
const InputBindings::Row* FindRow(std::string_view action) {
  for (const InputBindings::Row& row : kRows) {
    if (action == row.action) return &row;
  }
  return nullptr;
}

// Builds the form FindRow matches: map "UI" and action "Hurry" give "UI/Hurry". The index is used
// unchecked, so it must come from the same asset.
std::string ActionPath(const InputActionAsset& asset, int action) {
  const engine::InputActionDefinition& definition = asset.GetActions()[static_cast<size_t>(action)];
  return asset.GetMaps()[definition.map].name + "/" + definition.name;
}

// A binding without a control is neither keyboard nor pad, so code past this test or IsPad may
// read `control` without testing it again.
bool IsKeyboard(const InputBindingDefinition& binding) {
  return binding.control && binding.control->layout == DeviceLayout::Keyboard;
}

bool IsPad(const InputBindingDefinition& binding) {
  return binding.control && engine::IsGamepadLayout(binding.control->layout);
}

// Both layouts share the Nintendo column of the pad table.
bool IsNintendo(DeviceLayout pad) {
  return pad == DeviceLayout::SwitchProControllerHID || pad == DeviceLayout::NPad;
}

// Each pad control as printed on the four kinds: Xbox, PlayStation, Nintendo, and any other pad
// (whose pictures carry Xbox letters in the neutral style).
struct PadControl {
  // Compared whole with the part of a path after the device, so the spelling must match exactly.
  const char* control;
  // Indexed by Family, as the sprites are: a column moved in one array must move in the other.
  std::array<const char*, 4> names;
  // Without the "Controller/" folder, which PadSprite puts in front.
  std::array<const char*, 4> sprites;
};
// This is also the list of pad controls that can be given: Check answers INVALID for one that is
// absent. South and east have rows so that they can be named, though Check stops them earlier as
// kept. Controls go by position, so buttonSouth reads "A" on Xbox and "B" on Nintendo pads.
constexpr std::array<PadControl, 12> kPadControls{{
    {"buttonSouth", {"A", "Cross", "B", "A"}, {"Xbox/A", "PlayStation/Cross", "Generic/B", "Generic/A"}},
    {"buttonEast", {"B", "Circle", "A", "B"}, {"Xbox/B", "PlayStation/Circle", "Generic/A", "Generic/B"}},
    {"buttonWest", {"X", "Square", "Y", "X"}, {"Xbox/X", "PlayStation/Square", "Generic/Y", "Generic/X"}},
    {"buttonNorth",
     {"Y", "Triangle", "X", "Y"},
     {"Xbox/Y", "PlayStation/Triangle", "Generic/X", "Generic/Y"}},
    {"leftShoulder", {"LB", "L1", "L", "L"}, {"Xbox/LB", "PlayStation/L1", "Generic/L", "Generic/L"}},
    {"rightShoulder", {"RB", "R1", "R", "R"}, {"Xbox/RB", "PlayStation/R1", "Generic/R", "Generic/R"}},
    {"leftTrigger", {"LT", "L2", "ZL", "ZL"}, {"Xbox/LT", "PlayStation/L2", "Generic/ZL", "Generic/ZL"}},
    {"rightTrigger", {"RT", "R2", "ZR", "ZR"}, {"Xbox/RT", "PlayStation/R2", "Generic/ZR", "Generic/ZR"}},
    {"start",
     {"Menu", "Options", "+", "+"},
     {"Xbox/Start", "PlayStation/Options", "Generic/Plus", "Generic/Plus"}},
    {"select",
     {"View", "Share", "-", "-"},
     {"Xbox/View", "PlayStation/Share", "Generic/Minus", "Generic/Minus"}},
    {"leftStickPress", {"LS", "L3", "LS", "LS"}, {"Xbox/LS", "PlayStation/L3", "Generic/LS", "Generic/LS"}},
    {"rightStickPress", {"RS", "R3", "RS", "RS"}, {"Xbox/RS", "PlayStation/R3", "Generic/RS", "Generic/RS"}},
}};

// The column of a pad in each PadControl array. A layout not named here, the plain Gamepad
// included, lands in the last column, so the result is a valid index for whatever pad comes in.
size_t Family(DeviceLayout pad) {
  if (pad == DeviceLayout::XInputController) return 0;
  if (pad == DeviceLayout::DualShockGamepad) return 1;
  if (IsNintendo(pad)) return 2;
  return 3;
}

// Null both for a control with no printed name and for an empty one; the callers choose their own
// fallback.
const PadControl* FindPadControl(std::string_view control) {
  for (const PadControl& entry : kPadControls) {
    if (control == entry.control) return &entry;
  }
  return nullptr;
}

// Turns a binding's offset back into a name by searching the controls of the layout's kind.
// Derived controls are passed over even when their offset matches. Without a match the name is
// empty, and PadName hands that back as empty text.
std::string ControlNameAt(DeviceLayout layout, uint16_t offset) {
  for (const engine::ControlInfo& info : ControlPath::ControlsOf(engine::KindOf(layout))) {
    if (info.offset == offset && !info.derived) return std::string(info.name);
  }
  return {};
}

// The modifier part of the composite a part belongs to ("Alt+"), empty for a plain binding.
std::string ModifierText(const InputActionAsset& asset, int binding) {
  const InputBindingDefinition& part = asset.GetBindings()[static_cast<size_t>(binding)];
  if (!part.IsPartOfComposite()) return {};
  const InputBindingDefinition& composite = asset.GetBindings()[part.compositeIndex];
  // The parts of a composite follow its head directly: a head at 10 with two parts has them at 11
  // and 12. The first modifier with a control decides the text, so at most one prefix comes out.
  for (int i = part.compositeIndex + 1; i <= part.compositeIndex + composite.partCount; ++i) {
    const InputBindingDefinition& other = asset.GetBindings()[static_cast<size_t>(i)];
    if (other.part != engine::CompositePart::Modifier || !other.control) continue;
    switch (other.control->offset) {
      case engine::Keyboard::kAlt:
        return "Alt+";
      case engine::Keyboard::kCtrl:
        return "Ctrl+";
      case engine::Keyboard::kShift:
        return "Shift+";
      default:
        return "Meta+";
    }
  }
  return {};
}

// The key with its modifier in front, as "Alt+" and "P" make "Alt+P". The range check must come
// before the cast to Key: an offset of kKeyCount or more is no single key and gives empty text.
std::string BindingKeyText(const InputActionAsset& asset, int binding) {
  const InputBindingDefinition& definition = asset.GetBindings()[static_cast<size_t>(binding)];
  if (!IsKeyboard(definition) || definition.control->offset >= engine::kKeyCount) return {};
  return ModifierText(asset, binding) + InputBindings::KeyName(static_cast<Key>(definition.control->offset));
}

// Every key binding of an action (plain keys and the keys of modifier combinations), in order.
std::vector<int> KeyBindings(const InputActionAsset& asset, int action) {
  std::vector<int> found;
  for (uint16_t b : asset.GetActions()[static_cast<size_t>(action)].bindings) {
    const InputBindingDefinition& binding = asset.GetBindings()[b];
    // The index kept is that of the part, not of the composite's head, so a change made through it
    // replaces the key and leaves the modifier: Alt+P given K becomes Alt+K.
    if (binding.composite == engine::CompositeType::OneModifier) {
      for (int i = b + 1; i <= b + binding.partCount; ++i) {
        const InputBindingDefinition& part = asset.GetBindings()[static_cast<size_t>(i)];
        if (part.part == engine::CompositePart::Binding && IsKeyboard(part)) found.push_back(i);
      }
    } else if (!binding.IsComposite() && IsKeyboard(binding)) {
      // Composites of other types fall through both branches, so their keys are neither listed nor
      // open to change here.
      found.push_back(b);
    }
  }
  return found;
}

}  // namespace

std::span<const InputBindings::Row> InputBindings::Rows() {
  return kRows;
}

std::string InputBindings::LabelOf(std::string_view action) {
  const Row* row = FindRow(action);
  return row ? row->label : std::string(action);
}

// The result indexes GetBindings of the same asset. `pad` has no effect for the key slot.
int InputBindings::FindBinding(const InputActionAsset& asset, std::string_view action, SLOT slot,
                               DeviceLayout pad) {
  const int index = asset.FindAction(action);
  if (index < 0) return -1;
  if (slot == SLOT::KEY) {
    const std::vector<int> keys = KeyBindings(asset, index);
    return keys.empty() ? -1 : keys.front();
  }
  for (uint16_t b : asset.GetActions()[static_cast<size_t>(index)].bindings) {
    const InputBindingDefinition& binding = asset.GetBindings()[b];
    // The first match in the action's own order wins, so where several bindings suit the pad, the
    // earliest is the one both shown and changed.
    if (!binding.IsComposite() && IsPad(binding) && engine::LayoutMatches(binding.control->layout, pad))
      return b;
  }
  return -1;
}

std::string InputBindings::SlotText(const InputActionAsset& asset, std::string_view action, SLOT slot,
                                    DeviceLayout pad) {
  // Moving the focus has a fixed, translated text in place of its bindings, and is answered before
  // the asset is looked at.
  if (action == "UI/Navigate") return CardUtils::Translate(slot == SLOT::KEY ? "ARROW_KEYS" : "DPAD_STICK");
  const int index = asset.FindAction(action);
  if (index < 0) return "-";
  if (slot == SLOT::KEY) {
    std::string text;
    // Lists each key of the action, as in "D, Alt+P", although a change reaches just the first of
    // them, the one FindBinding returns.
    for (int binding : KeyBindings(asset, index)) {
      const std::string key = BindingKeyText(asset, binding);
      // Skipped before the separator is added, so a binding without a key text leaves no stray
      // comma.
      if (key.empty()) continue;
      if (!text.empty()) text += ", ";
      text += key;
    }
    return text.empty() ? "-" : text;
  }
  const int binding = FindBinding(asset, action, slot, pad);
  if (binding < 0) return "-";
  const InputBindingDefinition& definition = asset.GetBindings()[static_cast<size_t>(binding)];
  // FindBinding returned a pad binding, so it has a control. The name is looked up by the
  // binding's own layout but printed for `pad`: a general Gamepad binding on buttonWest shows
  // "Square" on a PlayStation pad.
  return PadName(ControlNameAt(definition.control->layout, definition.control->offset), pad);
}

std::string InputBindings::KeyText(const InputActionAsset& asset, std::string_view action) {
  const int binding = FindBinding(asset, action, SLOT::KEY, DeviceLayout::Keyboard);
  return binding < 0 ? std::string() : BindingKeyText(asset, binding);
}

// Empty as well when the world has no input service, no resources folder or no bound controls, so
// hints can be built without testing for those first.
std::string InputBindings::KeyText(engine::World& world, std::string_view action) {
  auto* input = world.FindService<engine::InputService>();
  if (!input || input->GetResourcesFolder().empty() || !input->GetBoundControls()) return {};
  return KeyText(*input->GetBoundControls(), action);
}

std::string InputBindings::WithKey(engine::World& world, std::string text, std::string_view action) {
  const std::string key = KeyText(world, action);
  // The search goes on behind the inserted text, so what was put in is not searched again. The 5
  // is the length of "{KEY}". With no key bound the marker is simply removed.
  for (size_t at = text.find("{KEY}"); at != std::string::npos; at = text.find("{KEY}", at + key.size()))
    text.replace(at, 5, key);
  return text;
}

std::string InputBindings::KeyName(Key key) {
  // Searched before the ranges below, so an entry here wins over them. The size must equal the
  // number of entries: a spare one would pair the zero key with a null text, and a match on it
  // would build a string from null.
  static constexpr std::array<std::pair<Key, const char*>, 37> kNamed{{
      {Key::Escape, "Esc"},
      {Key::Enter, "Return"},
      {Key::Space, "Space"},
      {Key::Tab, "Tab"},
      {Key::Backspace, "Backspace"},
      {Key::Delete, "Del"},
      {Key::Insert, "Ins"},
      {Key::Home, "Home"},
      {Key::End, "End"},
      {Key::PageUp, "PgUp"},
      {Key::PageDown, "PgDn"},
      {Key::UpArrow, "↑"},
      {Key::DownArrow, "↓"},
      {Key::LeftArrow, "←"},
      {Key::RightArrow, "→"},
      {Key::LeftBracket, "["},
      {Key::RightBracket, "]"},
      {Key::Minus, "-"},
      {Key::Equals, "="},
      {Key::Comma, ","},
      {Key::Period, "."},
      {Key::Slash, "/"},
      {Key::Backslash, "\\"},
      {Key::Semicolon, ";"},
      {Key::Quote, "'"},
      {Key::Backquote, "`"},
      {Key::LeftShift, "Shift"},
      {Key::RightShift, "Shift"},
      {Key::LeftCtrl, "Ctrl"},
      {Key::RightCtrl, "Ctrl"},
      {Key::LeftAlt, "Alt"},
      {Key::RightAlt, "AltGr"},
      {Key::LeftMeta, "Meta"},
      {Key::RightMeta, "Meta"},
      {Key::CapsLock, "Caps"},
      {Key::NumpadEnter, "Num Enter"},
      {Key::NumpadPeriod, "Num ."},
  }};
  for (const auto& [named, text] : kNamed) {
    if (named == key) return text;
  }
  const int k = static_cast<int>(key);
  // Relies on the letters being the first values of Key, in order from zero: value 3 gives 'A' +
  // 3, "D". A key placed before or among them would shift the names.
  if (key <= Key::Z) return std::string(1, static_cast<char>('A' + k));
  if (key >= Key::Digit0 && key <= Key::Digit9)
    return std::string(1, static_cast<char>('0' + k - static_cast<int>(Key::Digit0)));
  // The distance from F1 starts at zero, hence the 1 added: F5 is 4 away and gives "F5".
  if (key >= Key::F1 && key <= Key::F12) return "F" + std::to_string(k - static_cast<int>(Key::F1) + 1);
  if (key >= Key::Numpad0 && key <= Key::Numpad9)
    return "Num " + std::to_string(k - static_cast<int>(Key::Numpad0));
  switch (key) {
    case Key::NumpadPlus:
      return "Num +";
    case Key::NumpadMinus:
      return "Num -";
    case Key::NumpadMultiply:
      return "Num *";
    case Key::NumpadDivide:
      return "Num /";
    default:
      // Keys without a short name of their own show the engine's name.
      return std::string(engine::KeyName(key));
  }
}

// A control outside the table is shown under its raw name. For example, leftTrigger on a DualShock
// pad takes column 1 and gives "L2".
std::string InputBindings::PadName(std::string_view control, DeviceLayout pad) {
  const PadControl* entry = FindPadControl(control);
  return entry ? entry->names[Family(pad)] : std::string(control);
}

// Empty for a control outside the table, unlike PadName, so a caller can tell that there is no
// picture.
std::string InputBindings::PadSprite(std::string_view control, DeviceLayout pad) {
  const PadControl* entry = FindPadControl(control);
  return entry ? std::string("Controller/") + entry->sprites[Family(pad)] : std::string();
}

DeviceLayout InputBindings::ShownPad(engine::World& world) {
  auto* input = world.FindService<engine::InputService>();
  const engine::Gamepad* pad = input ? input->GetInput().GetCurrentGamepad() : nullptr;
  return pad ? pad->GetLayout() : DeviceLayout::XInputController;
}

// Check refuses these before it looks for a clash, so the answer is KEPT even when another action
// holds the key.
bool InputBindings::IsKeptKey(Key key) {
  switch (key) {
    case Key::UpArrow:
    case Key::DownArrow:
    case Key::LeftArrow:
    case Key::RightArrow:
    case Key::Enter:
    case Key::NumpadEnter:
    case Key::Space:
    case Key::Tab:
    case Key::Escape:
    case Key::F11:
    case Key::LeftShift:
    case Key::RightShift:
    case Key::LeftCtrl:
    case Key::RightCtrl:
    case Key::LeftAlt:
    case Key::RightAlt:
    case Key::LeftMeta:
    case Key::RightMeta:
      return true;
    default:
      return false;
  }
}

// The d-pad is matched by prefix, which takes in its directions ("dpad/up"). The sticks are
// matched whole, so leftStickPress is not kept and can be given to an action.
bool InputBindings::IsKeptPadControl(std::string_view control) {
  // South and east confirm and back out in the menus on every pad (the other way round on
  // Nintendo's), the d-pad and the left stick move the focus.
  return control.starts_with("dpad") || control == "leftStick" || control == "rightStick" ||
         control == "buttonSouth" || control == "buttonEast";
}

// Cuts at the first slash, so "<Gamepad>/dpad/up" gives "dpad/up". The result points into `path`
// and must not outlive the string behind it.
std::string_view InputBindings::ControlOf(std::string_view path) {
  const size_t slash = path.find('/');
  return slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
}

// The device in the player's path is replaced by the binding's: buttonWest pressed on an Xbox pad
// becomes "<Gamepad>/buttonWest" for a binding made for any gamepad. A binding without a control
// is taken as a keyboard one.
std::string InputBindings::PathFor(const InputActionAsset& asset, int binding, std::string_view control) {
  const InputBindingDefinition& definition = asset.GetBindings()[static_cast<size_t>(binding)];
  const DeviceLayout layout = definition.control ? definition.control->layout : DeviceLayout::Keyboard;
  return "<" + std::string(engine::LayoutName(layout)) + ">/" + std::string(control);
}

// Changes nothing; BOUND means that the control may be given. The outcome starts as INVALID, so
// each early return that sets no result reports that. The tests run from the slot to the control
// to the other actions, and the first that fails decides the answer.
InputBindings::Outcome InputBindings::Check(const InputActionAsset& asset, std::string_view action, SLOT slot,
                                            DeviceLayout pad, std::string_view path) {
  Outcome outcome;
  const Row* row = FindRow(action);
  if (row && (slot == SLOT::KEY ? row->keyFixed : row->padFixed)) {
    outcome.result = RESULT::FIXED;
    return outcome;
  }
  const int binding = FindBinding(asset, action, slot, pad);
  const std::optional<ControlPath> wanted = ControlPath::Parse(path);
  const bool keyboard = wanted && wanted->layout == DeviceLayout::Keyboard;
  // The path must belong to the slot's kind of device: a key offered to the pad slot, or a pad
  // button to the key slot, is INVALID.
  if (binding < 0 || !wanted || keyboard != (slot == SLOT::KEY) ||
      (!keyboard && !engine::IsGamepadLayout(wanted->layout)))
    return outcome;
  const std::string_view control = ControlOf(path);
  if (keyboard) {
    const std::optional<Key> key = engine::ParseKeyName(control);
    if (!key) return outcome;
    if (IsKeptKey(*key)) {
      outcome.result = RESULT::KEPT;
      return outcome;
    }
  } else if (IsKeptPadControl(control)) {
    outcome.result = RESULT::KEPT;
    return outcome;
  } else if (!FindPadControl(control)) {
    return outcome;
  }
  // From here on the path is judged as it would be stored, with the binding's own layout, not as
  // it came in.
  const std::string newPath = PathFor(asset, binding, control);
  const std::optional<ControlPath> placed = ControlPath::Parse(newPath);
  if (!placed) return outcome;
  const InputBindingDefinition& current = asset.GetBindings()[static_cast<size_t>(binding)];
  if (current.path == newPath) {
    outcome.result = RESULT::UNCHANGED;
    return outcome;
  }
  const int own = asset.FindAction(action);
  const auto bindings = asset.GetBindings();
  for (size_t i = 0; i < bindings.size(); ++i) {
    const InputBindingDefinition& other = bindings[i];
    // Other bindings of the same action do not clash, and neither do modifiers: the Alt of Alt+P
    // leaves Alt out of the comparison. The P does count, whatever its modifier, so P is refused
    // to another action even as a plain key.
    if (static_cast<int>(i) == binding || other.IsComposite() || !other.control || other.action == own ||
        other.part == engine::CompositePart::Modifier || other.control->offset != placed->offset)
      continue;
    const DeviceLayout theirs = other.control->layout;
    // Equal offsets mean the same control just within one kind of device, so the layouts decide.
    // For pads the match is asked both ways, because the wider layout may be on either side;
    // bindings for two unrelated pads can share a button.
    const bool clash =
        keyboard ? theirs == DeviceLayout::Keyboard
                 : engine::IsGamepadLayout(theirs) && (engine::LayoutMatches(theirs, placed->layout) ||
                                                       engine::LayoutMatches(placed->layout, theirs));
    if (!clash) continue;
    outcome.result = RESULT::TAKEN;
    outcome.otherAction = LabelOf(ActionPath(asset, other.action));
    return outcome;
  }
  outcome.result = RESULT::BOUND;
  return outcome;
}

InputBindings::Outcome InputBindings::Rebind(GameSettings& settings, const InputActionAsset& original,
                                             const InputActionAsset& bound, std::string_view action,
                                             SLOT slot, DeviceLayout pad, std::string_view path) {
  const Outcome outcome = Check(bound, action, slot, pad, path);
  if (outcome.result != RESULT::BOUND) return outcome;
  const int binding = FindBinding(bound, action, slot, pad);
  // Entries are keyed by the file's path, not the current one, so a second change replaces the
  // first. With "<Keyboard>/d" in the file, a change to K stores "...|<Keyboard>/d|<Keyboard>/k",
  // a later one to J replaces it, and going back to D just erases it.
  const std::string& filePath = original.GetBindings()[static_cast<size_t>(binding)].path;
  const std::string newPath = PathFor(bound, binding, ControlOf(path));
  const std::string prefix = std::string(action) + "|" + filePath + "|";
  std::erase_if(settings.bindings, [&](const std::string& entry) { return entry.starts_with(prefix); });
  if (newPath != filePath) settings.bindings.push_back(prefix + newPath);
  return outcome;
}

std::vector<InputActionAsset::PathChange> InputBindings::Changes(const InputActionAsset& original,
                                                                 const GameSettings& settings) {
  std::vector<InputActionAsset::PathChange> changes;
  std::shared_ptr<const InputActionAsset> current;
  for (const std::string& entry : settings.bindings) {
    // Without a first bar the second search starts at 0 and fails too, so the test below covers
    // both cases.
    const size_t first = entry.find('|'),
                 second = entry.find('|', first == std::string::npos ? 0 : first + 1);
    const auto skip = [&](const char* why) {
      engine::Log::Warning("Stored binding \"", entry, "\" left out: ", why);
    };
    if (first == std::string::npos || second == std::string::npos) {
      skip("not action|control|control");
      continue;
    }
    const std::string action = entry.substr(0, first), filePath = entry.substr(first + 1, second - first - 1),
                      path = entry.substr(second + 1);
    const int index = original.FindAction(action);
    int binding = -1;
    if (index >= 0) {
      // An entry does not say which slot or pad it is for, so each pairing is tried until the
      // file's path is found. This accepts just the bindings FindBinding can return: an entry for
      // an action's second key is left out, as is one whose path the file no longer has.
      for (SLOT slot : {SLOT::KEY, SLOT::PAD}) {
        for (DeviceLayout pad :
             {DeviceLayout::XInputController, DeviceLayout::DualShockGamepad,
              DeviceLayout::SwitchProControllerHID, DeviceLayout::NPad, DeviceLayout::Gamepad}) {
          const int found = FindBinding(original, action, slot, pad);
          if (found >= 0 && original.GetBindings()[static_cast<size_t>(found)].path == filePath)
            binding = found;
        }
      }
    }
    if (binding < 0) {
      skip("no such action or binding");
      continue;
    }
    const InputBindingDefinition& definition = original.GetBindings()[static_cast<size_t>(binding)];
    const SLOT slot = IsKeyboard(definition) ? SLOT::KEY : SLOT::PAD;
    // The binding came from FindBinding, so a pad one has a control to read the layout from.
    const DeviceLayout pad = slot == SLOT::KEY ? DeviceLayout::Keyboard : definition.control->layout;
    // Each entry is checked against the set with the earlier ones applied, so order matters: if
    // the first moves an action off D, the second may give D to another. The reference is stale
    // once `current` is replaced below.
    const InputActionAsset& now = current ? *current : original;
    const Outcome outcome = Check(now, action, slot, pad, path);
    if (outcome.result != RESULT::BOUND) {
      skip(outcome.result == RESULT::TAKEN ? "its control is taken" : "its control cannot be given");
      continue;
    }
    changes.push_back({static_cast<uint16_t>(binding), path});
    // Built from the original with the whole list, since the list holds changes over the file's
    // set.
    current = original.WithPaths(changes);
    if (!current) {
      // A null set means the list could not be applied. The last change is taken back and the set
      // built again, because the next entry needs it; with no changes left, null stands for the
      // original.
      changes.pop_back();
      current = changes.empty() ? nullptr : original.WithPaths(changes);
    }
  }
  return changes;
}

void InputBindings::Apply(engine::World& world, const GameSettings& settings) {
  auto* input = world.FindService<engine::InputService>();
  if (!input || input->GetResourcesFolder().empty()) return;
  const std::shared_ptr<const InputActionAsset>& own = input->GetControlsAsset();
  if (!own) return;
  // Starts from the file's own set, not the bound one, so applying again replaces the earlier
  // result and an entry dropped from the settings loses its effect.
  const std::vector<InputActionAsset::PathChange> changes = Changes(*own, settings);
  input->SetBoundControls(changes.empty() ? nullptr : own->WithPaths(changes));
}
