/*
 * Shows the pad button for a screen button's action and makes room for it beside the label. Start
 * hides the picture or asks GetIcon for the sprite; GetIcon prefers the player's binding and falls
 * back on the set chosen by GetIcons.
 */
#include "Controller/ButtonIcon.h"

#include "Controller/InputBindings.h"
#include "Controller/InputGroup.h"
#include "UI/Display.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"

const ButtonIcon::Icons& ButtonIcon::GetIcons() const {
  auto* input = GetWorld().FindService<engine::InputService>();
  const engine::Gamepad* pad = input ? input->GetInput().GetCurrentGamepad() : nullptr;
  if (pad && pad->GetLayout() == engine::DeviceLayout::DualShockGamepad) return psIcons;
  if (pad && pad->GetLayout() == engine::DeviceLayout::XInputController) return xboxIcons;
  return genericIcons;
}

std::string ButtonIcon::GetIcon() const {
  static constexpr const char* kActions[] = {"UI/Primary", "UI/Secondary", "UI/Tertiary", "UI/Cancel"};
  // Types count from 1 and the arrays from 0, so CANCEL, 4, reads index 3. NONE has no entry;
  // Start returns before asking for it.
  const std::string& own = GetIcons()[static_cast<size_t>(type) - 1];
  auto* input = GetWorld().FindService<engine::InputService>();
  if (!input || input->GetResourcesFolder().empty() || !input->GetBoundControls()) return own;
  const engine::InputActionAsset& bound = *input->GetBoundControls();
  const engine::DeviceLayout pad = InputBindings::ShownPad(GetWorld());
  const int binding = InputBindings::FindBinding(bound, kActions[static_cast<size_t>(type) - 1],
                                                 InputBindings::SLOT::PAD, pad);
  if (binding < 0) return own;
  const std::string sprite = InputBindings::PadSprite(
      InputBindings::ControlOf(bound.GetBindings()[static_cast<size_t>(binding)].path), pad);
  return sprite.empty() ? own : sprite;
}

void ButtonIcon::Start() {
  if (type == TYPE::NONE || !InputGroup::HasController(GetWorld())) {
    Display::Show(icon, false);
    return;
  }
  Display::Show(icon, true);
  Display::SetSprite(icon, GetIcon());
  if (!text) return;
  // The label's lower-left corner moves to (20, 2) from its anchors; its upper-right stays.
  engine::Node& label = *text;
  // With position (0, 0), size (100, 40) and a centred pivot, the upper-right is (50, 20). The
  // size becomes (30, 18) and the position (35, 11), which keeps that corner at (50, 20).
  const engine::Vec2 offsetMax =
      label.anchoredPosition + engine::Vec2::Scale(label.sizeDelta, engine::Vec2{1, 1} - label.pivot);
  const engine::Vec2 offsetMin{20, 2};
  label.sizeDelta = offsetMax - offsetMin;
  label.anchoredPosition = offsetMin + engine::Vec2::Scale(label.sizeDelta, label.pivot);
}
