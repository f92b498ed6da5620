#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cards/Effects/OnPurchaseEffect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

class PlayerControls;
class SaveData;
class SelectableCard;

// The one dialog through which purchases edit the run's deck: it offers a grid of cards (from the
// deck, from the cards for sale, or items), lets the player pick up to `maxSelectable`, and applies
// its action to the deck's saved names, saving through the shop as soon as the deck has changed.
// The component sits on an always-active root; `overlay` is the part shown while it is open.
class MultiSelectOverlay : public engine::Behaviour {
 public:
  using TYPE = OnPurchaseEffect::TYPE;

  SaveData* saveData = nullptr;
  // Makes one card view under the grid (the card view template).
  std::function<SelectableCard*(engine::Node& parent)> cardPrefab;
  engine::Ref<engine::Node> overlay;
  engine::Ref<engine::Node> cardRail;
  engine::Ref<engine::Node> skipButton;
  engine::Ref<engine::Node> actionButton;
  engine::Ref<engine::Node> title;
  engine::Ref<engine::Node> buttonText;
  std::vector<engine::Ref<SelectableCard>> cards;
  int columns = 3;
  std::vector<engine::Ref<SelectableCard>> selected;
  int maxSelectable = 1;
  TYPE action = TYPE::REMOVE_CARD;
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;

  MultiSelectOverlay();
  ~MultiSelectOverlay() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OpenFromDeck(const std::string& titleKey, const std::string& buttonKey, TYPE mAction, int selectable,
                    int total);
  void OpenCards(const std::string& titleKey, const std::string& buttonKey, TYPE mAction, int selectable,
                 int total);
  void OpenItems(const std::string& titleKey, const std::string& buttonKey, TYPE mAction, int selectable,
                 int total);
  void HandleCardSelect(SelectableCard& view);
  void Action();
  void Close();
  bool IsOpen() const;

  // The deck entries a deck offer shows, walking `shuffledDeck` in order: those that suit the
  // action, at most `total` (at least one entry is looked at).
  static std::vector<std::string> SuitableEntries(const std::vector<std::string>& shuffledDeck, TYPE mAction,
                                                  int total);
  // Changes `deck` for one chosen name as the action says.
  static void ApplyTo(std::vector<std::string>& deck, TYPE mAction, const std::string& savedCardName);
  // The sound the action makes when applied.
  static const char* SoundOf(TYPE mAction);

 private:
  void Open(const std::string& titleKey, const std::string& buttonKey, TYPE mAction, int selectable,
            const std::vector<std::string>& names);
  void RenderCards(const std::vector<std::string>& names);
  void RefreshChecks();
  std::unique_ptr<PlayerControls> controls_;
  int64_t openedFrame_ = -1;
};
