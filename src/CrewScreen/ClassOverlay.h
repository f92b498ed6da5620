#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Data/ClassData.h"
#include "Data/CrewData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class InputGroup;
class SaveData;

// The read-only page of one class: its title and description, the class cards the player can
// meet in the shop and the starting deck. The card views are made when it opens and destroyed
// when it closes.
class ClassOverlay : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<InputGroup> inputGroup;  // on `page`; Cancel closes it
  engine::Ref<engine::Node> page;      // shown while open
  engine::Ref<engine::Node> closeButton;
  engine::Ref<engine::Node> classTitle;
  engine::Ref<engine::Node> classDescription;
  engine::Ref<engine::Node> cardContainer;
  engine::Ref<engine::Node> deckContainer;
  // Makes the view of one card under `parent`, shown as a preview. The list scrolls to
  // `scrollOffset` minus the card's height when the card takes the focus; `flipped` puts its
  // tooltip on the other side on phones.
  std::function<engine::Node*(engine::Node& parent, const CardDataPtr& card, float scrollOffset,
                              bool flipped)>
      cardPrefab;
  engine::Ref<engine::Node> scrollRect;  // the scrolled content
  engine::Ref<engine::Node> keywordText;
  std::vector<engine::Ref<engine::Node>> cards;
  ClassDataPtr classData;

  void Start() override;

  // The page of the hero's class (its record in the class folder); nothing for an unknown class.
  void Open(const CrewData& crew);
  void Open(const ClassDataPtr& mClassData);
  void Close();
  bool IsOpen() const;

 private:
  void AddCard(engine::Node& container, const CardDataPtr& card, size_t index, float scrollOffset);
};
