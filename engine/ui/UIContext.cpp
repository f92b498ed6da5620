/*
 * Walks the world's node trees twice over: top down to fill the frame's draw list, and in the
 * opposite order to find the node under a point. Both walks hand transform, rect, canvas group
 * effect and scroll viewport from parent to child and share the same matrix and bounds helpers, so
 * the pointer meets what the picture shows. Register and Unregister keep the per-node table the
 * walks read through GetParts. Drawing also refreshes each selectable it visits; hit testing
 * changes nothing. Fonts and sprites have built-in fallbacks, and generation counters tell when
 * either was replaced.
 */
#include "engine/ui/UIContext.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MonospaceFontProvider.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Node::GetLocalMatrix with the parent's rect handed down by the walk, instead of being worked out
// again up the tree for every node, and without trigonometry for nodes that are not turned.
Affine2 LocalMatrix(const Node& node, const Rect& parentRect, Rect& localRect) {
  // The anchors' span stretches with the parent and sizeDelta is added to it: anchors 0 to 1 in a
  // parent 200 wide with a sizeDelta of -20 give a width of 180.
  const Vec2 span = node.anchorMax - node.anchorMin;
  const Vec2 size = Vec2::Scale(span, parentRect.size) + node.sizeDelta;
  // The pivot becomes the local origin, so scale and rotation act about it. With width 180 and
  // pivot 0.5 the rect runs from -90 to 90.
  localRect = {Vec2::Scale(-size, node.pivot), size};
  const Vec2 anchor = node.anchorMin + Vec2::Scale(span, node.pivot);
  const Vec2 position = parentRect.min + Vec2::Scale(parentRect.size, anchor) + node.anchoredPosition;
  const Vec3& angles = node.localEulerAngles;
  float sx = node.localScale.x;
  float sy = node.localScale.y;
  // The picture is flat, so a turn about y or x only narrows that axis by its cosine: 60 degrees
  // halves it, and past 90 degrees it is mirrored.
  if (angles.y != 0) sx *= std::cos(angles.y * kDegToRad);
  if (angles.x != 0) sy *= std::cos(angles.x * kDegToRad);
  if (angles.z == 0) return {sx, 0, 0, sy, position.x, position.y};
  const float cs = std::cos(angles.z * kDegToRad);
  const float sn = std::sin(angles.z * kDegToRad);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, position.x, position.y};
}

// The upright box around `rect` placed by `m`.
Rect Bounds(const Affine2& m, const Rect& rect) {
  // All four corners are needed because a turned rect's extremes can be at any of them. A 100 by
  // 100 square turned 45 degrees gets a box about 141 wide.
  const Vec2 corners[4] = {m.Apply(rect.min), m.Apply({rect.min.x + rect.size.x, rect.min.y}),
                           m.Apply(rect.max()), m.Apply({rect.min.x, rect.min.y + rect.size.y})};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

// Rects that are apart give a zero size, not a negative one: spans 0 to 10 and 20 to 30 yield a
// start of 20 and a width of 0, which DrawNode takes as nothing to show.
Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 lo{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  const Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
  return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

// Touching edges count as overlapping, so a graphic exactly on the clip's border is still drawn.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x <= b.max().x && b.min.x <= a.max().x && a.min.y <= b.max().y && b.min.y <= a.max().y;
}

bool Contains(const Affine2& m, const Rect& rect, Vec2 point) {
  // A node scaled to nothing covers nothing.
  if (std::fabs(m.Determinant()) < 1e-12f) return false;
  // Taking the point into local space tests the turned rect itself, not the larger upright box
  // from Bounds.
  return rect.Contains(m.Inverse().Apply(point));
}

}  // namespace

// Members are initialised in declaration order, so monospace_ and ownSprites_ must be declared
// before fonts_ and sprites_, which borrow their pointers.
UIContext::UIContext(World& world)
    : world_(world),
      monospace_(std::make_unique<MonospaceFontProvider>()),
      ownSprites_(std::make_unique<SpriteRegistry>(FindResourcesFolder() + "/Sprites")),
      fonts_(monospace_.get()),
      sprites_(ownSprites_.get()) {}

