#pragma once

#include <string_view>

#include "Cards/CardEffect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CrewOverlay;

// One implant card: its icon, name and rules text. In a hero's details the waiting implants are
// boxes bound to that hero, with an install button; elsewhere a box only shows.
class ImplantBox : public engine::Behaviour {
 public:
  engine::Ref<engine::Node> icon;
  engine::Ref<engine::Node> title;
  engine::Ref<engine::Node> description;
  engine::Ref<engine::Node> installButton;
  engine::Ref<engine::Node> accessibleLabel;
  CardEffectPtr implant;
  engine::Ref<CrewOverlay> crewOverlay;  // set only for the boxes of a hero's waiting list

  void Start() override;
  // Shows the implant of that name; an unknown name is logged and the box cleared.
  void Init(std::string_view name);
  void Init(std::string_view name, CrewOverlay& overlay);
  // The empty slot: no icon, no implant, the explanation of how implants are won.
  void Clear();
  // The install button: installs this implant on the bound hero (asking first when the hero has one).
  void HandleClick();
};
