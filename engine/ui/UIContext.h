#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontProvider.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NodePartsTable.h"
#include "engine/ui/UIComponent.h"

namespace engine {

class MonospaceFontProvider;
class Node;

// The UI's link to the renderer (`world.GetService<UIContext>()`): the font metrics and sprite
// registry in use, the draw list of a frame and the pointer hit test. Both walks visit the
// activated scenes in the order they were created, then the persistent scene, each root and child
// in hierarchy order: what comes later is drawn on top and is hit first.
class UIContext : public WorldService {
 public:
  explicit UIContext(World& world);
  ~UIContext() override;

  // The back end installs its TTF metrics at start-up; null goes back to the built-in monospace
  // metrics. Texts lay themselves out again after a change.
  void SetFontProvider(FontProvider* provider);
  FontProvider& GetFontProvider() const { return *fonts_; }
  // Bumped whenever the provider changes, so texts know their layout is stale.
  int GetFontGeneration() const { return fontGeneration_; }
  // The font of a text whose font name is empty or unknown.
  void SetDefaultFont(std::string name);
  int GetDefaultFont() const { return defaultFont_; }

  // The registry sprites are named in; null goes back to the built-in one over the built
  // resources' Sprites folder.
  void SetSpriteRegistry(SpriteRegistry* registry);
  SpriteRegistry& GetSprites() const { return *sprites_; }
  int GetSpriteGeneration() const { return spriteGeneration_; }

  // One command per visible graphic, clips for masks and scroll viewports. The back end calls it
  // once a frame after World::Step; reusing one list keeps the frame free of allocation.
  void BuildDrawList(DrawList& list);

  // The node of the top-most active graphic under `point` (canvas units) that catches the pointer,
  // inside groups that block raycasts and inside every clip above it; null over nothing.
  Node* Raycast(Vec2 point) const;

  // The enabled UI components of `node`; kept by UIComponent as they are enabled and disabled.
  const UIComponent::Parts& GetParts(const Node& node) const;
  void Register(UIComponent& component);
  void Unregister(UIComponent& component);

  // Where the built resources are: "resources" beside the running program or one or two folders
  // up from it; "resources" in the working folder when none is found.
  static std::string FindResourcesFolder();

 private:
  struct Clip {
    bool active = false;
    Rect rect;
  };
  void DrawNode(Node& node, const Affine2& parentWorld, const Rect& parentRect, CanvasGroup::Effect effect,
                const Node* viewport, Clip clip, DrawList& list);
  // `onTop`: the pass over the nodes drawn on top (true) or the pass over the rest (false).
  Node* HitNode(Node& node, const Affine2& parentWorld, const Rect& parentRect, bool blocks,
                const Node* viewport, Vec2 point, bool onTop, bool insideTop) const;
  Node* HitScene(const Scene& scene, Vec2 point) const;

  // A node drawn on top, kept with what its place was worked out from until the scene is done.
  struct Deferred {
    Node* node;
    Affine2 parentWorld;
    Rect parentRect;
    CanvasGroup::Effect effect;
  };
  std::vector<Deferred> deferred_;
  bool drawingDeferred_ = false;

  World& world_;
  std::unique_ptr<MonospaceFontProvider> monospace_;
  std::unique_ptr<SpriteRegistry> ownSprites_;
  FontProvider* fonts_;
  SpriteRegistry* sprites_;
  std::string defaultFontName_;
  int defaultFont_ = 0;
  int fontGeneration_ = 0;
  int spriteGeneration_ = 0;
  NodePartsTable parts_;
};

}  // namespace engine
