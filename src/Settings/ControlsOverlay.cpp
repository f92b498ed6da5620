/*
 * Lists the game's controls and rebinds one at a time, with Update driving the capture from frame
 * to frame. Press starts a capture and mutes the game's input; the next Update notes what is
 * already held, and later ones look for a new press. That press leads either to Finish, which asks
 * InputBindings for the change and saves it if it was made, or to CancelCapture. The capture ends
 * at once, but the input stays muted until all watched controls are released.
 */
#include "Settings/ControlsOverlay.h"

#include <algorithm>

#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "UI/Display.h"
#include "Utils/CardUtils.h"
#include "Utils/SaveSystem.h"
#include "engine/access/AccessibleElement.h"
#include "engine/access/ScreenReader.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputService.h"
#include "engine/ui/EventSystem.h"

using engine::DeviceLayout;
using engine::GamepadButton;
using engine::Key;
using SLOT = InputBindings::SLOT;
using RESULT = InputBindings::RESULT;

namespace {

// The pad controls a capture takes, by their binding names; the last two are the triggers.
constexpr std::array<const char*, 12> kPadControls{
    "buttonSouth", "buttonEast", "buttonWest",     "buttonNorth",     "leftShoulder", "rightShoulder",
    "start",       "select",     "leftStickPress", "rightStickPress", "leftTrigger",  "rightTrigger"};
// Triggers report how far they are pulled; from this value on they count as pressed, so a light
// touch is not captured.
constexpr float kTriggerPress = 0.5f;

// The first ten indexes are cast straight to GamepadButton, so kPadControls must keep that enum's
// order; 10 is the left trigger and 11 the right.
bool PadHeld(const engine::Gamepad& pad, size_t control) {
  if (control < 10) return pad.IsPressed(static_cast<GamepadButton>(control));
  return pad.GetTrigger(control == 10 ? engine::GamepadTrigger::Left : engine::GamepadTrigger::Right) >=
         kTriggerPress;
}

// The button that backs out in the menus on pads of `layout`.
const char* BackButton(DeviceLayout layout) {
  return layout == DeviceLayout::SwitchProControllerHID || layout == DeviceLayout::NPad ? "buttonSouth"
                                                                                        : "buttonEast";
}

// The search goes on after the inserted value, so a value that holds its own placeholder cannot
// loop forever: filling {A} in "{A}+{A}" with "x{A}" gives "x{A}+x{A}" and stops. The placeholder
// must not be empty.
std::string Fill(std::string text, std::string_view placeholder, std::string_view value) {
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

// Gives the service only if it also has a controls asset, so callers need a single null test.
engine::InputService* Input(engine::World& world) {
  auto* input = world.FindService<engine::InputService>();
  return input && input->GetControlsAsset() ? input : nullptr;
}

}  // namespace

void ControlsOverlay::Start() {
  Display::OnClick(openButton, [this] { Open(); });
  Display::OnClick(closeButton, [this] { Close(); });
  Display::OnClick(resetButton, [this] { Reset(); });
  // Each handler keeps its own copy of the index, so the cells must be filled before Start and
  // keep their order afterwards.
  for (size_t i = 0; i < cells.size(); ++i) Display::OnClick(cells[i].button, [this, i] { Press(i); });
  // The group can close without Close being called; a capture left running would keep menu
  // navigation switched off.
  if (group) group->AddCloseListener([this] { CancelCapture(); });
  Refresh();
}

void ControlsOverlay::Open() {
  Display::SetText(message, "");
  Refresh();
  Display::Show(overlay, true);
}

void ControlsOverlay::Close() {
  CancelCapture();
  Display::Show(overlay, false);
}

void ControlsOverlay::Reset() {
  CancelCapture();
  if (!saveData) return;
  saveData->settings.bindings.clear();
  SaveSystem().SaveSettings(saveData->settings);
  // Applied after the clear so the running game drops the changed bindings too, and before
  // Refresh, which reads the bound controls.
  InputBindings::Apply(GetWorld(), saveData->settings);
  Refresh();
  Say(CardUtils::Translate("CONTROLS_RESET"));
}

std::string ControlsOverlay::CellName(const Cell& cell) const {
  return CardUtils::Translate(InputBindings::LabelOf(cell.action));
}

void ControlsOverlay::Refresh() {
  engine::InputService* input = Input(GetWorld());
  if (!input) return;
  // Taken first, since the texts and binding lookups below depend on it; Update compares against
  // it to notice a change of pad.
  shownPad_ = InputBindings::ShownPad(GetWorld());
  const engine::InputActionAsset& bound = *input->GetBoundControls();
  const std::string keyboard = CardUtils::Translate("KEYBOARD"), pad = CardUtils::Translate("PAD");
  if (readerKeys) {
    std::string text = CardUtils::Translate("SCREEN_READER_KEYS");
    for (const auto& [placeholder, action] :
         {std::pair{"{TOGGLE}", "Accessibility/Toggle"},
          std::pair{"{FASTER}", "Accessibility/IncreaseSpeechRate"},
          std::pair{"{SLOWER}", "Accessibility/ReduceSpeechRate"}, std::pair{"{HELP}", "Accessibility/Help"},
          std::pair{"{REPEAT}", "Accessibility/Repeat"}, std::pair{"{DETAILS}", "Accessibility/Details"}})
      text = Fill(text, placeholder, InputBindings::SlotText(bound, action, SLOT::KEY, shownPad_));
    Display::SetText(readerKeys, text);
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    if (!cell.button) continue;
    const std::string text = InputBindings::SlotText(bound, cell.action, cell.slot, shownPad_);
    // The waiting cell shows dots, while its spoken text below still names the current control.
    Display::SetText(cell.button->FindChild("Label"), static_cast<int>(i) == capturing_ ? "..." : text);
    // A fixed control, or an action with no pad button, is shown and passed by.
    Display::SetInteractable(cell.button, !cell.fixed && InputBindings::FindBinding(
                                                             bound, cell.action, cell.slot, shownPad_) >= 0);
    auto& spoken = engine::AccessibleElement::Of(*cell.button);
    spoken.readOwnLabel = false;
    spoken.text = CellName(cell) + ", " + (cell.slot == SLOT::KEY ? keyboard : pad) + ": " + text;
  }
}

void ControlsOverlay::Press(size_t index) {
  // Tested before the index, so a click on another cell only gives up the wait; a second click is
  // needed to start that cell's capture.
  if (IsCapturing()) {
    CancelCapture();
    return;
  }
  if (index >= cells.size() || !Display::IsInteractable(cells[index].button)) return;
  const Cell& cell = cells[index];
  capturing_ = static_cast<int>(index);
  watching_ = false;
  HoldInput(true);
  // Arrows and the d-pad must not walk the focus away, nor Escape close the list, while it waits.
  GetWorld().GetService<engine::EventSystem>().sendNavigationEvents = false;
  if (group) group->closeOnKey = false;
  Refresh();
  // Only the pad prompt names a back button, which depends on the pad shown; the action's name is
  // filled into both prompts afterwards.
  const std::string prompt = cell.slot == SLOT::KEY
                                 ? CardUtils::Translate("PRESS_KEY_FOR")
                                 : Fill(CardUtils::Translate("PRESS_BUTTON_FOR"), "{BACK}",
                                        InputBindings::PadName(BackButton(shownPad_), shownPad_));
  Say(Fill(prompt, "{ACTION}", CellName(cell)));
}

// Does nothing without a capture, so Close, Reset and the group's listener can call it at any time
// without a stray message. The input hold is left in place for Update to lift.
void ControlsOverlay::CancelCapture() {
  if (!IsCapturing()) return;
  capturing_ = -1;
  watching_ = false;
  GetWorld().GetService<engine::EventSystem>().sendNavigationEvents = true;
  if (group) group->closeOnKey = true;
  Refresh();
  Say(CardUtils::Translate("CAPTURE_CANCELLED"));
}

void ControlsOverlay::HoldInput(bool hold) {
  holding_ = hold;
  if (engine::InputService* input = Input(GetWorld())) input->GetInput().SetCaptured(hold);
}

bool ControlsOverlay::AnythingHeld() const {
  return std::find(heldKeys_.begin(), heldKeys_.end(), true) != heldKeys_.end() ||
         std::find(heldPad_.begin(), heldPad_.end(), true) != heldPad_.end();
}

// A disabled overlay cannot count on Update to lift the hold, and the game would stay deaf to its
// controls.
void ControlsOverlay::OnDisable() {
  if (holding_) HoldInput(false);
}

// With no pad connected the pad entries all become false, so unplugging a pad counts as letting go
// and cannot keep the input held.
void ControlsOverlay::NoteHeld(engine::InputService& input) {
  engine::Keyboard& keys = input.GetInput().GetKeyboard();
  for (size_t k = 0; k < heldKeys_.size(); ++k) heldKeys_[k] = keys.IsPressed(static_cast<Key>(k));
  const engine::Gamepad* pad = input.GetInput().GetCurrentGamepad();
  for (size_t c = 0; c < heldPad_.size(); ++c) heldPad_[c] = pad && PadHeld(*pad, c);
}

void ControlsOverlay::BeginWatching() {
  engine::InputService* input = Input(GetWorld());
  if (!input) return;
  NoteHeld(*input);
  watching_ = true;
}

void ControlsOverlay::Update() {
  engine::InputService* input = Input(GetWorld());
  if (!input) return;
  // The hold outlasts the capture: Escape ends the wait at once, yet the input stays muted until
  // Escape is up.
  if (!IsCapturing() && holding_) {
    // The control that ended the wait is the wait's until it is let go.
    NoteHeld(*input);
    if (!AnythingHeld()) HoldInput(false);
  }
  if (!IsCapturing()) {
    // A pad plugged in (or another picked up) while the list is open shows its own buttons.
    if (Display::IsShown(overlay) && InputBindings::ShownPad(GetWorld()) != shownPad_) Refresh();
    return;
  }
  // The press that started the wait is still held on its first frame: it is noted, not taken.
  if (!watching_) {
    BeginWatching();
    return;
  }
  const Cell& cell = cells[static_cast<size_t>(capturing_)];
  engine::Keyboard& keys = input->GetInput().GetKeyboard();
  for (size_t k = 0; k < heldKeys_.size(); ++k) {
    const bool held = keys.IsPressed(static_cast<Key>(k));
    // Only a change from up to down counts. A key held since before the capture is skipped until
    // it is released, noted as up and pressed again.
    const bool pressed = held && !heldKeys_[k];
    heldKeys_[k] = held;
    if (!pressed) continue;
    const Key key = static_cast<Key>(k);
    // Tested before the slot, so Escape also gives up a pad capture; other keys are passed over
    // there.
    if (key == Key::Escape) {
      CancelCapture();
    } else if (cell.slot == SLOT::KEY) {
      Finish("<Keyboard>/" + std::string(engine::KeyName(key)));
    } else {
      continue;
    }
    // One press ends the capture. Going on would let a second key of the same frame call Finish
    // with capturing_ at -1, which is no valid cell index.
    return;
  }
  const engine::Gamepad* pad = input->GetInput().GetCurrentGamepad();
  if (!pad) return;
  for (size_t c = 0; c < heldPad_.size(); ++c) {
    const bool held = PadHeld(*pad, c);
    const bool pressed = held && !heldPad_[c];
    heldPad_[c] = held;
    if (!pressed) continue;
    // Judged by the pad in use: buttonSouth gives up on the NPad and SwitchProControllerHID
    // layouts, buttonEast on the others. During a key capture the other pad buttons are ignored.
    if (std::string_view(kPadControls[c]) == BackButton(pad->GetLayout())) {
      CancelCapture();
    } else if (cell.slot == SLOT::PAD) {
      Finish("<" + std::string(engine::LayoutName(pad->GetLayout())) + ">/" + kPadControls[c]);
    } else {
      continue;
    }
    return;
  }
}

void ControlsOverlay::Finish(const std::string& path) {
  // The cell is copied while capturing_ still holds its index. The capture state is then cleared
  // before anything can return early, so navigation comes back in every case and Refresh shows the
  // control instead of the dots.
  const Cell cell = cells[static_cast<size_t>(capturing_)];
  capturing_ = -1;
  watching_ = false;
  GetWorld().GetService<engine::EventSystem>().sendNavigationEvents = true;
  if (group) group->closeOnKey = true;
  engine::InputService* input = Input(GetWorld());
  if (!input || !saveData) return;
  const DeviceLayout pad = InputBindings::ShownPad(GetWorld());
  const InputBindings::Outcome outcome =
      InputBindings::Rebind(saveData->settings, *input->GetControlsAsset(), *input->GetBoundControls(),
                            cell.action, cell.slot, pad, path);
  const std::string_view control = InputBindings::ControlOf(path);
  // The name is taken from the captured path and not from the binding, so a refused control can be
  // named as well.
  const std::string controlName =
      cell.slot == SLOT::KEY ? InputBindings::KeyName(engine::ParseKeyName(control).value_or(Key::Escape))
                             : InputBindings::PadName(control, pad);
  // Only BOUND is saved and applied, ahead of Refresh so the list shows the new control; the other
  // results just choose a message.
  if (outcome.result == RESULT::BOUND) {
    SaveSystem().SaveSettings(saveData->settings);
    InputBindings::Apply(GetWorld(), saveData->settings);
  }
  Refresh();
  std::string text;
  switch (outcome.result) {
    case RESULT::BOUND:
    // Picking the control the action already has is confirmed like a new binding.
    case RESULT::UNCHANGED:
      text = Fill(Fill(CardUtils::Translate("CONTROL_BOUND"), "{ACTION}", CellName(cell)), "{CONTROL}",
                  controlName);
      break;
    case RESULT::TAKEN:
      text = Fill(
          Fill(CardUtils::Translate("CONTROL_TAKEN"), "{ACTION}", CardUtils::Translate(outcome.otherAction)),
          "{CONTROL}", controlName);
      break;
    case RESULT::KEPT:
      text = Fill(CardUtils::Translate("CONTROL_KEPT"), "{CONTROL}", controlName);
      break;
    case RESULT::FIXED:
    case RESULT::INVALID:
      text = CardUtils::Translate("CAPTURE_CANCELLED");
      break;
  }
  Say(text);
}

void ControlsOverlay::Say(const std::string& text) {
  Display::SetText(message, text);
  engine::ScreenReader::Get().Speak(text, true);
}
