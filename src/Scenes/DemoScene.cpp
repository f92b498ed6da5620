#include "Scenes/DemoScene.h"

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

Color Hex(const char* text) {
  Color c;
  Color::FromHex(text, c);
  return c;
}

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

Image& AddImage(Node& node, const char* color, engine::Material material = engine::Material::Default) {
  Image& image = node.AddComponent<Image>();
  image.color = Hex(color);
  image.material = material;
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
  AddText(Place(canvas, "Title", 16, 284, 140, 32), "VEXLANE", 16, "#f8f0d8");
  AddText(Place(canvas, "Subtitle", 160, 288, 200, 16), "engine demo - <color=#7fd4ff>SDL2</color> back end",
          8, "#a0a8c8");

  Node& frame = Place(canvas, "Panel", 14, 126, 284, 152);
  AddImage(frame, "#3a4470");
  Node& panel = Place(frame, "Inner", 2, 2, 280, 148);
  AddImage(panel, "#1c2340");
  AddText(Place(panel, "Welcome", 10, 104, 260, 36), kWelcome, 8, "#e8e8f0");
  AddText(Place(panel, "PixelCjk", 10, 84, 260, 16), "<color=#7fd4ff>unifont:</color> 你好，欢迎 - ようこそ",
          8, "#e8e8f0");
  AddText(Place(panel, "Chinese", 10, 48, 260, 24), kChinese, 12, "#ffd070", TextAnchor::UpperLeft, kCjkFont);
  AddText(Place(panel, "Japanese", 10, 16, 260, 24), kJapanese, 12, "#9ff0c0", TextAnchor::UpperLeft,
          kCjkFont);
}

// Three cards in the three materials; the red one turns right round every few seconds, sways and
// bobs.
void BuildCards(Node& canvas, engine::TweenManager& tweens) {
  struct CardLook {
    const char* name;
    const char* label;
    const char* art;
    engine::Material material;
  };
  const CardLook cards[] = {{"Card", "RED", "#c03040", engine::Material::Default},
                            {"GreyCard", "GREY", "#c03040", engine::Material::Grey},
                            {"FoilCard", "FOIL", "#3050c0", engine::Material::Foil}};
  for (int i = 0; i < 3; ++i) {
    const CardLook& look = cards[i];
    Node& card = Place(canvas, look.name, 326 + static_cast<float>(i) * 80, 150, 64, 88);
    AddImage(card, "#e8e0c8", look.material);
    Node& art = Place(card, "Art", 4, 24, 56, 60);
    AddImage(art, look.art, look.material);
    Node& gem = Place(art, "Gem", 20, 22, 16, 16);
    gem.localEulerAngles.z = 45;
    AddImage(gem, "#f8f0a0", look.material);
    AddText(Place(card, "Label", 0, 4, 64, 18), look.label, 8, "#202030", TextAnchor::MiddleCenter);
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

void BuildEnergyBar(Node& canvas, engine::TweenManager& tweens) {
  Node& bar = Place(canvas, "EnergyBar", 326, 124, 224, 12);
  AddImage(bar, "#2a3050");
  Node& fill = Place(bar, "Fill", 0, 0, 224, 12);
  Image& image = AddImage(fill, "#f8b800");
  image.type = Image::Type::Filled;
  image.fillAmount = 0;
  Image* filling = &image;
  tweens
      .To(
          image, [filling] { return filling->fillAmount; }, [filling](float f) { filling->fillAmount = f; },
          1.0f, 3.0f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  AddText(Place(canvas, "EnergyLabel", 326, 108, 224, 14), "ENERGY", 8, "#f8b800", TextAnchor::MiddleCenter);
}

// A strip that clips a long line of text sliding past it without end: the line holds the message
// three times and jumps back by one copy when it has slid that far.
void BuildTicker(Node& canvas, engine::TweenManager& tweens) {
  Node& strip = Place(canvas, "Ticker", 0, 78, 576, 20);
  AddImage(strip, "#0a0c18");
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

engine::Button& AddButton(Node& canvas, const char* label, float x) {
  Node& node = Place(canvas, std::string(label) + "Button", x, 22, 120, 36);
  AddImage(node, "#5a6aa8");
  Node& face = Place(node, "Face", 1, 1, 118, 34);
  Image& faceImage = AddImage(face, "#ffffff");
  AddText(Place(node, "Label", 0, 0, 120, 36), label, 16, "#f8f0d8", TextAnchor::MiddleCenter);
  engine::Button& button = node.AddComponent<engine::Button>();
  button.targetGraphic = faceImage;
  button.colors.normalColor = Hex("#2a3560");
  button.colors.highlightedColor = Hex("#3d4d8a");
  button.colors.pressedColor = Hex("#e40058");
  button.colors.selectedColor = Hex("#34427a");
  return button;
}

// PLAY and OPTIONS set the cards moving and say so; QUIT asks the platform to end the program.
void BuildButtons(Node& canvas, engine::TweenManager& tweens) {
  Text& status = AddText(Place(canvas, "Status", 376, 288, 190, 16), "Point, click, arrows or a pad", 8,
                         "#a0a8c8", TextAnchor::UpperRight);
  engine::Ref<Text> said = status;
  engine::Ref<Node> red = canvas.FindChild("Card");
  engine::Ref<Node> grey = canvas.FindChild("GreyCard");
  // A new nudge first ends the last one, which puts the card back at rest.
  auto nudge = std::make_shared<engine::Tween>();

  engine::Button& play = AddButton(canvas, "PLAY", 60);
  play.onClick.AddListener([&tweens, said, red, nudge] {
    if (Text* text = said.Get()) text->SetText("<color=#f8b800>PLAY</color> pressed");
    nudge->Kill();
    if (Node* card = red.Get()) *nudge = tweens.PunchScale(*card, {0.2f, 0.2f, 0}, 0.5f, 8);
  });
  engine::Button& options = AddButton(canvas, "OPTIONS", 228);
  options.onClick.AddListener([&tweens, said, grey, nudge] {
    if (Text* text = said.Get()) text->SetText("<color=#7fd4ff>OPTIONS</color> pressed");
    nudge->Kill();
    if (Node* card = grey.Get()) *nudge = tweens.ShakeRotation(*card, 0.5f, 12, 14);
  });
  engine::Button& quit = AddButton(canvas, "QUIT", 396);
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
  AddImage(canvas, "#101426").raycastTarget = false;
  BuildTexts(canvas);
  BuildCards(canvas, tweens);
  BuildEnergyBar(canvas, tweens);
  BuildTicker(canvas, tweens);
  BuildButtons(canvas, tweens);
}
