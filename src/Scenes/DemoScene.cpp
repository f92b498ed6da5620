#include "Scenes/DemoScene.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/FontProvider.h"
#include "engine/render/sdl/SdlRenderer.h"

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace {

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

float EaseInOutSine(float t) {
  return -(std::cos(engine::kPi * t) - 1) / 2;
}

constexpr const char* kWelcome =
    "Welcome aboard, <color=#e40058>captain</color>! Equip weapon cards, spend <color=#f8b800>energy</color> "
    "wisely and lead your crew through the sector.";
constexpr const char* kChinese = "你好，欢迎来到维克斯航道";
constexpr const char* kJapanese = "ようこそ、ヴェクスレーンへ";
constexpr const char* kTicker =
    "SECTOR 1 - WAVE 2 - the boss waits beyond the nebula - 第一星区 - セクター1 - ";

}  // namespace

DemoScene::Element& DemoScene::AddQuad(Node& node, Color color, engine::Material material) {
  Element& e = elements_.emplace_back();
  e.kind = Kind::Quad;
  e.node = node;
  e.color = color;
  e.material = material;
  return e;
}

DemoScene::Element& DemoScene::AddText(Node& node, std::string_view text,
                                       const engine::GlyphWrap::Style& style, engine::FontProvider& fonts) {
  Element& e = elements_.emplace_back();
  e.kind = Kind::Text;
  e.node = node;
  e.color = Color::White();
  engine::GlyphWrap wrap(fonts);
  e.lines = wrap.Layout(text, style, e.glyphs);
  // Centred labels sit in the middle of their node; others hang from its top.
  if (style.align > 0) {
    const float used = static_cast<float>(e.lines) * wrap.GetLineHeight(style);
    const float drop = (node.GetSize().y - used) / 2;
    for (engine::GlyphDraw& g : e.glyphs) g.pen.y -= drop;
  }
  return e;
}

void DemoScene::AddClip(Node& node, bool push) {
  Element& e = elements_.emplace_back();
  e.kind = push ? Kind::PushClip : Kind::PopClip;
  e.node = node;
}

DemoScene& DemoScene::Build(engine::Scene& scene, engine::FontProvider& fonts) {
  engine::World& world = scene.GetWorld();
  Node& canvas = world.CreateNode("Canvas");
  canvas.FillParent();
  DemoScene& demo = canvas.AddComponent<DemoScene>();

  const int pixel = std::max(0, fonts.FindFont("unifont"));
  const int cjkFound = fonts.FindFont("wqy-zenhei");
  const int cjk = cjkFound >= 0 ? cjkFound : pixel;
  auto style = [&](int font, float size, float width, float align, Color color) {
    engine::GlyphWrap::Style s;
    s.font = font, s.size = size, s.width = width, s.align = align, s.color = color;
    return s;
  };

  demo.AddQuad(canvas, Hex("#101426"));

  Node& title = Place(canvas, "Title", 16, 284, 400, 32);
  demo.AddText(title, "VEXLANE", style(pixel, 16, 400, 0, Hex("#f8f0d8")), fonts);
  Node& subtitle = Place(canvas, "Subtitle", 160, 288, 400, 16);
  demo.AddText(subtitle, "engine demo - <color=#7fd4ff>SDL2</color> back end",
               style(pixel, 8, 400, 0, Hex("#a0a8c8")), fonts);

  Node& frame = Place(canvas, "Panel", 14, 126, 284, 152);
  demo.AddQuad(frame, Hex("#3a4470"));
  Node& panel = Place(frame, "Inner", 2, 2, 280, 148);
  demo.AddQuad(panel, Hex("#1c2340"));
  Node& welcome = Place(panel, "Welcome", 10, 104, 260, 36);
  demo.AddText(welcome, kWelcome, style(pixel, 8, 260, 0, Hex("#e8e8f0")), fonts);
  Node& pixelCjk = Place(panel, "PixelCjk", 10, 84, 260, 16);
  demo.AddText(pixelCjk, "<color=#7fd4ff>unifont:</color> 你好，欢迎 - ようこそ",
               style(pixel, 8, 260, 0, Hex("#e8e8f0")), fonts);
  Node& chinese = Place(panel, "Chinese", 10, 48, 260, 24);
  demo.AddText(chinese, kChinese, style(cjk, 12, 260, 0, Hex("#ffd070")), fonts);
  Node& japanese = Place(panel, "Japanese", 10, 16, 260, 24);
  demo.AddText(japanese, kJapanese, style(cjk, 12, 260, 0, Hex("#9ff0c0")), fonts);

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
    demo.AddQuad(card, Hex("#e8e0c8"), look.material);
    Node& art = Place(card, "Art", 4, 24, 56, 60);
    demo.AddQuad(art, Hex(look.art), look.material);
    Node& gem = Place(art, "Gem", 20, 22, 16, 16);
    gem.localEulerAngles.z = 45;
    demo.AddQuad(gem, Hex("#f8f0a0"), look.material);
    Node& label = Place(card, "Label", 0, 4, 64, 18);
    demo.AddText(label, look.label, style(pixel, 8, 64, 0.5f, Hex("#202030")), fonts);
    if (i == 0) demo.floating_ = card;
  }

  Node& bar = Place(canvas, "EnergyBar", 326, 124, 224, 12);
  demo.AddQuad(bar, Hex("#2a3050"));
  Node& fill = Place(bar, "Fill", 0, 0, 224, 12);
  fill.pivot = {0, 0.5f};
  fill.anchoredPosition = {0, 6};
  demo.AddQuad(fill, Hex("#f8b800"));
  demo.fill_ = fill;
  Node& energy = Place(canvas, "EnergyLabel", 326, 108, 224, 14);
  demo.AddText(energy, "ENERGY", style(pixel, 8, 224, 0.5f, Hex("#f8b800")), fonts);

  Node& strip = Place(canvas, "Ticker", 0, 78, 576, 20);
  demo.AddQuad(strip, Hex("#0a0c18"));
  demo.AddClip(strip, true);
  Node& ticker = Place(strip, "Text", 0, 0, 2400, 20);
  ticker.pivot = {0, 0.5f};
  ticker.anchoredPosition = {0, 10};
  std::string repeated;
  for (int i = 0; i < 4; ++i) repeated += kTicker;
  demo.AddText(ticker, repeated, style(pixel, 8, 1e9f, 0, Hex("#7fd4ff")), fonts);
  for (engine::GlyphDraw& g : demo.elements_.back().glyphs) g.pen.y -= 2;
  demo.ticker_ = ticker;
  demo.AddClip(strip, false);

  const char* buttons[] = {"PLAY", "OPTIONS", "QUIT"};
  for (int i = 0; i < 3; ++i) {
    Node& button =
        Place(canvas, std::string(buttons[i]) + "Button", 60 + static_cast<float>(i) * 168, 22, 120, 36);
    demo.AddQuad(button, Hex("#2a3560")).button = true;
    Node& label = Place(button, "Label", 0, 0, 120, 36);
    demo.AddText(label, buttons[i], style(pixel, 16, 120, 0.5f, Hex("#f8f0d8")), fonts);
  }
  return demo;
}

