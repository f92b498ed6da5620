#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/DeviceLayout.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Key.h"

namespace engine {
class World;
}
class GameSettings;

// The player's own keys and pad buttons. Each listed action has one key and one pad button the
// player may change (the pad button of the pad in hand: a change on an Xbox pad leaves the
// PlayStation binding alone); the controls the menus steer by (arrows, Return, Space, Tab, Escape,
// F11, the modifier keys, the d-pad and the pad's own confirm and back buttons) are kept and never
// given to an action. A change is kept in the settings as "Map/Action|file's path|new path".
class InputBindings {
 public:
  enum class SLOT { KEY, PAD };
  struct Row {
    const char* action;  // "UI/Secondary"
    const char* label;   // its name on screen and to the reader
    bool keyFixed = false;
    bool padFixed = false;
  };
  // The actions the settings list, in order; moving the focus comes first and cannot change.
  static std::span<const Row> Rows();

  // Gives the world's input the stored bindings over the file's. An entry that names no action or
  // control, or would take a kept or used control, is logged and left out; the rest apply.
  static void Apply(engine::World& world, const GameSettings& settings);

  // The binding of `action` that the slot changes: its key (a plain key or the key of a modifier
  // combination), or its pad button for pads of `pad`. -1 when it has none.
  static int FindBinding(const engine::InputActionAsset& asset, std::string_view action, SLOT slot,
                         engine::DeviceLayout pad);
  // What the slot shows: "D", "Alt+P", "X", "RB"; the row's fixed text for moving the focus; "-"
  // when the action has no control there.
  static std::string SlotText(const engine::InputActionAsset& asset, std::string_view action, SLOT slot,
                              engine::DeviceLayout pad);
  // The first key bound to `action` ("D"), for the hints that name it; empty without one.
  static std::string KeyText(const engine::InputActionAsset& asset, std::string_view action);
  // The same as the world's input has it bound now.
  static std::string KeyText(engine::World& world, std::string_view action);
  // `text` with "{KEY}" replaced by the key bound to `action` in the world.
  static std::string WithKey(engine::World& world, std::string text, std::string_view action);
  static std::string KeyName(engine::Key key);
  // A pad control ("buttonSouth") as printed on pads of `pad`: "A" on Xbox, "Cross" on PlayStation,
  // "B" on Nintendo pads.
  static std::string PadName(std::string_view control, engine::DeviceLayout pad);
  // The picture of a pad control on pads of `pad` ("Controller/Xbox/RB").
  static std::string PadSprite(std::string_view control, engine::DeviceLayout pad);
  // The pad whose buttons the list shows: the one in hand, else an Xbox pad.
  static engine::DeviceLayout ShownPad(engine::World& world);

  enum class RESULT { BOUND, UNCHANGED, KEPT, TAKEN, FIXED, INVALID };
  struct Outcome {
    RESULT result = RESULT::INVALID;
    std::string otherAction;  // the row label of the action that has the control, for TAKEN
  };
  // Whether the slot may take the control at `path` ("<Keyboard>/k", "<XInputController>/buttonWest").
  static Outcome Check(const engine::InputActionAsset& asset, std::string_view action, SLOT slot,
                       engine::DeviceLayout pad, std::string_view path);
  // Checks, then records the change in `settings` (a change back to the file's control drops the
  // entry). `original` is the file's set, `bound` the set as bound now.
  static Outcome Rebind(GameSettings& settings, const engine::InputActionAsset& original,
                        const engine::InputActionAsset& bound, std::string_view action, SLOT slot,
                        engine::DeviceLayout pad, std::string_view path);

  static bool IsKeptKey(engine::Key key);
  static bool IsKeptPadControl(std::string_view control);
  // The path a slot's binding takes for `control` (a key's or a pad control's name), keeping the
  // binding's own layout: "<XInputController>/buttonWest", "<Gamepad>/leftTrigger".
  static std::string PathFor(const engine::InputActionAsset& asset, int binding, std::string_view control);
  // The control name of a binding's path ("buttonWest"), empty for none.
  static std::string_view ControlOf(std::string_view path);
  // The label key of the row of `action`; the action's own name when it is not listed.
  static std::string LabelOf(std::string_view action);
  // The stored changes as path changes over `original`, with every bad one logged and skipped.
  static std::vector<engine::InputActionAsset::PathChange> Changes(const engine::InputActionAsset& original,
                                                                   const GameSettings& settings);
};
