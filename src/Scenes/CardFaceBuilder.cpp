#include "Scenes/CardFaceBuilder.h"

#include "Cards/CardView.h"
#include "Cards/EnergyIcon.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/SceneKit.h"
#include "engine/ui/Text.h"

namespace S = BattleSprites;
using engine::Node;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

void CardFaceBuilder::Build(Node& face, CardView& core) {
  core.background = &face;
  core.framePrefix = S::cardFramePrefix;
  core.redBg = S::stripeRed;
  core.greenBg = S::stripeGreen;
  core.blueBg = S::stripeBlue;
  core.yellowBg = S::stripeYellow;

  // The places of the 64 x 88 card frame at three quarters: the colour backing under the art, the
  // name plate at the top, damage and charges in the sockets of the lower plate.
  Node& stripe = Place(face, "Stripe", {0.5f, 0.5f}, {0, 1.5f}, {36, 36});
  AddImage(stripe, nullptr);
  core.iconBg = &stripe;
  Node& art = Place(face, "Art", {0.5f, 0.5f}, {0, 1.5f}, {36, 36});
  AddImage(art, nullptr);
  core.art = &art;
  // The cost badge covers the plate up to x = -15, so the name keeps to the part beside it, a little
  // inside the plate's right edge (shrunk, then wrapped into two lines, to fit there).
  constexpr float nameLeft = -14.5f, nameRight = kPlateRight - 0.75f;
  Node& name =
      Place(face, "Name", {0.5f, 0.5f}, {(nameLeft + nameRight) / 2, 26}, {nameRight - nameLeft, 10});
  AddText(name, "", 6, engine::TextAnchor::MiddleCenter);
  core.nameLabel = &name;
  Node& weaponLabel = Place(face, "Damage", {0.5f, 0.5f}, {-14, -24.5f}, {12, 8});
  AddText(weaponLabel, "", 6, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  core.weaponLabel = &weaponLabel;
  Node& chargesLabel = Place(face, "Charges", {0.5f, 0.5f}, {13.5f, -24.5f}, {12, 8});
  AddText(chargesLabel, "", 6, engine::TextAnchor::MiddleCenter, Hex("#2cc9e4"));
  core.chargesLabel = &chargesLabel;

  Node& badge = Place(face, "Energy", {0.5f, 0.5f}, {-22, 31}, {14, 14});
  AddImage(badge, S::badgeWhite);
  auto& icon = badge.AddComponent<EnergyIcon>();
  icon.badge = &badge;
  icon.white = S::badgeWhite;
  icon.red = S::badgeRed;
  icon.green = S::badgeGreen;
  icon.blue = S::badgeBlue;
  icon.yellow = S::badgeYellow;
  icon.numbers = S::digits;
  icon.redNumbers = S::digitsRed;
  icon.greenNumbers = S::digitsGreen;
  Node& digit = Place(badge, "Digit", {0.5f, 0.5f}, {0, 0}, {6, 8});
  AddImage(digit, nullptr);
  Node& digitOne = Place(badge, "DigitOne", {0.5f, 0.5f}, {-3, 0}, {6, 8});
  AddImage(digitOne, nullptr);
  Node& digitTwo = Place(badge, "DigitTwo", {0.5f, 0.5f}, {3, 0}, {6, 8});
  AddImage(digitTwo, nullptr);
  digitOne.SetActive(false);
  digitTwo.SetActive(false);
  icon.manaText = &digit;
  icon.digitOne = &digitOne;
  icon.digitTwo = &digitTwo;
  core.energyIcon = &icon;
}
