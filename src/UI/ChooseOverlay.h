#pragma once

#include <array>

#include "Cards/CardChooser.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class CardView;
class SaveData;

// Shows the battle's card chooser (CardChooser): up to three cards side by side with their texts,
// a button under each that takes it, and the reward's line. While it is open it takes every click.
class ChooseOverlay : public engine::Behaviour, public CardChooser::Listener {
 public:
  static ChooseOverlay* instance;

  SaveData* saveData = nullptr;
  std::array<engine::Ref<CardView>, 3> cardCores;
  std::array<engine::Ref<engine::Node>, 3> cardText;
  std::array<engine::Ref<engine::Node>, 3> buttons;
  engine::Ref<engine::Node> canvasGroup;
  engine::Ref<engine::Node> infoText;

  // Starts showing `chooser` (the battle's).
  void Attach(CardChooser& chooser);
  CardChooser* Model() const { return chooser_; }
  bool IsOpen() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnChooserEvent(const CardChooserEvent& event) override;

 private:
  void Show();
  void Fill(size_t slot, const CardDataPtr& record);
  void Hide();
  CardChooser* chooser_ = nullptr;
};
