#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Cards/CardData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CardCore;
class CardView;
class SaveData;

// The battle's card chooser: up to three cards side by side, one to take. Discover offers the top of
// the draw pile and returns the rest to its bottom; the reward offers random items (and, in a
// standard run, possibly a coin). It has no cancel: it stays open until a card is taken, so it never
// opens with nothing on offer.
class ChooseOverlay : public engine::Behaviour {
 public:
  enum class MODE { DISCOVER = 0, REWARD = 1 };

  static ChooseOverlay* instance;

  SaveData* saveData = nullptr;
  std::array<engine::Ref<CardView>, 3> cardCores;
  std::array<engine::Ref<engine::Node>, 3> cardText;
  std::array<engine::Ref<engine::Node>, 3> buttons;
  engine::Ref<engine::Node> canvasGroup;
  engine::Ref<engine::Node> infoText;
  MODE mode = MODE::DISCOVER;
  std::vector<CardDataPtr> cards;
  // Called once with the card that entered the hand (discover only).
  std::function<void(CardCore*)> callback;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Discover(std::function<void(CardCore*)> mCallback);
  void Reward();
  // Takes the card of slot 0, 1 or 2 and closes; a slot with no card does nothing.
  void Choose(int index);
  bool IsOpen() const;

 private:
  void Open(MODE mMode);
  void Fill(size_t slot, const CardDataPtr& record);
  void Close();
};
