/*
 * Builds the blackjack overlay as a tree of nodes under a canvas and hands the finished pieces to
 * one BlackJackOverlay component. No rounds are played here: the code sets positions, starting
 * texts and starting visibility, and stores pointers that the component works through. The canvas
 * must already have its size, because the choice between upright and wide layout is made once,
 * during the build. The whole visible part hangs under one group that ends up inactive, so a
 * freshly built overlay shows nothing until that group is activated.
 */
#include "Scenes/BlackJackOverlayBuilder.h"

#include "Scenes/ShopKit.h"
#include "Shop/BlackJackOverlay.h"
#include "Shop/PlayingCard.h"
#include "Utils/CardUtils.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using SceneKit::AddImage;
using SceneKit::AddText;
using SceneKit::Hex;
using SceneKit::Place;

namespace {

// Given to the overlay as its card factory, so cards can be made during play. Each call adds a new
// card to the given row, showing its back. The image and the rect are the same node, so moving or
// resizing the card also moves its picture.
PlayingCard* MakePlayingCard(Node& row) {
  Node& node = Place(row, "PlayingCard", {0.5f, 0.5f}, {0, 0}, {40, 56});
  AddImage(node, ShopKit::cardBack);
  auto& card = node.AddComponent<PlayingCard>();
  card.image = &node;
  card.rect = &node;
  return &card;
}

// Returns the node, not the text component, so callers can also switch the label on and off. The
// text is shown as passed, so callers translate it first; labels without one start blank.
Node& Label(Node& parent, std::string name, Vec2 position, Vec2 size, float fontSize, Color color,
            std::string_view text = "") {
  Node& node = Place(parent, std::move(name), {0.5f, 0.5f}, position, size);
  AddText(node, text, fontSize, engine::TextAnchor::MiddleCenter, color);
  return node;
}

}  // namespace

