#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class Battler;
class PlayerState;

// The highlight on a fighter slot that accepts a dragged card: hero cards during set-up, playing
// cards during the player's turn.
class BattlerDropZone : public engine::Component,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
 public:
  engine::Ref<Battler> battler;
  // While this is false PointerEnter does nothing, though PointerExit still resets the sprites and
  // the target.
  bool targetable = false;
  // A value set before Start is kept; otherwise Start looks it up.
  engine::Ref<PlayerState> playerState;
  engine::Ref<engine::Node> zone;  // the highlight itself
  engine::Ref<engine::Node> borderImage;
  std::string defaultBorder = "UI/Border";
  std::string activeBorder = "UI/BorderActive";
  std::string defaultBossBorder = "UI/BossBorder";
  std::string activeBossBorder = "UI/BossBorderActive";
  engine::Ref<engine::Node> emptyImage;
  std::string defaultEmptySprite = "UI/EmptySlot";
  std::string activeEmptySprite = "UI/EmptySlotActive";
  engine::Ref<engine::Node> portraitImage;
  engine::Ref<engine::Node> weaponImage;

  // Makes this the drop zone of `slot`, shown when the turn offers the slot as a target.
  void Attach(Battler& slot);
  void Start() override;
  void OnDestroy() override;
  void SetTargetable(bool required, bool allowed);
  void ClearTargetable();
  void OnPointerEnter(const engine::PointerEvent&) override { PointerEnter(); }
  void OnPointerExit(const engine::PointerEvent&) override { PointerExit(); }
  void PointerEnter();
  void PointerExit();

 private:
  bool IsBoss() const;
};
