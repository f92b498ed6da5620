#pragma once

#include <functional>

#include "Player/PlayerHand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CardView;
class PlayerState;
class SaveData;
class TutorialPopup;

// Shows the hand: a card view for each card of the battle's hand, laid out in a fan, the deal and
// draw sounds, discards fading away, the draw pile's count, the draw button and its lock.
class PlayerHandView : public engine::Behaviour, public PlayerHand::Listener, public PlayerHand::Dealer {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<engine::Node> drawCardButton;
  engine::Ref<engine::Node> lockIcon;
  engine::Ref<engine::Node> deckText;
  engine::Ref<engine::Node> deckImage;
  engine::Ref<TutorialPopup> drawCardTutorial;
  // Makes a card object under the hand container; the scene supplies it.
  std::function<CardView*(engine::Node& parent)> cardPrefab;
  engine::Ref<engine::Node> handParent;
  float canvasWidth = 576;
  engine::Ref<engine::Node> poofFx;  // template

  // Starts showing the hand of the battle the player's turn holds.
  void Attach(PlayerState& player);
  PlayerHand* Model() const;
  // The view of the hand's card at `index`.
  CardView* CardAt(size_t index) const;

  void Start() override;
  void OnDestroy() override;
  void OnHandEvent(const PlayerHandEvent& event) override;
  void Deal(int total) override;

  engine::Vec2 GetCardPosition(int index) const;
  void UpdateHandPositions();
  void UpdateDeckText();
  void UpdateDrawButton();

 private:
  engine::Routine DealRoutine(int total);
  engine::Routine DiscardAnimation(engine::Ref<CardView> card, bool leaving);
  void ShowRemoved(CardCore& card, bool played);
  engine::Ref<PlayerState> player_;
  int shownDeckCount_ = -1;
};