BlackJackOverlay& BlackJackOverlayBuilder::Build(Node& canvas, SaveData& saveData) {
  const Vec2 size = canvas.sizeDelta;
  Node& root = Place(canvas, "BlackJackOverlay", {0.5f, 0.5f}, {0, 0}, size);
  auto& game = root.AddComponent<BlackJackOverlay>();
  // Kept as a pointer, so the save data must outlive the overlay.
  game.saveData = &saveData;
  game.cardPrefab = &MakePlayingCard;

  // The component sits on the root and only this child is hidden, so the component's own node
  // stays active while the overlay is closed.
  Node& group = ShopKit::Dimmer(root, "Group");
  game.overlay = &group;
  // Upright, the deck, the two buttons and the winnings go under the felt instead of beside it.
  const Vec2 canvasSize = root.sizeDelta;
  // A square canvas counts as wide. Upright, the table follows the canvas width: 324 x 576 gives a
  // table 312 wide, which leaves 8 on each side of the 296 felt.
  const bool upright = canvasSize.y > canvasSize.x;
  Node& table =
      Place(group, "Table", {0.5f, 0.5f}, {0, 0}, upright ? Vec2{canvasSize.x - 12, 420} : Vec2{440, 290});
  ShopKit::Panel(table, ShopKit::panelPopup, true);
  const Vec2 feltAt = upright ? Vec2{0, 54} : Vec2{-40, 6};
  // The felt: a green cloth inside an inset rim.
  Node& felt = Place(table, "Felt", {0.5f, 0.5f}, feltAt, {upright ? 296.0f : 330.0f, 232});
  ShopKit::Panel(felt, ShopKit::panelInset);
  // Taking 8 off each dimension leaves 4 of the rim visible on every side: a 330 x 232 felt gets a
  // 322 x 224 cloth.
  Node& cloth = Place(felt, "Cloth", {0.5f, 0.5f}, {0, 0}, felt.sizeDelta - Vec2{8, 8});
  AddImage(cloth, nullptr, Hex("#17382f"));

  const Color gold = Hex("#f8b800");
  game.creditsText = &Label(table, "Credits", upright ? Vec2{-70, 192} : Vec2{-130, 130}, {140, 12}, 8, gold);
  game.currentBetText =
      &Label(table, "CurrentBet", upright ? Vec2{70, 192} : Vec2{50, 130}, {140, 12}, 8, gold);
  game.currentBetText->SetActive(false);

  game.dealerScoreText = &Label(felt, "DealerScore", {0, 102}, {200, 12}, 8, Color::White());
  game.dealerScoreText->SetActive(false);
  Node& dealerRow = Place(felt, "Dealer", {0.5f, 0.5f}, {0, 56}, {260, 56});
  game.dealerContainer = &dealerRow;
  game.playerScoreText = &Label(felt, "PlayerScore", {0, -100}, {200, 12}, 8, Color::White());
  game.playerScoreText->SetActive(false);
  Node& playerRow = Place(felt, "Player", {0.5f, 0.5f}, {0, -50}, {260, 56});
  game.playerContainer = &playerRow;

  // The same 40 x 56 as a dealt card, so keep the two sizes in step.
  Node& deck = Place(table, "Deck", {0.5f, 0.5f}, upright ? Vec2{-108, -116} : Vec2{175, 62}, {40, 56});
  AddImage(deck, ShopKit::cardBack);
  game.deckImage = &deck;
  Node& hit = ShopKit::Button(table, "Hit", {0.5f, 0.5f}, upright ? Vec2{-30, -104} : Vec2{175, 0}, {60, 18},
                              "Primary", CardUtils::Translate("HIT"));
  game.hitButton = &hit;
  Node& stick = ShopKit::Button(table, "Stick", {0.5f, 0.5f}, upright ? Vec2{-30, -128} : Vec2{175, -24},
                                {60, 18}, "Default", CardUtils::Translate("STICK"));
  game.stickButton = &stick;
  // Both play buttons start disabled, since no hand has been dealt while the bet is still open.
  game.hitButton->GetComponent<engine::Button>()->SetInteractable(false);
  game.stickButton->GetComponent<engine::Button>()->SetInteractable(false);

  // The results sit over the middle of the table.
  game.bustText = &Label(felt, "Bust", {0, 3}, {240, 24}, 18, Hex("#e40058"), CardUtils::Translate("BUST"));
  game.bustText->SetActive(false);
  // Shares its place with the bust text, so only one of the two should be active at a time. The
  // rows leave a gap from 28 down to -22, whose middle is 3.
  game.victoryText = &Label(felt, "Victory", {0, 3}, {240, 24}, 18, gold, CardUtils::Translate("YOU_WIN"));
  game.victoryText->SetActive(false);

  // Uses the felt's own position, so it stays centred over the felt in both layouts.
  Node& betBox = Place(table, "BetBox", {0.5f, 0.5f}, feltAt, {170, 92});
  ShopKit::Panel(betBox, ShopKit::panelDark, true);
  Label(betBox, "Title", {0, 30}, {160, 12}, 8, gold, CardUtils::Translate("PLACE_BET"));
  // Sets the label only; no bet amount is passed to the component here.
  game.betText = &Label(betBox, "Bet", {0, 6}, {60, 20}, 16, Color::White(), "5");
  game.decreaseButton =
      &ShopKit::Button(betBox, "Decrease", {0.5f, 0.5f}, {-50, 6}, {22, 18}, "Default", "-", 10);
  game.increaseButton =
      &ShopKit::Button(betBox, "Increase", {0.5f, 0.5f}, {50, 6}, {22, 18}, "Default", "+", 10);
  game.confirmButton = &ShopKit::Button(betBox, "Confirm", {0.5f, 0.5f}, {0, -26}, {80, 18}, "Primary",
                                        CardUtils::Translate("CONFIRM"));
  game.betBox = &betBox;

  // The winnings sit beside the table, so the hands that decided stay in view.
  Node& winnings =
      Place(table, "Winnings", {0.5f, 0.5f}, upright ? Vec2{84, -116} : Vec2{175, -84}, {84, 60});
  ShopKit::Panel(winnings, ShopKit::panelDark, true);
  game.winningsText = &Label(winnings, "Text", {0, 13}, {80, 14}, 9, gold);
  // A child of the winnings box, so it appears and disappears with it.
  game.leaveButton = &ShopKit::Button(winnings, "Leave", {0.5f, 0.5f}, {0, -13}, {72, 18}, "Primary",
                                      CardUtils::Translate("CONTINUE"));
  winnings.SetActive(false);
  game.winningsBox = &winnings;

  // A round is played to its end: there is no cancel.
  ShopKit::OverlayGroup(group, game.confirmButton.Get(), false);
  // Hidden last, once everything inside is built and wired.
  group.SetActive(false);
  return game;
}
