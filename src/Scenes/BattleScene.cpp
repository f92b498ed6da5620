/*
 * Builds the battle screen as one tree of nodes in code and connects the components on it.
 * Register stores a builder under the scene's name, and running it calls Build, which lays out the
 * canvas from back to front, since a node made later lies over its earlier siblings. The helpers
 * above Build make the repeated pieces: fighter slots, cards, buttons, effect templates and
 * tutorial popups. Effect templates come before the slots that refer to them, and the states come
 * before the slots they list. The last stretch hands the finished nodes to the states, so a new
 * node has to exist before that wiring reads it.
 */
#include "Scenes/BattleScene.h"

#include <algorithm>
#include <cmath>

#include "Accessible/AccessibleUtils.h"
#include "AudioManager/AudioManager.h"
#include "Battler/Battler.h"
#include "Battler/BattlerDropZone.h"
#include "Battler/BattlerHealthView.h"
#include "Battler/BattlerHover.h"
#include "Battler/BattlerWeaponView.h"
#include "Battler/BattlerXPView.h"
#include "Cards/CardDrag.h"
#include "Cards/CardPop.h"
#include "Cards/CardTilt.h"
#include "Cards/CardView.h"
#include "Cards/CardVisual.h"
#include "Cards/EnergyIcon.h"
#include "Cards/Targets/TargetCrew.h"
#include "Controller/GroupController.h"
#include "Controller/InputGroup.h"
#include "Data/SaveData.h"
#include "Player/ActorCard.h"
#include "Player/PlayerCrewHand.h"
#include "Player/PlayerHand.h"
#include "Player/PlayerHandView.h"
#include "Player/PlayerManaView.h"
#include "Player/PlayerState.h"
#include "Scenes/BackgroundsBuilder.h"
#include "Scenes/BattleSprites.h"
#include "Scenes/CardFaceBuilder.h"
#include "Scenes/ChooseImplantOverlayBuilder.h"
#include "Scenes/ChooseOverlayBuilder.h"
#include "Scenes/OptionsOverlayBuilder.h"
#include "Scenes/SceneAudio.h"
#include "Scenes/SceneKit.h"
#include "Scenes/SceneTransitionBuilder.h"
#include "Settings/OptionsOverlay.h"
#include "States/Battle.h"
#include "States/DefeatState.h"
#include "States/EnemyState.h"
#include "States/StartState.h"
#include "States/StatsState.h"
#include "States/VictoryState.h"
#include "UI/Banner.h"
#include "UI/Bonus.h"
#include "UI/ButtonPop.h"
#include "UI/CameraShake.h"
#include "UI/CanvasManager.h"
#include "UI/ChooseImplantOverlay.h"
#include "UI/ChooseOverlay.h"
#include "UI/Display.h"
#include "UI/FxGroup.h"
#include "UI/ImageAnimation.h"
#include "UI/LineGroup.h"
#include "UI/PlayRefusal.h"
#include "UI/TextFit.h"
#include "UI/Tooltip.h"
#include "UI/TutorialPopup.h"
#include "UI/UniveralTooltip.h"
#include "UI/VictoryText.h"
#include "Utils/CardUtils.h"
#include "Utils/CollectionManager.h"
#include "Utils/StateMachine.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace S = BattleSprites;
using engine::Color;
using engine::Node;
using engine::Ref;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;
using SceneKit::Sliced;

