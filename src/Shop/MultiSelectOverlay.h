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

class DeckEdit;
class PlayerControls;
class SaveData;
class SelectableCard;

// The view of a `DeckEdit` a purchase opened: a grid of the cards it offers (from the deck, the
// cards for sale, or items), their check marks as the player picks, the action and skip buttons
// and the action's sound. The edit holds the picks and changes the deck; this only shows it.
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
  // The edit's limit and action, as the title tells the player.
  int maxSelectable = 1;
  TYPE action = TYPE::REMOVE_CARD;
  engine::InputSystem* inputSystem = nullptr;
  std::shared_ptr<const engine::InputActionAsset> controlsAsset;

  MultiSelectOverlay();
  ~MultiSelectOverlay() override;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Shows `edit`'s offer (a grid already up gives way to it).
  void Open(std::shared_ptr<DeckEdit> edit);
  // The edit shown; null when none is open.
  DeckEdit* Edit() const;
  void HandleCardSelect(SelectableCard& view);
  // Applies the edit's picks and closes.
  void Action();
  // Closes; an edit still open is skipped.
  void Close();
  bool IsOpen() const;

  // The sound the action makes when applied.
  static const char* SoundOf(TYPE mAction);

 private:
  void RenderCards(const std::vector<std::string>& names);
  void RefreshChecks();
  std::weak_ptr<DeckEdit> edit_;
  std::unique_ptr<PlayerControls> controls_;
  int64_t openedFrame_ = -1;
};