UIContext::~UIContext() = default;

// Null goes back to the built-in monospace provider. The pointer is borrowed, so a provider must
// outlive its use here.
void UIContext::SetFontProvider(FontProvider* provider) {
  FontProvider* next = provider ? provider : monospace_.get();
  if (next == fonts_) return;
  fonts_ = next;
  ++fontGeneration_;
  // Font ids belong to a provider, so the default name is looked up again in the new one. This can
  // raise the generation a second time; compare it for change, not by how much.
  SetDefaultFont(defaultFontName_);
}

// Taken by value because SetFontProvider passes defaultFontName_ itself. The name is kept even
// when the lookup fails, so a later provider that has the font will supply it.
void UIContext::SetDefaultFont(std::string name) {
  defaultFontName_ = std::move(name);
  int id = 0;
  if (!defaultFontName_.empty()) {
    id = fonts_->FindFont(defaultFontName_);
    if (id < 0) {
      Log::Error("Cannot find font ", defaultFontName_, "; texts use the provider's first font");
      id = 0;
    }
  }
  if (id == defaultFont_) return;
  defaultFont_ = id;
  ++fontGeneration_;
}

void UIContext::SetSpriteRegistry(SpriteRegistry* registry) {
  SpriteRegistry* next = registry ? registry : ownSprites_.get();
  if (next == sprites_) return;
  sprites_ = next;
  ++spriteGeneration_;
}

std::string UIContext::FindResourcesFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    std::filesystem::path folder = program.parent_path();
    // Tries the program's folder and two levels above it: for /a/b/c/app that is /a/b/c, /a/b and
    // /a. Otherwise the result is relative to the working directory.
    for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
      const std::filesystem::path candidate = folder / "resources";
      if (std::filesystem::is_directory(candidate, error)) return candidate.string();
    }
  }
  return "resources";
}

// ---------------------------------------------------------------- registry

namespace {
// Puts `component` in the slots of its kinds that are still empty.
void Fill(UIComponent::Parts& parts, UIComponent& component) {
  // The kind is a set of bits, so one component may take several slots. The casts are unchecked: a
  // class that sets a bit must derive from the matching type. A later component of a taken kind is
  // left out until Unregister looks for a successor.
  const uint8_t kind = component.GetUiKind();
  if ((kind & UIComponent::kGraphic) && !parts.graphic) parts.graphic = static_cast<Graphic*>(&component);
  if ((kind & UIComponent::kCanvasGroup) && !parts.group) parts.group = static_cast<CanvasGroup*>(&component);
  if ((kind & UIComponent::kMask) && !parts.mask) parts.mask = static_cast<RectMask*>(&component);
  if ((kind & UIComponent::kSelectable) && !parts.selectable) {
    parts.selectable = static_cast<Selectable*>(&component);
  }
  if ((kind & UIComponent::kScrollRect) && !parts.scroll) parts.scroll = static_cast<ScrollRect*>(&component);
}
}  // namespace

const UIComponent::Parts& UIContext::GetParts(const Node& node) const {
  static const UIComponent::Parts none;
  const UIComponent::Parts* parts = parts_.Find(&node);
  return parts ? *parts : none;
}

void UIContext::Register(UIComponent& component) {
  Fill(parts_.Insert(&component.GetNode()), component);
}