namespace {

// A null sprite gives a flat dark fill in place of a picture, which is how the text buttons are
// made. The label is as large as the button and centred on it, and an empty label makes no text
// node, as for the gear and the draw button. The caller gets the node and adds the click handler
// itself or leaves that to the component it hands the node to.
Node& MakeButton(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, const char* sprite,
                 std::string_view label, float fontSize = 8) {
  Node& node = Place(parent, std::move(name), anchor, position, size);
  AddImage(node, sprite, sprite ? Color::White() : Hex("#2b2140"), true);
  node.AddComponent<engine::Button>();
  node.AddComponent<ButtonPop>();
  if (!label.empty()) {
    Node& text = Place(node, "Label", {0.5f, 0.5f}, {0, 0}, size);
    AddText(text, label, fontSize, engine::TextAnchor::MiddleCenter);
  }
  return node;
}

// A short-lived effect template: a frame animation that removes itself.
Ref<Node> MakeFx(Node& templates, const char* name, int frames, Vec2 size = {24, 24}) {
  // The name serves both as the node's name and as the folder of its frames, so six frames give
  // name/0 to name/5 and last half a second at 12 frames a second. The frame count has to match
  // the pictures on disk. The template itself is switched off, so a copy has to be switched on to
  // play.
  Node& node = Place(templates, name, {0.5f, 0.5f}, {0, 0}, size);
  AddImage(node, nullptr);
  auto& animation = node.AddComponent<ImageAnimation>();
  for (int i = 0; i < frames; ++i) animation.sprites.push_back(std::string(name) + "/" + std::to_string(i));
  animation.fps = 12;
  node.SetActive(false);
  return Ref<Node>(&node);
}

// The root is both the Bonus component's node and its image, with a clear colour so only the text
// shows at first. Unlike the bonus on a card or on the energy pool, this one leaves
// destroyAfterAnimation at its default, because it is a template to copy and not a lasting part of
// the screen. It lets the pointer through to what lies below.
Ref<Node> MakeBonusTemplate(Node& templates, const char* name) {
  Node& node = Place(templates, name, {0.5f, 0.5f}, {0, 0}, {22, 12});
  auto& bonus = node.AddComponent<Bonus>();
  AddImage(node, nullptr, Color::Clear());
  Node& text = Place(node, "Text", {0.5f, 0.5f}, {0, 0}, {30, 12});
  AddText(text, "", 8, engine::TextAnchor::MiddleCenter, Hex("#ffffff"));
  bonus.bonusText = &text;
  bonus.image = &node;
  node.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  node.SetActive(false);
  return Ref<Node>(&node);
}

// An overlay's input group: it takes focus while shown and freezes the battle below it. Its container
// ignores the battle's, which is switched off while the overlay is up.
InputGroup& AddOverlayGroup(Node& node, Node* firstButton, bool closeOnKey) {
  // The victory and defeat overlays already have a CanvasGroup when they come here and the
  // tutorials do not, so an existing one is reused and a node never ends up with two from this
  // path. firstButton may be null, as it is for the defeat overlay, which has no button to focus.
  auto* container = node.GetComponent<engine::CanvasGroup>();
  if (!container) container = &node.AddComponent<engine::CanvasGroup>();
  container->ignoreParentGroups = true;
  auto& group = node.AddComponent<InputGroup>();
  group.canvasGroup = container;
  group.firstButton = firstButton;
  group.closeOnKey = closeOnKey;
  return group;
}

// References to the effect templates that Build makes once and passes to each slot. The nodes
// belong to the inactive Templates node of the canvas; this struct is only a carrier and can go
// away when Build returns.
struct Templates {
  Ref<Node> greenPlus, redMinus, recharge, poof, yellowPlus, xpLabel;
};

// One fighter slot. Enemy slots mirror the crew layout so the portraits face each other.
Battler& MakeSlot(Node& side, int index, bool hero, const Templates& fx, LineGroup& lines) {
  // Multiplies the x offsets of the slot's parts and leaves y alone. A hero's frame lies at -50
  // and its weapon at 42, an enemy's at 50 and -42, so with the crew on the left both weapons
  // point to the middle of the field.
  const float mirror = hero ? 1.0f : -1.0f;
  // The index picks one of the three slotHeights, so it has to be 0, 1 or 2. The slot hangs from
  // its top edge: tops at -6, -62 and -118 are 56 apart, which leaves a gap of 4 between slots 52
  // high.
  Node& slot = Place(side, std::string("Slot") + std::to_string(index), {0.5f, 1},
                     {0, PlayerState::slotHeights[index]}, {150, 52}, {0.5f, 1});
  auto& battler = slot.AddComponent<Battler>();
  auto& health = slot.AddComponent<BattlerHealthView>();
  auto& weapon = slot.AddComponent<BattlerWeaponView>();
  battler.isHero = hero;
  battler.positionY = PlayerState::slotHeights[index];
  // Both views are attached to the battler before their nodes are filled in below, so Attach
  // cannot count on the texts, icons and boxes being there yet.
  health.Attach(battler);
  weapon.Attach(battler);
  weapon.lineGroup = &lines;
  battler.hourGlass = S::iconHourglass;
  battler.skull = S::iconSkull;
  battler.bossHealth = S::iconBossHealth;
  battler.bossFrame = S::bossFrame;
  battler.bossFrameYellow = S::bossFrameYellow;
  battler.defaultFrame = S::slotFrame;
  health.blockSprite = S::iconBlock;
  health.burnSprite = S::iconBurn;
  health.freezeSprite = S::iconFreeze;
  health.implantSprite = S::iconImplant;
  health.blueFrame = S::slotFrameBlue;
  health.whiteFrame = S::slotFrame;
  health.greenPlus = fx.greenPlus;
  health.poofFx = fx.poof;
  weapon.greenPlus = fx.greenPlus;
  weapon.redMinus = fx.redMinus;
  weapon.rechargeFx = fx.recharge;

  // The click area sits under everything, so hover areas above it keep their own pointer events.
  Node& hit = Place(slot, "Button", {0.5f, 0.5f}, {0, 0}, {150, 52});
  AddImage(hit, nullptr, Color::Clear(), true);
  hit.AddComponent<engine::Button>();
  battler.accessibleButton = &hit;

  Node& content = Place(slot, "Content", {0.5f, 0.5f}, {0, 0}, {150, 52});
  content.AddComponent<engine::CanvasGroup>().blocksRaycasts = true;
  battler.content = &content;
  // The portrait, frame, bars and boxes catch the pointer above the click area; a click on any
  // of them reaches this, the fighter's own.
  auto& fighterClick = content.AddComponent<BattlerHover>();
  fighterClick.battler = &battler;
  fighterClick.showsTooltip = false;
  Node& fighter = Place(content, "Fighter", {0.5f, 0.5f}, {0, 0}, {150, 52});
  battler.fighterGroup = &fighter;

  Node& frame = Place(fighter, "Frame", {0.5f, 0.5f}, {-50 * mirror, 2}, {46, 46});
  Sliced(AddImage(frame, S::slotFrame), 6);
  battler.frame = &frame;
  Node& portrait = Place(frame, "Portrait", {0.5f, 0.5f}, {0, 0}, {40, 40});
  AddImage(portrait, nullptr);
  battler.portrait = &portrait;

  Node& heart = Place(fighter, "HealthIcon", {0.5f, 0.5f}, {-18 * mirror, 14}, {9, 9});
  AddImage(heart, S::iconHealth);
  battler.healthIcon = &heart;
  Node& healthText = Place(fighter, "Health", {0.5f, 0.5f}, {2 * mirror, 14}, {30, 10});
  // The text starts next to the heart on both sides. A hero's heart is at -18 and its text box
  // runs from -13 to 17, so it aligns left; an enemy's heart is at 18 and the box runs from -17 to
  // 13, so it aligns right.
  AddText(healthText, "", 8, hero ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
  health.healthText = &healthText;

  // Four boxes in steps of 15, each 13 wide, so 2 units stay free between them: -18, -3, 12 and 27
  // for a hero, and the same numbers negated for an enemy. That way the first box is the one
  // nearest the portrait on either side. They start hidden, and the index in statusBoxes is the
  // place in the row.
  for (int i = 0; i < 4; ++i) {
    Node& box = Place(fighter, std::string("Status") + std::to_string(i), {0.5f, 0.5f},
                      {(-18 + 15.0f * i) * mirror, 1}, {13, 13});
    Sliced(AddImage(box, S::box), 4);
    Node& value = Place(box, "Value", {0.5f, 0.5f}, {4, -4}, {12, 8});
    AddText(value, "", 7, engine::TextAnchor::MiddleCenter);
    box.SetActive(false);
    health.statusBoxes[static_cast<size_t>(i)] = &box;
  }
  // The implant row uses the same steps as the status row, 14 units lower. The hover's
  // implantIndex, the box and the icon all take the same i, so what the pointer shows and what the
  // box displays stay the same implant.
  for (int i = 0; i < 2; ++i) {
    Node& box = Place(fighter, std::string("Effect") + std::to_string(i), {0.5f, 0.5f},
                      {(-18 + 15.0f * i) * mirror, -13}, {13, 13});
    Sliced(AddImage(box, S::implantBox, Color::White(), true), 4);
    Node& icon = Place(box, "Icon", {0.5f, 0.5f}, {0, 0}, {11, 11});
    AddImage(icon, S::iconImplant);
    auto& hover = box.AddComponent<BattlerHover>();
    hover.battler = &battler;
    hover.implantIndex = i;
    box.SetActive(false);
    battler.implantBoxes[static_cast<size_t>(i)] = &box;
    battler.implantIcons[static_cast<size_t>(i)] = &icon;
  }

  Node& weaponGroup = Place(fighter, "Weapon", {0.5f, 0.5f}, {42 * mirror, 0}, {40, 44});
  weapon.weaponGroup = &weaponGroup;
  // Offsets inside the weapon group are not mirrored. The group as a whole moves to the other side
  // for an enemy, but damage stays left of the charges, so the numbers read in the same order on
  // both sides.
  Node& weaponImage = Place(weaponGroup, "Icon", {0.5f, 0.5f}, {0, 6}, {26, 26});
  AddImage(weaponImage, nullptr, Color::White(), true);
  auto& weaponHover = weaponImage.AddComponent<BattlerHover>();
  weaponHover.battler = &battler;
  // The implant boxes use 0 and 1 here; -1 marks this hover as the weapon's and not an implant's.
  weaponHover.implantIndex = -1;
  weaponHover.weaponGroup = &weaponGroup;
  weapon.image = &weaponImage;
  Node& damageIcon = Place(weaponGroup, "DamageIcon", {0.5f, 0.5f}, {-12, -14}, {8, 8});
  AddImage(damageIcon, S::iconDamage);
  weapon.damageIcon = &damageIcon;
  Node& damageText = Place(weaponGroup, "Damage", {0.5f, 0.5f}, {-2, -14}, {14, 9});
  AddText(damageText, "", 8, engine::TextAnchor::MiddleLeft, Hex("#f8b800"));
  weapon.damageText = &damageText;
  Node& chargeText = Place(weaponGroup, "Charges", {0.5f, 0.5f}, {13, -14}, {14, 9});
  AddText(chargeText, "", 8, engine::TextAnchor::MiddleLeft, Hex("#2cc9e4"));
  weapon.chargeText = &chargeText;
  weaponGroup.SetActive(false);

  // A phone's turn timer reads "Time: 30", wider than the bare number.
  const float counterWidth = CanvasManager::IsMobile() ? 44.0f : 18.0f;
  Node& numberBox = Place(fighter, "Counter", {0.5f, 0.5f}, {-50 * mirror, 27}, {counterWidth, 10});
  Sliced(AddImage(numberBox, S::counterBox), 4);
  Node& number = Place(numberBox, "Number", {0.5f, 0.5f}, {0, 0}, {counterWidth, 10});
  AddText(number, "", 7, engine::TextAnchor::MiddleCenter);
  numberBox.SetActive(false);
  battler.numberBox = &numberBox;
  battler.numberText = &number;

  // Only heroes get an experience view, so enemies keep battlerXPView as it was. The plain -50
  // needs no mirror here, as a hero's mirror is 1 and the bar lies under its portrait.
  if (hero) {
    auto& xp = slot.AddComponent<BattlerXPView>();
    xp.Attach(battler);
    battler.battlerXPView = &xp;
    Node& back = Place(fighter, "XpBar", {0.5f, 0.5f}, {-50, -24}, {40, 3});
    Sliced(AddImage(back, S::xpBack), 2);
    // Anchored and pivoted at the left end with no width, so the fill grows to the right only.
    // maxWidth below is the width of the bar behind it, 40; changing one means changing the other,
    // or a full bar stops short or runs over.
    Node& fill = Place(back, "Fill", {0, 0.5f}, {0, 0}, {0, 3}, {0, 0.5f});
    AddImage(fill, S::xpFill);
    xp.fill = &fill;
    xp.maxWidth = 40;
    xp.xpPrefab = fx.xpLabel;
    xp.yellowPlus = fx.yellowPlus;
    Node& levelUp = Place(fighter, "LevelUp", {0.5f, 0.5f}, {-50, 30}, {30, 10});
    AddImage(levelUp, S::levelUp);
    levelUp.SetActive(false);
    xp.levelUpBox = &levelUp;
  }

  // The dead picture, the death marker and the empty slot hang on content and not on fighter, so
  // they can show while the fighter group is switched off. They come after it and so lie over the
  // portrait.
  Node& deadOverlay = Place(content, "Dead", {0.5f, 0.5f}, {-50 * mirror, 2}, {44, 44});
  AddImage(deadOverlay, S::dead);
  deadOverlay.SetActive(false);
  health.deadOverlay = &deadOverlay;
  Node& deathImage = Place(content, "DeathMarker", {0.5f, 0.5f}, {-50 * mirror, 2}, {14, 14});
  AddImage(deathImage, S::iconHourglass);
  deathImage.SetActive(false);
  battler.deathImage = &deathImage;

  Node& empty = Place(content, "Empty", {0.5f, 0.5f}, {-50 * mirror, 2}, {44, 44});
  AddImage(empty, S::emptySlot, Color::White(), true);
  empty.AddComponent<engine::Button>();
  Node& emptyLabel = Place(empty, "Label", {0.5f, 0.5f}, {0, -30}, {60, 10});
  AddText(emptyLabel, "", 6, engine::TextAnchor::MiddleCenter, Hex("#9c8fc4"));
  battler.emptyButton = &empty;
  // A hero slot starts as an empty place with its fighter hidden, an enemy slot the other way
  // round. The two flags are opposites, so a slot never starts with both showing.
  empty.SetActive(hero);
  fighter.SetActive(!hero);

  // A child of the slot made after content, so it lies over the portrait and takes the pointer
  // first. At 48 units it reaches one unit past the 46 unit frame on each side. It starts hidden
  // and so leaves normal clicks to the parts below.
  Node& zoneNode = Place(slot, "Zone", {0.5f, 0.5f}, {-50 * mirror, 2}, {48, 48});
  AddImage(zoneNode, S::slotFrameActive, Color::White(), true);
  auto& zone = zoneNode.AddComponent<BattlerDropZone>();
  zone.Attach(battler);
  // The highlight lies over the portrait while the slot is a target: a click on it picks the slot.
  auto& zoneClick = zoneNode.AddComponent<BattlerHover>();
  zoneClick.battler = &battler;
  zoneClick.showsTooltip = false;
  zone.zone = &zoneNode;
  // The zone gets the slot's own frame, empty picture, portrait and weapon icon, not copies of
  // them, along with a normal and an active sprite for each border. The normal sprites repeat
  // those given to the battler above, so a new frame picture has to be changed in both places.
  zone.borderImage = &frame;
  zone.defaultBorder = S::slotFrame;
  zone.activeBorder = S::slotFrameActive;
  zone.defaultBossBorder = S::bossFrame;
  zone.activeBossBorder = S::bossFrameActive;
  zone.emptyImage = &empty;
  zone.defaultEmptySprite = S::emptySlot;
  zone.activeEmptySprite = S::emptySlotActive;
  zone.portraitImage = &portrait;
  zone.weaponImage = &weaponImage;
  zoneNode.SetActive(false);

  // The handlers keep a plain pointer, which holds because both clicked nodes are children of the
  // slot that carries the battler. The full click area and the empty place lead to the same
  // HandleClick, so the battler decides there what a click means.
  Battler* self = &battler;
  Display::OnClick(Ref<Node>(&hit), [self] { self->HandleClick(); });
  Display::OnClick(Ref<Node>(&empty), [self] { self->HandleClick(); });
  return battler;
}

// Makes one card for the hand, which calls this through cardPrefab each time it needs one. The
// outer node holds the button, the drag and the logic, and the Face child holds what is drawn.
// Tooltip and bonus hang on the outer node, so they do not tilt with the face.
CardView* MakeCard(Node& parent, SaveData* saveData) {
  Node& card = Place(parent, "Card", {0.5f, 0.5f}, {0, 0}, {48, 66});
  // A clear picture over the full 48 by 66 gives the pointer a steady area, independent of how the
  // face below it is turned.
  AddImage(card, nullptr, Color::Clear(), true);
  card.AddComponent<engine::Button>();
  card.AddComponent<engine::CanvasGroup>();
  auto& core = card.AddComponent<CardView>();
  core.saveData = saveData;
  // The face tilts toward the pointer while the card itself sways and fans.
  Node& face = Place(card, "Face", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(face, nullptr);
  CardFaceBuilder::Build(face, core);

  // The shade and the glitch are added after CardFaceBuilder has filled the face, which puts them
  // over its art and text. Both belong to the face, so they tilt with it, and both start hidden.
  Node& overlay = Place(face, "Unplayable", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(overlay, S::cardShade, Color{0, 0, 0, 0.45f});
  overlay.SetActive(false);
  core.overlay = &overlay;
  Node& glitch = Place(face, "Glitch", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(glitch, S::cardGlitch);
  glitch.SetActive(false);
  core.glitchOverlay = &glitch;

  // Centred 74 to the right and 96 wide, the tooltip begins at 26, two units past the card's edge
  // at 24. It is hidden by alpha and not by switching it off, so its Tooltip component stays
  // active, and it blocks no pointer events while unseen.
  Node& tip = Place(card, "Tooltip", {0.5f, 0.5f}, {74, 0}, {96, 40});
  AddImage(tip, nullptr, Hex("#1a1426e6"));
  auto& tooltip = tip.AddComponent<Tooltip>();
  tip.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  Node& tipText = Place(tip, "Text", {0.5f, 0.5f}, {0, 0}, {88, 36});
  AddText(tipText, "", 6, engine::TextAnchor::MiddleLeft);
  tooltip.text = &tipText;
  Display::SetAlpha(Ref<Node>(&tip), 0);
  core.tooltip = &tooltip;

  Node& bonusNode = Place(card, "Bonus", {0.5f, 0.5f}, {0, 38}, {22, 12});
  auto& bonus = bonusNode.AddComponent<Bonus>();
  // This bonus is a fixed part of the card and core.bonus points at it, so it has to outlive its
  // animation to be shown again. It rests at alpha 0 between uses.
  bonus.destroyAfterAnimation = false;
  Node& bonusText = Place(bonusNode, "Text", {0.5f, 0.5f}, {0, 0}, {30, 12});
  AddText(bonusText, "", 8, engine::TextAnchor::MiddleCenter);
  bonus.bonusText = &bonusText;
  bonus.image = &bonusNode;
  bonusNode.AddComponent<engine::CanvasGroup>().alpha = 0;
  core.bonus = &bonus;
  core.accessibleButton = &card;

  auto& drag = card.AddComponent<CardDrag>();
  drag.cardCore = &core;
  drag.button = &card;
  auto& visual = card.AddComponent<CardVisual>();
  // CardVisual follows the drag component on the same node, so the drag is made first. Pop and
  // tilt both work on the face, which leaves the outer node's own place and turn to the swaying
  // and fanning.
  visual.cardDrag = &drag;
  auto& pop = card.AddComponent<CardPop>();
  pop.rect = &face;
  card.AddComponent<CardTilt>().rectTransform = &face;
  return &core;
}

// Makes one hero card for choosing the crew. The target rule is shared: each card holds a
// reference to the same object, so the rule must not keep anything that belongs to a single card.
ActorCard* MakeHeroCard(Node& parent, std::shared_ptr<const CardTarget> targets) {
  Node& card = Place(parent, "HeroCard", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(card, S::heroCardFrame, Color::White(), true);
  card.AddComponent<engine::Button>();
  card.AddComponent<engine::CanvasGroup>();
  auto& actor = card.AddComponent<ActorCard>();
  actor.heroTargets = std::move(targets);
  // The places of the hero frame at three quarters: the portrait in the art window, the name on
  // the plate above it.
  Node& icon = Place(card, "Portrait", {0.5f, 0.5f}, {0, 1.5f}, {36, 36});
  AddImage(icon, nullptr);
  actor.icon = &icon;
  Node& name = Place(card, "Name", {0.5f, 0.5f}, {0, 26}, {38, 8});
  AddText(name, "", TextFit::kNameSize, engine::TextAnchor::MiddleCenter);
  actor.nameText = &name;
  Node& injured = Place(card, "Injured", {0.5f, 0.5f}, {0, 0}, {48, 66});
  AddImage(injured, S::dead, Color{1, 1, 1, 0.8f});
  injured.SetActive(false);
  actor.injuredBox = &injured;
  actor.accessibleButton = &card;
  // One tooltip for health and experience, then one for each implant a hero can carry.
  for (int i = 0; i < 4; ++i) {
    // All four tooltips are made at the same place, their left edges at 26 just beside the card,
    // and stay unseen at alpha 0. They are appended in order, so the position in actor.tooltips
    // matches the number in the node's name.
    Node& tip = Place(card, std::string("Tooltip") + std::to_string(i), {0.5f, 0.5f}, {70, 0}, {88, 30});
    AddImage(tip, nullptr, Hex("#1a1426e6"));
    auto& tooltip = tip.AddComponent<Tooltip>();
    tip.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Node& text = Place(tip, "Text", {0.5f, 0.5f}, {0, 0}, {80, 26});
    AddText(text, "", 6, engine::TextAnchor::MiddleLeft);
    tooltip.text = &text;
    Display::SetAlpha(Ref<Node>(&tip), 0);
    actor.tooltips.emplace_back(&tooltip);
  }
  auto& drag = card.AddComponent<CardDrag>();
  // The drag gets actorCard here where a hand card's drag gets cardCore; exactly one of the two is
  // set, which tells the two kinds of card apart.
  drag.actorCard = &actor;
  drag.button = &card;
  auto& visual = card.AddComponent<CardVisual>();
  visual.cardDrag = &drag;
  card.AddComponent<CardPop>();
  return &actor;
}

// Makes one hidden tutorial popup. The key names the node and identifies the popup to the save, so
// each popup needs its own; the text argument is a translation key and not the words shown.
TutorialPopup& MakeTutorial(Node& canvas, SaveData& saveData, const std::string& saveFolder, const char* key,
                            const char* text) {
  Node& node = Place(canvas, std::string("Tutorial_") + key, {0.5f, 0.5f}, {0, 20}, {220, 90});
  AddImage(node, nullptr, Hex("#1a1426f0"), true);
  auto& popup = node.AddComponent<TutorialPopup>();
  popup.tutorialKey = key;
  popup.saveData = &saveData;
  popup.saveFolder = saveFolder;
  Node& first = Place(node, "First", {0.5f, 0.5f}, {0, 8}, {200, 60});
  AddText(first, CardUtils::Translate(text), 7, engine::TextAnchor::MiddleCenter);
  popup.firstGroup = &first;
  Node& done = MakeButton(node, "Done", {0.5f, 0}, {0, 12}, {50, 14}, nullptr, CardUtils::Translate("DONE"));
  popup.doneButton = &done;
  // The handler refers to the popup directly, which holds because the button is a child of the
  // popup's own node. The group below is the only kind made here with closeOnKey set, so a key can
  // dismiss a tutorial but not the victory or defeat overlay.
  Display::OnClick(Ref<Node>(&done), [&popup] { popup.Close(); });
  AddOverlayGroup(node, &done, true);
  node.SetActive(false);
  return popup;
}

}  // namespace

// The builder runs later, after Register has returned, and can run again each time the scene is
// loaded. Options are therefore copied into it, while the save is held by reference and has to
// outlive the registration.
void BattleScene::Register(engine::SceneManager& scenes, SaveData& saveData, Options options) {
  scenes.Register(kName, [&saveData, options](engine::Scene& scene) { Build(scene, saveData, options); });
}

// Everything is made in one pass and the order carries meaning: the random seed comes before
// anything that may draw numbers, and the order of the canvas's children decides what covers what.
// References to nodes and components made here are kept in the wiring at the end.
void BattleScene::Build(engine::Scene& scene, SaveData& saveData, const Options& options) {
  engine::World& world = scene.GetWorld();
  // A battle left and entered again comes back the same: its line-up, its shuffled deck and what
  // follows from them are drawn from the run's seed and the battle's place in the run.
  if (const uint32_t seed = saveData.BattleSeed()) engine::Random::Seed(seed);
  // Stays set while the tree is built and is cleared by the last statement of this function. A
  // return added in between would leave the world pointing at this scene.
  world.SetBuildScene(&scene);
  const Vec2 canvasSize = world.GetCanvasSize();
  CollectionManager* catalog = CollectionManager::instance;

  Node& canvas = world.CreateNode("Canvas");
  canvas.anchorMin = canvas.anchorMax = {0.5f, 0.5f};
  canvas.sizeDelta = canvasSize;
  AddImage(canvas, nullptr, Hex("#140f22"));
  // Menu navigation: the battle itself is the initial group; its overlays stack above it.
  auto& groups = canvas.AddComponent<GroupController>();
  // The input system may be null, as the checks further down show, and is passed on here as it is.
  // The battle group is put into activeGroups by hand so that it is the bottom of the stack from
  // the start.
  groups.inputSystem = options.input;
  groups.controlsAsset = options.controls;
  auto& battleGroup = canvas.AddComponent<InputGroup>();
  battleGroup.initialGroup = true;
  battleGroup.canvasGroup = &canvas.AddComponent<engine::CanvasGroup>();
  groups.activeGroups.emplace_back(&battleGroup);
  BackgroundsBuilder::Build(canvas, saveData, 0.6f);

  // Services of the scene.
  AudioManager& sounds = SceneAudio::Build(canvas, saveData);
  if (options.input) {
    // The shortcuts component is expected on the same node as the AudioManager that
    // SceneAudio::Build returns. If it moves to another node, this lookup has to move with it.
    auto* shortcuts = sounds.GetNode().GetComponent<AccessibleUtils>();
    shortcuts->inputSystem = options.input;
    shortcuts->controlsAsset = options.controls;
  }

  // An inactive parent keeps the templates from showing or running whatever their own flag says.
  // They have to be made before the slots, because MakeSlot copies these references into each
  // view.
  Node& templates = canvas.CreateChild("Templates");
  templates.SetActive(false);
  Templates fx;
  fx.greenPlus = MakeFx(templates, S::fxHeal, 6);
  fx.redMinus = MakeFx(templates, S::fxMinus, 6);
  fx.recharge = MakeFx(templates, S::fxRecharge, 6);
  fx.poof = MakeFx(templates, S::fxPoof, 6, {32, 32});
  fx.yellowPlus = MakeFx(templates, S::fxLevelUp, 6);
  fx.xpLabel = MakeBonusTemplate(templates, "XpLabel");

  // A phone held upright has the two sides close together under the top bar, and the hand under
  // a row of energy, deck, draw and end of turn, all within its narrow width.
  const bool upright = CanvasManager::IsMobile() && canvasSize.y > canvasSize.x;
  const float sideX = upright ? 81 : 150;
  // Upright, the weapon group's centre is 81 - 42 = 39 from the middle and half its width of 40
  // brings its inner edge to 19, where the line ends. On a wide canvas that edge is at 150 - 62 =
  // 88, so a line ending at 58 leaves 30 units free.
  const float lineEnd = upright ? 19 : 58;  // the lines run between the two sides' weapons

  // The battlefield: crew on the left, enemies on the right, the lines between them.
  Node& field =
      Place(canvas, "Field", {0.5f, 1}, {0, upright ? -96.0f : -34.0f}, {canvasSize.x, 180}, {0.5f, 1});
  // The shake sits on the field, which holds both sides and the lines. The hand, the bars and the
  // overlays are children of the canvas and so are not moved along with it.
  field.AddComponent<CameraShake>();
  Node& linesNode = Place(field, "Lines", {0.5f, 1}, {0, 0}, {canvasSize.x, 180}, {0.5f, 1});
  auto& lines = linesNode.AddComponent<LineGroup>();
  Node& crewSide = Place(field, "Crew", {0.5f, 1}, {-sideX, 0}, {150, 180}, {0.5f, 1});
  Node& enemySide = Place(field, "Enemies", {0.5f, 1}, {sideX, 0}, {150, 180}, {0.5f, 1});
  for (int row = 0; row < 3; ++row) {
    for (int slot = 0; slot < 3; ++slot) {
      const Vec2 from{lineEnd, PlayerState::slotHeights[row] - 24};
      const Vec2 to{-lineEnd, PlayerState::slotHeights[slot] - 24};
      const Vec2 d = to - from;
      // A line is a flat picture as long as the distance, centred between its ends and then
      // turned. On a wide canvas enemy 0 to hero 1 gives d = (-116, -56), a length of about 129
      // and an angle of about -154 degrees; a level line is 116 long and turned by 180.
      const float length = std::sqrt(d.x * d.x + d.y * d.y);
      Node& line = Place(linesNode, std::string("Line") + std::to_string(3 * row + slot), {0.5f, 1},
                         (from + to) * 0.5f, {length, 2});
      line.localEulerAngles.z = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
      AddImage(line, S::targetDash, Hex("#e40058"));
      line.SetActive(false);
      lines.lines[static_cast<size_t>(3 * row + slot)] = &line;
    }
  }

  // The states live on one always-active node so their instances are set when the scene wakes.
  Node& states = canvas.CreateChild("States");
  auto& machine = states.AddComponent<StateMachine>();
  auto& start = states.AddComponent<StartState>();
  auto& player = states.AddComponent<PlayerState>();
  auto& enemy = states.AddComponent<EnemyState>();
  auto& victory = states.AddComponent<VictoryState>();
  auto& defeat = states.AddComponent<DefeatState>();
  auto& stats = states.AddComponent<StatsState>();
  // The machine begins with the start state, in which the crew is chosen, and not with the
  // player's turn.
  machine.defaultState = &start;

  // The slots are appended from top to bottom, so the position in the list is the row on screen
  // and the index into slotHeights.
  for (int i = 0; i < 3; ++i) {
    Battler& hero = MakeSlot(crewSide, i, true, fx, lines);
    hero.TakeBattleContent(saveData, catalog);
    hero.battlerDropZone->playerState = &player;
    player.battlers.emplace_back(&hero);
    hero.SetField(player);
  }
  for (int i = 0; i < 3; ++i) {
    Battler& foe = MakeSlot(enemySide, i, false, fx, lines);
    foe.TakeBattleContent(saveData, catalog);
    foe.battlerDropZone->playerState = &player;
    enemy.battlers.emplace_back(&foe);
    // The enemies get the player's turn as their field too, as PlayerState answers the field's
    // questions for both sides. Only the list that holds them, enemy.battlers, is separate.
    foe.SetField(player);
  }

  // Top bar: credits, cards played, the options button.
  Node& top = Place(canvas, "Top", {0.5f, 1}, {0, -12}, {canvasSize.x, 24});
  Node& credits = Place(top, "Credits", {0, 0.5f}, {70, 0}, {120, 12});
  AddText(credits, "", 8, engine::TextAnchor::MiddleLeft, Hex("#f8b800"));
  Node& cards = Place(top, "Cards", {1, 0.5f}, {-92, 0}, {120, 12});
  AddText(cards, "", 8, engine::TextAnchor::MiddleRight);
  Node& optionsButton = MakeButton(top, "Options", {1, 0.5f}, {-14, 0}, {16, 16}, S::iconGear, "");

  // Bottom: the hand, energy, deck and paid draw, end of turn.
  const Vec2 bottomSize{canvasSize.x, upright ? 160.0f : 104.0f};
  // The row above an upright phone's hand, in the bottom area's own units.
  const float row = 48;
  // Placed by its centre, so half its height as the offset puts its lower edge on the canvas's: 52
  // for the wide layout's 104, and 80 for the upright 160.
  Node& bottom = Place(canvas, "Bottom", {0.5f, 0}, {0, bottomSize.y / 2}, bottomSize);
  bottom.AddComponent<engine::CanvasGroup>();
  // Upright, the hand is centred at -36 and 70 high, so it ends at -1. The row above is centred at
  // 48, and the energy's plate, its lowest part, reaches down to 48 - 26 - 6 = 16, which keeps the
  // two apart.
  Node& handParent = Place(bottom, "Hand", {0.5f, 0.5f}, {0, upright ? -36.0f : -10.0f}, {300, 70});
  Node& energy = Place(bottom, "Energy", {0, 0.5f}, upright ? Vec2{34, row} : Vec2{42, -6}, {40, 40});
  AddImage(energy, S::energyWhite);
  // The count sits on a dark plate under the pool, where it reads on every pool colour.
  Node& energyPlate = Place(energy, "Plate", {0.5f, 0.5f}, {0, -26}, {34, 12});
  AddImage(energyPlate, nullptr, Hex("#1a1426"));
  Node& energyText = Place(energyPlate, "Text", {0.5f, 0.5f}, {0, 0}, {34, 12});
  AddText(energyText, "4/4", 9, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  // The spoken label is never drawn.
  Node& energyLabel = Place(energy, "Label", {0.5f, 0.5f}, {0, 0}, {120, 12});
  energyLabel.AddComponent<engine::CanvasGroup>().alpha = 0;
  Node& energyBonus = Place(energy, "Bonus", {0.5f, 0.5f}, {1, 24}, {22, 12});
  auto& energyPop = energyBonus.AddComponent<Bonus>();
  energyPop.destroyAfterAnimation = false;
  Node& energyPopText = Place(energyBonus, "Text", {0.5f, 0.5f}, {0, 0}, {30, 12});
  AddText(energyPopText, "", 8, engine::TextAnchor::MiddleCenter);
  energyPop.bonusText = &energyPopText;
  energyBonus.AddComponent<engine::CanvasGroup>().alpha = 0;
  Node& deck = Place(bottom, "Deck", {0, 0.5f}, upright ? Vec2{82, row - 4} : Vec2{92, -12}, {26, 34});
  AddImage(deck, S::deck);
  Node& deckText = Place(deck, "Count", {0.5f, 0.5f}, {0, -22}, {30, 10});
  AddText(deckText, "0", 8, engine::TextAnchor::MiddleCenter);
  Node& draw = MakeButton(bottom, "DrawCard", {0, 0.5f}, upright ? Vec2{122, row} : Vec2{92, 22}, {30, 16},
                          S::drawButton, "");
  // MakeButton returns the node, so the Button it added is looked up here to give it a picture for
  // each state.
  if (auto* button = draw.GetComponent<engine::Button>()) {
    button->spriteState.highlightedSprite = S::drawButtonHighlighted;
    button->spriteState.pressedSprite = S::drawButtonPressed;
    button->spriteState.disabledSprite = S::drawButtonDisabled;
  }
  Node& lock = Place(draw, "Lock", {0.5f, 0.5f}, {12, 6}, {10, 10});
  AddImage(lock, S::drawLock);
  lock.SetActive(false);
  Node& endTurn = MakeButton(bottom, "EndTurn", {1, 0.5f}, {-48, upright ? row : -6.0f}, {70, 20}, nullptr,
                             CardUtils::Translate("END_TURN"));
  // Becomes the player's playedParent. Being switched off, it keeps what is put under it alive but
  // out of sight, which suits played cards that effects may still read.
  Node& played = Place(canvas, "Played", {0.5f, 0.5f}, {0, 0}, {0, 0});
  played.SetActive(false);

  auto& mana = bottom.AddComponent<PlayerManaView>();
  auto& hand = bottom.AddComponent<PlayerHandView>();
  // Mana and hand are two components on the same bottom node, and mana needs the hand's view, so
  // both are added before either is filled in.
  mana.playerHand = &hand;
  mana.manaText = &energyText;
  mana.energyIcon = &energy;
  mana.noEnergy = S::energyWhite;
  mana.redEnergy = S::energyRed;
  mana.greenEnergy = S::energyGreen;
  mana.blueEnergy = S::energyBlue;
  mana.yellowEnergy = S::energyYellow;
  mana.bonusBox = &energyPop;
  mana.accessibleLabel = &energyLabel;
  hand.saveData = &saveData;
  hand.drawCardButton = &draw;
  hand.lockIcon = &lock;
  hand.deckText = &deckText;
  hand.deckImage = &deck;
  hand.handParent = &handParent;
  hand.canvasWidth = canvasSize.x;
  hand.poofFx = fx.poof;
  // The card maker runs long after Build has returned, so it keeps a pointer by value and refers
  // to no local of this function.
  SaveData* save = &saveData;
  hand.cardPrefab = [save](Node& parent) { return MakeCard(parent, save); };

  // Set-up: the crew hand and the finish button.
  Node& crewHandNode = Place(canvas, "CrewHand", {0.5f, 0}, {0, 42}, {300, 70});
  // The hero cards lie where the hand does on a wide canvas: the hand's centre is 52 - 10 = 42
  // above the lower edge, the same as here. Both views also share the deck picture.
  auto& crewHand = crewHandNode.AddComponent<PlayerCrewHand>();
  crewHand.saveData = &saveData;
  crewHand.canvasWidth = canvasSize.x;
  crewHand.handParent = &crewHandNode;
  crewHand.deckImage = &deck;
  // One rule object serves all the hero cards. The lambda holds a share of it, so it lives on
  // after this function for as long as cards can be made.
  auto heroTargets = std::make_shared<TargetCrew>();
  crewHand.actorCardPrefab = [heroTargets](Node& parent) { return MakeHeroCard(parent, heroTargets); };
  // Shares the place of the end of turn button: 52 - 6 = 46 on a wide canvas and 80 + 48 = 128
  // upright, both 48 from the right edge. If the bottom area's height or the row changes, these
  // two numbers have to follow.
  Node& finish = MakeButton(canvas, "FinishSelection", {1, 0}, {-48, upright ? 128.0f : 46.0f}, {80, 20},
                            nullptr, CardUtils::Translate("FINISH_SELECTION"));
  finish.SetActive(false);

  // Selection overlay: a click on empty space cancels the selection.
  Node& selectOverlay = Place(canvas, "SelectOverlay", {0.5f, 0}, {0, bottomSize.y / 2}, bottomSize);
  // Covers exactly the bottom area and is made after it, so while shown it takes the clicks meant
  // for the hand, the draw button and the end of turn.
  AddImage(selectOverlay, nullptr, Color{0, 0, 0, 0.25f}, true);
  selectOverlay.AddComponent<engine::Button>();
  selectOverlay.SetActive(false);

  // Why a card cannot be played, above the hand.
  Node& refusalNode =
      Place(canvas, "Refusal", {0.5f, 0}, {0, bottomSize.y + 12}, {std::min(360.0f, canvasSize.x), 14});
  auto& refusal = refusalNode.AddComponent<PlayRefusal>();
  // Hidden by alpha, so the PlayRefusal component on this node stays active and ready to show its
  // text.
  refusalNode.AddComponent<engine::CanvasGroup>().alpha = 0;
  Node& refusalText = Place(refusalNode, "Text", {0.5f, 0.5f}, {0, 0}, refusalNode.sizeDelta);
  AddText(refusalText, "", 9, engine::TextAnchor::MiddleCenter, Hex("#ff6b96"));
  refusal.text = &refusalText;

  // Banner, tooltips, effects.
  // Upright, the banner reads in the open band between the field and the hand.
  Node& bannerRoot = Place(canvas, "Banner", {0.5f, 0.5f}, {0, upright ? -60.0f : 30.0f}, {canvasSize.x, 68});
  auto& banner = bannerRoot.AddComponent<Banner>();
  // The band starts with no height and switched off, while the root that carries the Banner
  // component stays on. The component can therefore wake with the scene and open the band when a
  // message comes.
  Node& band = Place(bannerRoot, "Band", {0.5f, 0.5f}, {0, 0}, {canvasSize.x, 0});
  AddImage(band, nullptr, Hex("#1a1426d0"));
  Node& bannerTextRect = Place(band, "TextRect", {0.5f, 0.5f}, {0, 0}, {300, 20});
  AddText(bannerTextRect, "", 14, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  band.SetActive(false);
  banner.banner = &band;
  banner.text = &bannerTextRect;
  banner.textRect = &bannerTextRect;

  Node& tipNode = Place(canvas, "Tooltip", {0.5f, 0.5f}, {0, 0}, {150, 40});
  AddImage(tipNode, nullptr, Hex("#1a1426e6"));
  tipNode.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  auto& universal = tipNode.AddComponent<UniveralTooltip>();
  Node& tipText = Place(tipNode, "Text", {0.5f, 0.5f}, {0, 0}, {140, 36});
  AddText(tipText, "", 6, engine::TextAnchor::MiddleLeft);
  universal.text = &tipText;
  // As with the card tooltips, alpha hides it and the node stays active, so its component wakes
  // with the scene.
  Display::SetAlpha(Ref<Node>(&tipNode), 0);

  // Made after the field, the hand and the banner, so effects play over them, but before the
  // choosers and the end overlays, which cover them.
  Node& fxLayer = Place(canvas, "Fx", {0.5f, 0.5f}, {0, 0}, canvasSize);
  fxLayer.AddComponent<FxGroup>();

  // The card chooser of the discover and loot effects, above the hand and below the end overlays.
  ChooseOverlay& cardChooser = ChooseOverlayBuilder::Build(canvas, saveData);

  // End overlays.
  Node& victoryOverlay = Place(canvas, "Victory", {0.5f, 0.5f}, {0, 0}, canvasSize);
  AddImage(victoryOverlay, nullptr, Color{0.05f, 0.03f, 0.1f, 0.85f}, true);
  victoryOverlay.AddComponent<engine::CanvasGroup>();
  // Starts a full canvas width to the left, so its right edge just touches the screen's left edge.
  // The width has to stay the canvas's for it to be fully outside at the start and to fill the
  // screen at x = 0.
  Node& stripe = Place(victoryOverlay, "Stripe", {0.5f, 0.5f}, {-canvasSize.x, 96}, {canvasSize.x, 30});
  AddImage(stripe, nullptr, Hex("#e40058"));
  stripe.SetActive(false);
  Node& title = Place(victoryOverlay, "Title", {0.5f, 0.5f}, {0, 96}, {200, 30});
  auto& victoryText = title.AddComponent<VictoryText>();
  const std::string word = "VICTORY";
  // One node for each letter, so they can appear one by one from alpha 0. The 3 is the index of
  // the middle letter of seven: V lies at -66, T at 0 and Y at 66. A word of another length needs
  // another middle.
  for (size_t i = 0; i < word.size(); ++i) {
    Node& letter = Place(title, std::string("Letter") + std::to_string(i), {0.5f, 0.5f},
                         {(static_cast<float>(i) - 3) * 22, 0}, {22, 30});
    AddText(letter, std::string(1, word[i]), 22, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
    letter.AddComponent<engine::CanvasGroup>().alpha = 0;
    victoryText.letters.emplace_back(&letter);
  }
  Node& flair = Place(victoryOverlay, "Flair", {0.5f, 0.5f}, {0, 72}, {120, 4});
  AddImage(flair, nullptr, Hex("#f8b800"));
  flair.SetActive(false);
  Node& group = Place(victoryOverlay, "Group", {0.5f, 0.5f}, {0, -20}, {175, 150});
  AddImage(group, nullptr, Hex("#241b38"));
  Node& bonusText = Place(group, "Lines", {0.5f, 1}, {-20, -30}, {120, 90}, {0.5f, 1});
  AddText(bonusText, "", 7, engine::TextAnchor::UpperLeft);
  Node& bonusValues = Place(group, "Values", {0.5f, 1}, {60, -30}, {30, 90}, {0.5f, 1});
  AddText(bonusValues, "", 7, engine::TextAnchor::UpperRight, Hex("#f8b800"));
  Node& creditsTotal = Place(group, "Total", {0.5f, 1}, {0, -10}, {160, 14}, {0.5f, 1});
  AddText(creditsTotal, "", 10, engine::TextAnchor::MiddleCenter, Hex("#f8b800"));
  Node& leave =
      MakeButton(group, "Leave", {0.5f, 0}, {0, 14}, {70, 16}, nullptr, CardUtils::Translate("CONTINUE"));
  AddOverlayGroup(victoryOverlay, &leave, false);
  victoryOverlay.SetActive(false);
  Node& confetti = Place(canvas, "Confetti", {0.5f, 0.5f}, {0, 0}, canvasSize);
  // The places come from a fixed formula and not from Random, so the confetti takes no numbers
  // from the battle's seeded sequence. Bit 8 gives x = 584 % 520 - 260 = -196 and y = 328 % 260 -
  // 110 = -42, then both are scaled from 576 by 324 to the real canvas. Sixteen bits share eight
  // pictures.
  for (int i = 0; i < 16; ++i) {
    Node& bit = Place(confetti, std::string("Bit") + std::to_string(i), {0.5f, 0.5f},
                      {static_cast<float>((i * 73) % 520 - 260) * canvasSize.x / 576,
                       static_cast<float>((i * 41) % 260 - 110) * canvasSize.y / 324},
                      {6, 6});
    AddImage(bit, (std::string(S::fxConfetti) + "/" + std::to_string(i % 8)).c_str());
  }
  confetti.SetActive(false);

  // After a sector boss: one implant out of three, before the credits are counted.
  ChooseImplantOverlay& implantChooser = ChooseImplantOverlayBuilder::Build(canvas, saveData);

  Node& defeatOverlay = Place(canvas, "Defeat", {0.5f, 0.5f}, {0, 0}, canvasSize);
  AddImage(defeatOverlay, nullptr, Color{0.08f, 0, 0.02f, 0.85f}, true);
  defeatOverlay.AddComponent<engine::CanvasGroup>();
  Node& wasted = Place(defeatOverlay, "Wasted", {0.5f, 0.5f}, {0, 10}, {300, 40});
  AddText(wasted, CardUtils::Translate("WASTED"), 28, engine::TextAnchor::MiddleCenter, Hex("#e40058"));
  // No button takes the focus and no key closes this overlay, so leaving it is up to the defeat
  // state.
  AddOverlayGroup(defeatOverlay, nullptr, false);
  defeatOverlay.SetActive(false);

  // Tutorials.
  TutorialPopup& startTutorial =
      MakeTutorial(canvas, saveData, options.saveFolder, "start", "TUTORIAL_START");
  TutorialPopup& energyTutorial =
      MakeTutorial(canvas, saveData, options.saveFolder, "energy", "TUTORIAL_ENERGY");
  TutorialPopup& drawTutorial =
      MakeTutorial(canvas, saveData, options.saveFolder, "drawCard", "TUTORIAL_DRAW_CARD");
  TutorialPopup& attackTutorial =
      MakeTutorial(canvas, saveData, options.saveFolder, "enemyAttack", "TUTORIAL_ENEMY_ATTACK");

  // Clear of a phone's notch and home bar: the bars and the field drop below the one, the hand and
  // what sits over it rise above the other.
  for (Node* node : {&top, &field}) SceneKit::KeepSafe(*node, canvas, true, false);
  // The select overlay, the crew hand, the finish button and the refusal line are children of the
  // canvas and not of bottom, so each has to be raised by itself to stay lined up with it.
  for (Node* node : {&bottom, &selectOverlay, &crewHandNode, &finish, &refusalNode})
    SceneKit::KeepSafe(*node, canvas, false, true);

  // Wiring.
  start.saveData = &saveData;
  start.playerState = &player;
  start.enemyState = &enemy;
  start.stateMachine = &machine;
  start.playerCrewHand = &crewHand;
  start.finishSelectionButton = &finish;
  start.bottomGameGroup = &bottom;
  start.startTutorial = &startTutorial;
  // Needs the crew slots made above. The top slot's click area is the first focus both for the
  // start state and for the battle's group.
  start.firstBattler = player.battlers[0]->accessibleButton;
  battleGroup.firstButton = start.firstBattler;
  start.inputSystem = options.input;
  start.controlsAsset = options.controls;
  player.inputSystem = options.input;
  player.controlsAsset = options.controls;

  // The player gets the hand's view before the view is attached to the player, so Attach can
  // already find it there. Attaching before the player's other fields are set means it should not
  // rely on those.
  player.playerHandView = &hand;
  hand.Attach(player);
  mana.Attach(player);
  player.playerCrewHand = &crewHand;
  // Goes through the setter because it also stores the enemies' interface and their slot list.
  // Assigning enemyState alone would leave GetEnemies and EnemySlots returning null.
  player.SetEnemyState(enemy);
  player.stateMachine = &machine;
  // GetBattle dereferences the battle the player holds, so it has to exist as soon as the
  // component has been added, before the scene starts.
  player.GetBattle().catalog = catalog;
  cardChooser.Attach(*player.GetBattle().Chooser());
  player.saveData = &saveData;
  player.endTurnButton = &endTurn;
  player.drawCardButton = &draw;
  player.optionButton = &optionsButton;
  // One node plays both parts: the player shows it during a selection and also takes a click on it
  // as the cancel.
  player.cancelOverlay = &selectOverlay;
  player.selectOverlay = &selectOverlay;
  player.bottomGroup = &bottom;
  player.topGroup = &top;
  player.banner = &banner;
  player.creditsText = &credits;
  player.cardsText = &cards;
  player.inputGroup = &battleGroup;
  player.energyTutorial = &energyTutorial;
  player.drawCardTutorial = &drawTutorial;
  player.enemyAttackTutorial = &attackTutorial;
  player.playedParent = &played;
  // The same popup is given to the player and to the hand's view, so either can open it and they
  // share one saved key.
  hand.drawCardTutorial = &drawTutorial;

  enemy.saveData = &saveData;
  enemy.playerState = &player;
  enemy.defeatState = &defeat;
  enemy.stateMachine = &machine;
  enemy.lineGroup = &lines;
  enemy.banner = &banner;
  enemy.poofFx = fx.poof;

  victory.saveData = &saveData;
  victory.playerState = &player;
  victory.statsState = &stats;
  victory.stateMachine = &machine;
  victory.overlay = &victoryOverlay;
  victory.groupRect = &group;
  victory.bonusText = &bonusText;
  victory.bonusValues = &bonusValues;
  victory.creditsText = &creditsTotal;
  victory.confetti = &confetti;
  victory.leaveButton = &leave;
  victory.stripe = &stripe;
  victory.victoryText = &victoryText;
  victory.flair = &flair;
  // The chooser sets the credits counting once an implant is taken.
  victory.chooseImplantOverlay = [chooser = Ref<ChooseImplantOverlay>(&implantChooser),
                                  state = Ref<VictoryState>(&victory)](std::function<void()> chosen) {
    // The handles are checked because this runs much later, when the chooser or the state may be
    // gone. With both there, the chooser gets the state and chosen is not called here. Otherwise
    // chosen runs at once, so the victory goes on without an implant, and an empty function is
    // skipped because calling it would throw.
    if (chooser && state) {
      chooser->Open(*state);
    } else if (chosen) {
      chosen();
    }
  };

  defeat.saveData = &saveData;
  defeat.playerState = &player;
  defeat.stateMachine = &machine;
  defeat.overlay = &defeatOverlay;
  defeat.wastedText = &wasted;
  defeat.saveFolder = options.saveFolder;

  // The same confetti node as the victory's, so both states switch one set of pictures.
  stats.confetti = &confetti;

  // The options menu pauses everything, so it lies above everything.
  OptionsOverlay& optionsOverlay = OptionsOverlayBuilder::Build(canvas, saveData, true);
  // Without an input system the overlay keeps its own defaults, the same rule as for the shortcuts
  // above.
  if (options.input) {
    optionsOverlay.inputSystem = options.input;
    optionsOverlay.controlsAsset = options.controls;
  }
  player.optionsOverlay = &optionsOverlay;
  // Built last under the canvas, so the transition covers even the options menu.
  SceneTransitionBuilder::Build(canvas);
  world.SetBuildScene(nullptr);
}
