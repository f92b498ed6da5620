#pragma once

#include <string>
#include <vector>

#include "Cards/CardData.h"
#include "Utils/State.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class InventoryCard;
class SaveData;
class StateMachine;

// The shop's deck view: every card of the run's deck in a scrolled grid, weapons first, then by
// colour and name, with the run's credits above.
class DeckState : public State {
 public:
  static DeckState* instance;

  engine::Ref<engine::Node> scrollContent;
  engine::Ref<engine::Node> cardPanel;
  engine::Ref<engine::Node> menuPanel;  // the small-screen menu, when there is one
  SaveData* saveData = nullptr;
  engine::Ref<StateMachine> stateMachine;  // the shop's machine this view is a state of
  engine::Ref<engine::Node> container;
  engine::Ref<engine::Node> cardTemplate;  // a hidden InventoryCard to copy
  engine::Ref<engine::Node> creditsText;
  engine::Ref<engine::Node> deckButton;
  std::string selectedSprite;
  std::string defaultSprite;
  std::vector<engine::Ref<InventoryCard>> cardCards;
  bool mobile = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StateEnter() override;
  void StateExit() override;

  void SwitchToDeck();
  void RefreshCards();
  void UpdateCredits();

  // The deck's records in the order the view shows them: by type, then colour, then name.
  static std::vector<CardDataPtr> SortedDeck(const std::vector<std::string>& deck);
};
