/*
 * Builds a card from two nodes: an outer one holding the button and the CardView, and a face
 * inside it that CardFaceBuilder fills for that same view, which the caller gets back.
 */
#include "Scenes/PreviewCardBuilder.h"

#include "Cards/CardView.h"
#include "Cards/EnergyIcon.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/CardFaceBuilder.h"
#include "Scenes/SceneKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace S = BattleSprites;
using engine::Color;
using engine::Node;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

CardView& PreviewCardBuilder::Build(Node& parent, SaveData& saveData, std::string name) {
  Node& card = Place(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, {48, 66});
  // Drawn clear but open to the pointer, so the whole 48 x 66 area can be clicked, not just the
  // drawn parts of the face.
  AddImage(card, nullptr, Color::Clear(), true);
  card.AddComponent<engine::Button>();
  auto& core = card.AddComponent<CardView>();
  core.saveData = &saveData;
  core.showTooltip = false;
  Node& face = Place(card, "Face", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(face, nullptr);
  CardFaceBuilder::Build(face, core);
  core.accessibleButton = &card;
  return core;
}
