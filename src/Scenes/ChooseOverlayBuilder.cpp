/*
 * Lays out the choice of one card out of three and wires it into a ChooseOverlay component. Build
 * makes a root that carries the component and, inside it, a group with everything visible; only
 * the group is switched off, so the component's own node stays active while nothing shows. Each
 * slot is a button holding a face from MakeFace and a rules text, stored under the same index in
 * buttons, cardCores and cardText. Faces and texts are made empty and get their content when a
 * choice opens.
 */
#include "Scenes/ChooseOverlayBuilder.h"

#include <algorithm>
#include <string>

#include "Cards/CardView.h"
#include "Controller/InputGroup.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/SceneKit.h"
#include "UI/ButtonPop.h"
#include "UI/ChooseOverlay.h"
#include "Utils/CardUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace S = BattleSprites;
using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::Hex;

namespace {

// Everything here is centred on its parent.
Node& Place(Node& parent, std::string name, Vec2 position, Vec2 size) {
  return SceneKit::Place(parent, std::move(name), {0.5f, 0.5f}, position, size);
}

engine::Text& AddText(Node& node, float size, engine::TextAnchor alignment, Color color = Color::White()) {
  return SceneKit::AddText(node, "", size, alignment, color);
}

// A card face for show only: no dragging, no tooltip (the rules text stands under it).
CardView& MakeFace(Node& parent, SaveData& saveData) {
  // At one and a half times its size the face covers 72 x 99. Centred 40 above the middle of the
  // slot, it reaches down to -9.5, clear of the rules text, whose box begins at -25.
  Node& card = Place(parent, "Card", {0, 40}, {48, 66});
  card.localScale = {1.5f, 1.5f, 1};
  auto& core = card.AddComponent<CardView>();
  core.saveData = &saveData;
  core.showTooltip = false;
  Node& face = Place(card, "Face", {0, 0}, {48, 66});
  // The pictures of the face are made with false where the slot's own image has true, so that the
  // slot behind them takes the click as one button.
  AddImage(face, nullptr, Color::White(), false);
  core.background = &face;
  core.framePrefix = S::cardFramePrefix;
  core.redBg = S::stripeRed;
  core.greenBg = S::stripeGreen;
  core.blueBg = S::stripeBlue;
  core.yellowBg = S::stripeYellow;
  Node& art = Place(face, "Art", {0, 8}, {40, 30});
  AddImage(art, nullptr, Color::White(), false);
  core.art = &art;
  Node& stripe = Place(face, "Stripe", {0, -9}, {44, 3});
  AddImage(stripe, nullptr, Color::White(), false);
  core.iconBg = &stripe;
  Node& name = Place(face, "Name", {0, -17}, {46, 10});
  AddText(name, 6, engine::TextAnchor::MiddleCenter);
  core.nameLabel = &name;
  Node& values = Place(face, "WeaponValues", {0, -27}, {46, 8});
  AddText(values, 6, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  core.weaponLabel = &values;
  return core;
}

}  // namespace

ChooseOverlay& ChooseOverlayBuilder::Build(Node& canvas, SaveData& saveData) {
  const Vec2 size = canvas.sizeDelta;
  Node& root = Place(canvas, "ChooseOverlay", {0, 0}, size);
  auto& overlay = root.AddComponent<ChooseOverlay>();
  overlay.saveData = &saveData;

  Node& group = Place(root, "Group", {0, 0}, size);
  AddImage(group, nullptr, Color{0.05f, 0.03f, 0.1f, 0.85f}, true);
  // It takes focus above the scene, whose own container is switched off meanwhile; there is no
  // cancel, a card must be taken.
  auto& container = group.AddComponent<engine::CanvasGroup>();
  container.ignoreParentGroups = true;
  auto& inputGroup = group.AddComponent<InputGroup>();
  inputGroup.canvasGroup = &container;
  inputGroup.closeOnKey = false;
  // Despite its name, this field holds the group's node, not the CanvasGroup component added to it
  // above.
  overlay.canvasGroup = &group;

  Node& info = Place(group, "Info", {0, 136}, {std::min(400.0f, size.x - 16), 16});
  AddText(info, 9, engine::TextAnchor::MiddleCenter, Hex("#f8b800"))
      .SetText(CardUtils::Translate("CHOOSE_ONE_ITEM"));
  overlay.infoText = &info;

  // Upright, the three close up to fit the width.
  const bool upright = size.y > size.x;
  // With three slots the row is two steps and one slot wide: 308 upright and 460 otherwise. The
  // step must stay larger than the slot's width, or neighbouring buttons overlap.
  const Vec2 slotSize = upright ? Vec2{100, 196} : Vec2{140, 196};
  const float step = upright ? 104.0f : 160.0f;
  for (size_t i = 0; i < 3; ++i) {
    // Index 0, 1, 2 becomes -1, 0, 1 steps, which keeps the middle slot on the centre line.
    Node& slot = Place(group, "Slot" + std::to_string(i), {(static_cast<float>(i) - 1) * step, 0}, slotSize);
    AddImage(slot, nullptr, Hex("#241b38"), true);
    slot.AddComponent<engine::Button>();
    slot.AddComponent<ButtonPop>();
    overlay.buttons[i] = &slot;
    overlay.cardCores[i] = &MakeFace(slot, saveData);
    // The text box follows the slot's width with 6 free on either side, so it is 88 wide upright
    // and 128 otherwise.
    Node& text = Place(slot, "Text", {0, -60}, {slotSize.x - 12, 70});
    AddText(text, 7, engine::TextAnchor::UpperCenter);
    overlay.cardText[i] = &text;
  }
  // Focus starts on the middle card. This has to follow the loop, which fills the buttons.
  inputGroup.firstButton = overlay.buttons[1];
  group.SetActive(false);
  return overlay;
}
