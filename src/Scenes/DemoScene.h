#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphWrap.h"
#include "engine/render/sdl/InputSink.h"

namespace engine {
class FontProvider;
class Node;
class Scene;
class SdlRenderer;
}  // namespace engine

// The scene shown until the game's own scenes exist: buttons, cards in the three materials, a
// floating card, a clipped ticker and rich text in Latin, Chinese and Japanese. It draws itself
// straight into a draw list and glyph runs.
class DemoScene : public engine::Component, public engine::NullInputSink {
 public:
  static constexpr const char* kName = "DemoScene";
  // Creates the scene's nodes under a canvas root and the DemoScene component on it.
  static DemoScene& Build(engine::Scene& scene, engine::FontProvider& fonts);

  void Update() override;
  // Plays the frame through the renderer, in hierarchy order.
  void Draw(engine::SdlRenderer& renderer);
  // The draw list of the frame's quads and clips (texts are drawn as glyph runs between them).
  size_t GetElementCount() const { return elements_.size(); }
  int GetClickCount() const { return clicks_; }
  // The text element under `path` ("Canvas/Welcome"): its laid-out lines.
  int GetTextLines(std::string_view path) const;

  void OnPointerMoved(engine::PointerKind kind, int64_t pointer, engine::Vec2 position) override;
  void OnPointerDown(engine::PointerKind kind, int64_t pointer, engine::PointerButton button,
                     engine::Vec2 position) override;
  void OnPointerUp(engine::PointerKind kind, int64_t pointer, engine::PointerButton button,
                   engine::Vec2 position) override;

 private:
  enum class Kind { Quad, Text, PushClip, PopClip };
  struct Element {
    Kind kind = Kind::Quad;
    engine::Ref<engine::Node> node;
    engine::Color color;
    engine::Material material = engine::Material::Default;
    std::vector<engine::GlyphDraw> glyphs;
    int lines = 0;
    bool button = false;
  };
  Element& AddQuad(engine::Node& node, engine::Color color,
                   engine::Material material = engine::Material::Default);
  Element& AddText(engine::Node& node, std::string_view text, const engine::GlyphWrap::Style& style,
                   engine::FontProvider& fonts);
  void AddClip(engine::Node& node, bool push);
  Element* ButtonAt(engine::Vec2 position);

  std::vector<Element> elements_;
  engine::DrawList list_;
  engine::Ref<engine::Node> floating_;
  engine::Ref<engine::Node> ticker_;
  engine::Ref<engine::Node> fill_;
  engine::Vec2 pointer_{-1, -1};
  bool pressed_ = false;
  int clicks_ = 0;
};
