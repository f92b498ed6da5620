#include "Scenes/DemoScene.h"

#include "Scenes/SceneKit.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Image;
using engine::Node;
using engine::Text;
using engine::TextAnchor;
using engine::Vec2;

using SceneKit::Hex;

namespace {

constexpr const char* kWelcome =
    "Welcome aboard, <color=#e40058>captain</color>! Equip weapon cards, spend <color=#f8b800>energy</color> "
    "wisely and lead your crew through the sector.";
constexpr const char* kChinese = "你好，欢迎来到维克斯航道";
constexpr const char* kJapanese = "ようこそ、ヴェクスレーンへ";
constexpr const char* kTicker =
    "SECTOR 1 - WAVE 2 - the boss waits beyond the nebula - 第一星区 - セクター1 - ";
constexpr const char* kCjkFont = "wqy-zenhei";
constexpr float kTickerSpeed = 40;  // canvas units a second

// A child whose lower-left corner sits at (x, y) of the parent's lower-left corner, turning about
// its centre.
Node& Place(Node& parent, std::string name, float x, float y, float w, float h) {
  Node& node = parent.CreateChild(std::move(name));
  node.anchorMin = node.anchorMax = {0, 0};
  node.pivot = {0.5f, 0.5f};
  node.anchoredPosition = {x + w / 2, y + h / 2};
  node.sizeDelta = {w, h};
  return node;
}

Image& AddSprite(Node& node, const char* sprite, engine::Material material = engine::Material::Default) {
  Image& image = node.AddComponent<Image>();
  image.SetSprite(sprite);
  image.material = material;
  return image;
}

// A nine-slice sprite with the same border (in sprite pixels) on every side; one sprite pixel a
// canvas unit unless `pixelsPerUnit` says otherwise.
Image& AddSliced(Node& node, const char* sprite, float border, float pixelsPerUnit = 1) {
  Image& image = AddSprite(node, sprite);
  image.type = Image::Type::Sliced;
  for (float& side : image.border) side = border;
  image.pixelsPerUnit = pixelsPerUnit;
  return image;
}

// Labels never catch the pointer, so a click on a button's label is the button's.
Text& AddText(Node& node, const char* text, float size, const char* color,
              TextAnchor alignment = TextAnchor::UpperLeft, const char* font = "") {
  Text& label = node.AddComponent<Text>();
  label.raycastTarget = false;
  label.SetFont(font);
  label.SetFontSize(size);
  label.SetAlignment(alignment);
  label.color = Hex(color);
  label.SetText(text);
  return label;
}

void BuildTexts(Node& canvas) {
  Node& logo = Place(canvas, "Logo", 12, 274, 150, 41);
  AddSprite(logo, "UI/Logo");
  AddText(Place(canvas, "Subtitle", 170, 288, 200, 16), "engine demo - <color=#7fd4ff>SDL2</color> back end",
          8, "#c0c8e8");

  Node& panel = Place(canvas, "Panel", 14, 112, 284, 156);
  AddSliced(panel, "UI/Panel/Dark", 6);
  AddText(Place(panel, "Welcome", 12, 106, 260, 36), kWelcome, 8, "#e8e8f0");
  AddText(Place(panel, "PixelCjk", 12, 84, 260, 16), "<color=#7fd4ff>unifont:</color> 你好，欢迎 - ようこそ",
          8, "#e8e8f0");
  AddText(Place(panel, "Chinese", 12, 48, 260, 24), kChinese, 12, "#ffd070", TextAnchor::UpperLeft, kCjkFont);
  AddText(Place(panel, "Japanese", 12, 16, 260, 24), kJapanese, 12, "#9ff0c0", TextAnchor::UpperLeft,
          kCjkFont);
}

// Three weapon cards in the three materials, laid out on the frame's own places: the name plate,
// the art, the cost badge over the corner and the damage and charges sockets. The red one turns
// right round every few seconds, sways and bobs.
void BuildCards(Node& canvas, engine::TweenManager& tweens) {
  struct CardLook {
    const char* node;
    const char* name;
    const char* frame;
    const char* art;
    const char* badge;
    const char* cost;
    const char* damage;
    const char* charges;
    const char* ink;
    engine::Material material;
  };
  const CardLook cards[] = {
      {"Card", "BLASTER", "Cards/Frame/Weapon_Red", "Cards/Art/Blaster", "Cards/Badge/Red",
       "Cards/Digits/White/1", "3", "2", "#f8f0d8", engine::Material::Default},
      {"GreyCard", "AXE", "Cards/Frame/Weapon_Green", "Cards/Art/Axe", "Cards/Badge/Green",
       "Cards/Digits/White/2", "5", "1", "#b8b8b8", engine::Material::Grey},
      {"FoilCard", "RAILGUN", "Cards/Frame/Weapon_Blue", "Cards/Art/Railgun", "Cards/Badge/Blue",
       "Cards/Digits/White/3", "8", "1", "#f8f0d8", engine::Material::Foil}};
  for (int i = 0; i < 3; ++i) {
    const CardLook& look = cards[i];
    Node& card = Place(canvas, look.node, 336 + static_cast<float>(i) * 80, 150, 64, 88);
    AddSprite(card, look.frame, look.material);
    AddSprite(Place(card, "Art", 8, 22, 48, 48), look.art, look.material);
    // The foil finish over the picture catches the moving light.
    if (look.material == engine::Material::Foil)
      AddSprite(Place(card, "Finish", 0, 0, 64, 88), "Cards/Foil", look.material);
    AddText(Place(card, "Label", 5, 73, 54, 11), look.name, 8, look.ink, TextAnchor::MiddleCenter);
    AddText(Place(card, "Damage", 8, 6, 10, 10), look.damage, 8, look.ink, TextAnchor::MiddleCenter);
    AddText(Place(card, "Charges", 45, 6, 10, 10), look.charges, 8, look.ink, TextAnchor::MiddleCenter);
    Node& badge = Place(card, "Cost", -5, 79, 14, 14);
    AddSprite(badge, look.badge, look.material);
    AddSprite(Place(badge, "Digit", 3.5f, 2.5f, 7, 9), look.cost, look.material);
  }

  Node& card = *canvas.FindChild("Card");
  Node* turning = &card;  // the tweens stop when the card goes, so this never dangles
  const float restY = card.anchoredPosition.y;
  tweens.MoveAnchoredY(card, restY + 4, 1)
      .From(restY - 4)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  card.localEulerAngles.z = -6;
  tweens.RotateTo(card, 6, 1.3f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  // Turning about y draws as a squash that mirrors the card half way; 360 looks like 0 again.
  engine::Tween turn = tweens.To(
      card, [turning] { return turning->localEulerAngles.y; },
      [turning](float y) { turning->localEulerAngles.y = y; }, 360.0f, 1.5f);
  tweens.NewSequence().AppendInterval(3).Append(turn.SetEase(engine::Ease::InOutSine)).SetLoops(-1);
}

// A slider track with its fill growing from the left and back, the fill's ends kept whole; both
// at twice the art's size (its own height, 6 pixels, becomes 12 units).
void BuildEnergyBar(Node& canvas, engine::TweenManager& tweens) {
  constexpr float kWidth = 224, kHeight = 12, kEnds = 12, kPixelsPerUnit = 0.5f;
  Node& bar = Place(canvas, "EnergyBar", 336, 124, kWidth, kHeight);
  AddSliced(bar, "UI/Slider/Track", 3, kPixelsPerUnit);
  Node& fill = bar.CreateChild("Fill");
  fill.anchorMin = {0, 0};
  fill.anchorMax = {0, 1};
  fill.pivot = {0, 0.5f};
  fill.sizeDelta = {kEnds, 0};
  AddSliced(fill, "UI/Slider/Fill", 3, kPixelsPerUnit);
  Node* filling = &fill;
  tweens
      .To(
          fill, [filling] { return filling->sizeDelta.x; }, [filling](float w) { filling->sizeDelta.x = w; },
          kWidth, 3.0f)
      .From(kEnds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  AddText(Place(canvas, "EnergyLabel", 336, 110, kWidth, 14), "ENERGY", 8, "#f8b800",
          TextAnchor::MiddleCenter);
}

// A strip that clips a long line of text sliding past it without end: the line holds the message
// three times and jumps back by one copy when it has slid that far.
void BuildTicker(Node& canvas, engine::TweenManager& tweens) {
  Node& strip = Place(canvas, "Ticker", -6, 76, 588, 24);
  AddSliced(strip, "UI/Panel/Inset", 6);
  strip.AddComponent<engine::RectMask>();
  Node& line = strip.CreateChild("Text");
  line.anchorMin = line.anchorMax = {0, 0.5f};
  line.pivot = {0, 0.5f};
  line.anchoredPosition = {0, 0};
  line.sizeDelta = {2400, 10};
  Text& text = AddText(line, kTicker, 8, "#7fd4ff", TextAnchor::MiddleLeft);
  text.SetWrap(false);
  // Measured between two copies, so the trailing space a line leaves out counts.
  const float one = text.GetPreferredWidth();
  text.SetText(std::string(kTicker) + kTicker);
  const float copy = text.GetPreferredWidth() - one;
  text.SetText(std::string(kTicker) + kTicker + kTicker);
  if (copy > 0) {
    tweens.MoveAnchoredX(line, -copy, copy / kTickerSpeed)
        .From(0.0f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

// A nine-slice button in one of the art's styles, showing its state by swapping sprites.
engine::Button& AddButton(Node& canvas, const char* label, const char* style, float x) {
  Node& node = Place(canvas, std::string(label) + "Button", x, 24, 120, 32);
  const std::string sprites = std::string("UI/Button/") + style + "/";
  AddSliced(node, (sprites + "Normal").c_str(), 4);
  AddText(Place(node, "Label", 0, 1, 120, 32), label, 16, "#f8f0d8", TextAnchor::MiddleCenter);
  engine::Button& button = node.AddComponent<engine::Button>();
  button.colorTint = false;
  button.spriteSwap = true;
  button.spriteState.highlightedSprite = sprites + "Highlighted";
  button.spriteState.pressedSprite = sprites + "Pressed";
  button.spriteState.selectedSprite = sprites + "Selected";
  button.spriteState.disabledSprite = sprites + "Disabled";
  return button;
}

// PLAY and OPTIONS set the cards moving and say so; QUIT asks the platform to end the program.
void BuildButtons(Node& canvas, engine::TweenManager& tweens) {
  Text& status = AddText(Place(canvas, "Status", 376, 288, 190, 16), "Point, click, arrows or a pad", 8,
                         "#c0c8e8", TextAnchor::UpperRight);
  engine::Ref<Text> said = status;
  engine::Ref<Node> red = canvas.FindChild("Card");
  engine::Ref<Node> grey = canvas.FindChild("GreyCard");
  // A new nudge first ends the last one, which puts the card back at rest.
  auto nudge = std::make_shared<engine::Tween>();

  engine::Button& play = AddButton(canvas, "PLAY", "Primary", 60);
  play.onClick.AddListener([&tweens, said, red, nudge] {
    if (Text* text = said.Get()) text->SetText("<color=#f8b800>PLAY</color> pressed");
    nudge->Kill();
    if (Node* card = red.Get()) *nudge = tweens.PunchScale(*card, {0.2f, 0.2f, 0}, 0.5f, 8);
  });
  engine::Button& options = AddButton(canvas, "OPTIONS", "Default", 228);
  options.onClick.AddListener([&tweens, said, grey, nudge] {
    if (Text* text = said.Get()) text->SetText("<color=#7fd4ff>OPTIONS</color> pressed");
    nudge->Kill();
    if (Node* card = grey.Get()) *nudge = tweens.ShakeRotation(*card, 0.5f, 12, 14);
  });
  engine::Button& quit = AddButton(canvas, "QUIT", "Danger", 396);
  quit.onClick.AddListener([] { engine::Platform::Get().Quit(); });
  // The arrows and a pad start from PLAY.
  play.Select();
}

}  // namespace

void DemoScene::Build(engine::Scene& scene) {
  engine::World& world = scene.GetWorld();
  auto& tweens = world.GetService<engine::TweenManager>();
  Node& canvas = world.CreateNode("Canvas");
  canvas.FillParent();
  AddSprite(canvas, "Backgrounds/0").raycastTarget = false;
  BuildTexts(canvas);
  BuildCards(canvas, tweens);
  BuildEnergyBar(canvas, tweens);
  BuildTicker(canvas, tweens);
  BuildButtons(canvas, tweens);
}
