#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Battler;

// A hover area on a fighter: the weapon (implantIndex -1) or one of its two effect boxes.
class BattlerHover : public engine::Component {
 public:
  engine::Ref<Battler> battler;
  engine::Ref<engine::Node> weaponGroup;
  int implantIndex = -1;

  void ShowTooltip();
  void OnPointerEnter() { ShowTooltip(); }
  void OnPointerExit();
  void OnSelect() { ShowTooltip(); }
  void OnDeselect() { OnPointerExit(); }
  void OnClick();
};