void DemoScene::Update() {
  const auto t = static_cast<float>(engine::Time::time());
  if (Node* card = floating_.Get()) {
    // Turns right round every five seconds (a squash, mirrored half way) and bobs meanwhile.
    const float turn = std::clamp((std::fmod(t, 5.0f) - 3.0f) / 1.5f, 0.0f, 1.0f);
    card->localEulerAngles.y = 360.0f * EaseInOutSine(turn);
    card->localEulerAngles.z = std::sin(t * 1.3f) * 6.0f;
    card->anchoredPosition.y = 194 + std::sin(t * 2.0f) * 4.0f;
  }
  if (Node* fill = fill_.Get()) {
    const float phase = std::fmod(t / 3.0f, 2.0f);
    const float amount = EaseInOutSine(phase < 1 ? phase : 2 - phase);
    fill->localScale.x = std::max(0.001f, amount);
  }
  if (Node* ticker = ticker_.Get()) ticker->anchoredPosition.x = 200 - std::fmod(t * 40.0f, 1600.0f);
}

DemoScene::Element* DemoScene::ButtonAt(Vec2 position) {
  for (Element& e : elements_) {
    if (e.button && e.node.Get() && e.node.Get()->ContainsWorldPoint(position)) return &e;
  }
  return nullptr;
}

void DemoScene::OnPointerMoved(engine::PointerKind, int64_t, Vec2 position) {
  pointer_ = position;
}

void DemoScene::OnPointerDown(engine::PointerKind, int64_t, engine::PointerButton, Vec2 position) {
  pointer_ = position;
  pressed_ = ButtonAt(position) != nullptr;
}

void DemoScene::OnPointerUp(engine::PointerKind, int64_t, engine::PointerButton, Vec2 position) {
  pointer_ = position;
  Element* hit = ButtonAt(position);
  if (pressed_ && hit) {
    ++clicks_;
    if (hit->node.Get()->name == "QUITButton") engine::Platform::Get().Quit();
  }
  pressed_ = false;
}

int DemoScene::GetTextLines(std::string_view path) const {
  const Node* target = GetNode().Find(path);
  for (const Element& e : elements_) {
    if (e.kind == Kind::Text && e.node.Get() == target) return e.lines;
  }
  return -1;
}

void DemoScene::Draw(engine::SdlRenderer& renderer) {
  list_.Clear();
  for (const Element& e : elements_) {
    Node* node = e.node.Get();
    if (!node || !node->IsActiveInHierarchy()) continue;
    const engine::Affine2 matrix = node->GetWorldMatrix();
    const engine::Rect rect = node->GetLocalRect();
    switch (e.kind) {
      case Kind::Quad: {
        engine::DrawCommand& c = list_.Add(engine::DrawCommand::Kind::Quad);
        c.transform = matrix;
        c.rect = rect;
        c.color = e.color;
        c.material = e.material;
        if (e.button && node->ContainsWorldPoint(pointer_))
          c.color = pressed_ ? Hex("#e40058") : Hex("#3d4d8a");
        break;
      }
      case Kind::PushClip:
      case Kind::PopClip: {
        engine::DrawCommand& c = list_.Add(e.kind == Kind::PushClip ? engine::DrawCommand::Kind::PushClip
                                                                    : engine::DrawCommand::Kind::PopClip);
        // Clips are in canvas space; the strip is upright.
        c.rect = {matrix.Apply(rect.min), Vec2::Scale(rect.size, {matrix.a, matrix.d})};
        break;
      }
      case Kind::Text:
        renderer.Draw(list_);
        list_.Clear();
        renderer.DrawGlyphs(matrix * engine::Affine2::Translate({rect.min.x, rect.max().y}), e.glyphs,
                            e.color);
        break;
    }
  }
  renderer.Draw(list_);
  list_.Clear();
}