void UIContext::Unregister(UIComponent& component) {
  const Node& node = component.GetNode();
  UIComponent::Parts* found = parts_.Find(&node);
  if (!found) return;
  UIComponent::Parts& parts = *found;
  // The slots have different pointer types, so both sides are compared as Object pointers.
  const Object* self = &component;
  bool vacated = false;
  auto clear = [&](auto*& slot) {
    if (slot && static_cast<const Object*>(slot) == self) slot = nullptr, vacated = true;
  };
  clear(parts.graphic);
  clear(parts.group);
  clear(parts.mask);
  clear(parts.selectable);
  clear(parts.scroll);
  if (vacated) {
    // Another enabled component of the same kind on the node takes over the slot.
    for (size_t i = 0; i < node.GetComponentCount(); ++i) {
      Component& other = node.GetComponentAt(i);
      // The leaving component is excluded by address, so it cannot win its slot back whatever its
      // enabled state reads at this moment.
      if (&other == &component || !other.IsActiveAndEnabled()) continue;
      if (auto* ui = other.As<UIComponent>()) Fill(parts, *ui);
    }
  }
  if (!parts.graphic && !parts.group && !parts.mask && !parts.selectable && !parts.scroll)
    parts_.Erase(&node);
}

// ---------------------------------------------------------------- drawing

void UIContext::BuildDrawList(DrawList& list) {
  list.Clear();
  const Rect canvas{{0, 0}, world_.GetCanvasSize()};
  auto drawScene = [&](const Scene& scene) {
    if (!scene.IsActivated()) return;
    deferred_.clear();
    for (size_t i = 0; i < scene.GetRootCount(); ++i) {
      DrawNode(scene.GetRoot(i), Affine2{}, canvas, CanvasGroup::Effect{}, nullptr, Clip{}, list);
    }
    // What is drawn on top comes last, in hierarchy order, free of the clips it was found under.
    drawingDeferred_ = true;
    // While drawingDeferred_ is set, on-top nodes nested in a deferred one are drawn in place, so
    // the list does not grow during this loop. It is emptied per scene, so later scenes still
    // cover this one's on-top nodes.
    for (size_t i = 0; i < deferred_.size(); ++i) {
      const Deferred d = deferred_[i];
      DrawNode(*d.node, d.parentWorld, d.parentRect, d.effect, nullptr, Clip{}, list);
    }
    drawingDeferred_ = false;
    deferred_.clear();
  };
  for (size_t i = 0; i < world_.GetSceneCount(); ++i) drawScene(world_.GetScene(i));
  drawScene(world_.GetPersistentScene());
}

void UIContext::DrawNode(Node& node, const Affine2& parentWorld, const Rect& parentRect,
                         CanvasGroup::Effect effect, const Node* viewport, Clip clip, DrawList& list) {
  if (!node.IsActiveSelf() || node.IsDestroyPending()) return;
  if (node.drawOnTop && !drawingDeferred_) {
    // The parent's values are stored before this node's own matrix and group are applied, so the
    // second visit applies them exactly once.
    deferred_.push_back({&node, parentWorld, parentRect, effect});
    return;
  }
  Rect rect;
  const Affine2 world = parentWorld * LocalMatrix(node, parentRect, rect);
  const UIComponent::Parts& parts = GetParts(node);
  // The node's own group comes first, so it also governs a selectable on the same node.
  if (parts.group) effect = parts.group->Apply(effect);
  // Selectables pick up changes of their groups' switches here, before their graphic is drawn.
  if (parts.selectable) parts.selectable->RefreshState(effect.interactable);
  if (parts.scroll) viewport = &parts.scroll->GetViewportNode();

  bool pushed = false;
  if (parts.mask || &node == viewport) {
    Rect bounds = Bounds(world, rect);
    if (clip.active) bounds = Intersect(clip.rect, bounds);
    // Returning before PushClip keeps pushes and pops paired.
    if (bounds.size.x <= 0 || bounds.size.y <= 0) return;  // nothing below can show
    clip = {true, bounds};
    list.Add(DrawCommand::Kind::PushClip).rect = bounds;
    pushed = true;
  }
  // Only this node's graphic is skipped here; children are still walked, since they may reach into
  // the clip from outside it.
  if (parts.graphic && effect.alpha > 0 && (!clip.active || Overlaps(clip.rect, Bounds(world, rect)))) {
    parts.graphic->AddDrawCommands(list, world, rect, effect.alpha);
  }
  // The fade spares the selectable's own graphic: with a group alpha of 0.8 and
  // disabledContentAlpha 0.5, the button draws at 0.8 and its label at 0.4.
  CanvasGroup::Effect inside = effect;
  if (parts.selectable && parts.selectable->IsShownDisabled())
    inside.alpha *= parts.selectable->disabledContentAlpha;
  for (size_t i = 0; i < node.GetChildCount(); ++i) {
    DrawNode(node.GetChild(i), world, rect, inside, viewport, clip, list);
  }
  if (pushed) list.Add(DrawCommand::Kind::PopClip);
}

