/*
 * Holds the hero cards in left-to-right order, which the layout and IndexOf rely on. CreateHero
 * and RemoveCard keep that list and the card nodes in step.
 */
#pragma once

#include <functional>
#include <vector>

#include "Data/CrewMember.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class ActorCard;
class SaveData;

// The hand of hero cards dealt at set-up, from which the crew is placed.
class PlayerCrewHand : public engine::Behaviour {
 public:
  std::vector<engine::Ref<ActorCard>> cards;
  SaveData* saveData = nullptr;
  // Limits the row to this minus 20, which matters only below 280, since the row is never wider
  // than 260.
  float canvasWidth = 576;
  engine::Ref<engine::Node> handParent;
  std::function<ActorCard*(engine::Node& parent)> actorCardPrefab;
  engine::Ref<engine::Node> deckImage;

  engine::Routine DrawHeroes();
  ActorCard* CreateHero(CrewMember& member);
  void RemoveCard(ActorCard& card);
  void UpdateHandPositions();
  engine::Vec2 GetCardPosition(int index) const;
  engine::Routine Hide();
  int IndexOf(const ActorCard& card) const;
};
