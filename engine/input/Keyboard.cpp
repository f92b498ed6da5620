/*
 * Stores one float per key, indexed by the key's value, followed by four derived modifier floats.
 * SetKey only queues; when the system applies the change it calls UpdateDerived, which refreshes
 * the combined modifier. IsPressed and GetModifiers read the applied state, so a key set now shows
 * up from the next Update on.
 */
#include "engine/input/Keyboard.h"

#include <array>

namespace engine {

namespace {
using ControlTable = std::array<ControlInfo, Keyboard::kStateSize>;

ControlTable BuildControls() {
  ControlTable table{};
  for (int i = 0; i < kKeyCount; ++i) table[i] = {KeyName(static_cast<Key>(i)), static_cast<uint16_t>(i), 1};
  // The derived entries sit past the keys, also at the index equal to their offset; the last
  // `true` marks them derived.
  table[Keyboard::kShift] = {"shift", Keyboard::kShift, 1, 0, 1, true};
  table[Keyboard::kCtrl] = {"ctrl", Keyboard::kCtrl, 1, 0, 1, true};
  table[Keyboard::kAlt] = {"alt", Keyboard::kAlt, 1, 0, 1, true};
  table[Keyboard::kMeta] = {"meta", Keyboard::kMeta, 1, 0, 1, true};
  return table;
}

// The derived control of a modifier key and the key on the other side.
struct ModifierPair {
  Key left, right;
  uint16_t combined;
};
constexpr std::array<ModifierPair, 4> kModifierPairs = {{
    {Key::LeftShift, Key::RightShift, Keyboard::kShift},
    {Key::LeftCtrl, Key::RightCtrl, Keyboard::kCtrl},
    {Key::LeftAlt, Key::RightAlt, Keyboard::kAlt},
    {Key::LeftMeta, Key::RightMeta, Keyboard::kMeta},
}};
}  // namespace

Keyboard::Keyboard(InputSystem& system, uint32_t id)
    : InputDevice(system, id, DeviceLayout::Keyboard, "Keyboard", kStateSize) {}

void Keyboard::SetKey(Key key, bool pressed) {
  // Offsets past the keys belong to the derived modifiers, which must not be set directly.
  if (key >= Key::Count) return;
  Queue(static_cast<uint16_t>(key), 1, InputValue::Float(pressed ? 1.0f : 0.0f));
}

bool Keyboard::IsPressed(Key key) const {
  return key < Key::Count && State(static_cast<uint16_t>(key)) >= 0.5f;
}

uint8_t Keyboard::GetModifiers() const {
  uint8_t mods = kModNone;
  if (State(kShift) >= 0.5f) mods |= kModShift;
  if (State(kCtrl) >= 0.5f) mods |= kModCtrl;
  if (State(kAlt) >= 0.5f) mods |= kModAlt;
  if (State(kMeta) >= 0.5f) mods |= kModMeta;
  return mods;
}

std::span<const ControlInfo> Keyboard::GetControls() const {
  return Controls();
}

std::span<const ControlInfo> Keyboard::Controls() {
  // Built on first use and kept for the program's life, since callers receive spans into it.
  static const ControlTable table = BuildControls();
  return table;
}

int Keyboard::UpdateDerived(uint16_t changed, uint16_t* out) {
  for (const ModifierPair& pair : kModifierPairs) {
    if (changed != static_cast<uint16_t>(pair.left) && changed != static_cast<uint16_t>(pair.right)) continue;
    const float held =
        State(static_cast<uint16_t>(pair.left)) >= 0.5f || State(static_cast<uint16_t>(pair.right)) >= 0.5f
            ? 1.0f
            : 0.0f;
    // With both Shift keys held, releasing one leaves `held` at 1, so nothing is reported;
    // releasing the second gives 0 and one change.
    if (State(pair.combined) == held) return 0;
    SetState(pair.combined, held);
    out[0] = pair.combined;
    return 1;
  }
  return 0;
}

}  // namespace engine
