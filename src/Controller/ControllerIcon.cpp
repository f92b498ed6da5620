/*
 * Picks a sprite path by searching the first gamepad's lower-cased name and sets it once, when the
 * component starts; without a controller it switches its own node off instead.
 */
#include "Controller/ControllerIcon.h"

#include <algorithm>
#include <cctype>

#include "Controller/InputGroup.h"
#include "UI/Display.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"

std::string ControllerIcon::GetIcon() const {
  std::string name;
  if (auto* input = GetWorld().FindService<engine::InputService>()) {
    // On the Switch a controller is assumed even with no pad listed, so the name can stay empty
    // here and the generic sprite is used.
    const auto& pads = input->GetInput().GetGamepads();
    if (!pads.empty()) name = pads.front()->GetName();
  }
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (name.find("dualshock") != std::string::npos) return psSprite;
  if (name.find("microsoft") != std::string::npos || name.find("xbox") != std::string::npos)
    return xboxSprite;
  return genericSprite;
}

void ControllerIcon::Start() {
  if (!InputGroup::HasController(GetWorld())) {
    GetNode().SetActive(false);
    return;
  }
  Display::SetSprite(image ? image : engine::Ref<engine::Node>(&GetNode()), GetIcon());
}