// ---------------------------------------------------------------- hit testing

Node* UIContext::Raycast(Vec2 point) const {
  // The persistent scene is drawn last, so it is asked first, then the other scenes from last to
  // first.
  if (Node* hit = HitScene(world_.GetPersistentScene(), point)) return hit;
  for (size_t i = world_.GetSceneCount(); i-- > 0;) {
    if (Node* hit = HitScene(world_.GetScene(i), point)) return hit;
  }
  return nullptr;
}

Node* UIContext::HitScene(const Scene& scene, Vec2 point) const {
  if (!scene.IsActivated()) return nullptr;
  const Rect canvas{{0, 0}, world_.GetCanvasSize()};
  // What is drawn on top is hit first, as it is seen.
  for (bool onTop : {true, false}) {
    for (size_t i = scene.GetRootCount(); i-- > 0;) {
      if (Node* hit = HitNode(scene.GetRoot(i), Affine2{}, canvas, true, nullptr, point, onTop, false))
        return hit;
    }
  }
  return nullptr;
}

// `onTop` says which pass is running, `insideTop` whether this node or one above it is drawn on
// top. The first pass crosses ordinary nodes only to reach on-top ones; the second stops at on-top
// nodes.
Node* UIContext::HitNode(Node& node, const Affine2& parentWorld, const Rect& parentRect, bool blocks,
                         const Node* viewport, Vec2 point, bool onTop, bool insideTop) const {
  if (!node.IsActiveSelf() || node.IsDestroyPending()) return nullptr;
  if (node.drawOnTop) {
    if (!onTop) return nullptr;
    // Only the outermost on-top node drops the viewport; one nested inside it is drawn in place
    // and keeps its clips.
    if (!insideTop) viewport = nullptr;  // free of the clips above it, as drawn
    insideTop = true;
  }
  Rect rect;
  const Affine2 world = parentWorld * LocalMatrix(node, parentRect, rect);
  const UIComponent::Parts& parts = GetParts(node);
  if (parts.group) {
    blocks =
        parts.group->ignoreParentGroups ? parts.group->blocksRaycasts : blocks && parts.group->blocksRaycasts;
  }
  if (parts.scroll) viewport = &parts.scroll->GetViewportNode();
  // Clips cut the pointer where they cut the picture: to the upright box of the clipping rect.
  // Clips above a node drawn on top do not cut it, as they do not cut its picture.
  const bool clips = !onTop || insideTop;
  if (clips && (parts.mask || &node == viewport) && !Bounds(world, rect).Contains(point)) return nullptr;
  // Children are drawn over their parent and later siblings over earlier ones, so the last child
  // is tried first and the node itself last.
  for (size_t i = node.GetChildCount(); i-- > 0;) {
    if (Node* hit = HitNode(node.GetChild(i), world, rect, blocks, viewport, point, onTop, insideTop))
      return hit;
  }
  if (onTop != insideTop) return nullptr;
  // Alpha plays no part, so a fully transparent raycast target is still hit.
  if (blocks && parts.graphic && parts.graphic->raycastTarget && Contains(world, rect, point)) return &node;
  return nullptr;
}

}  // namespace engine
