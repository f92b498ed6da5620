#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Scene;
class World;

// One object of a scene: a name, an active flag, a place in the hierarchy (sibling order is draw
// order), a rect transform and the components it owns.
class Node : public Object {
  // Only the engine creates nodes (World::CreateNode, Node::CreateChild, World::Instantiate).
  class Key {
    Key() = default;
    friend class Node;
    friend class World;
    friend class Instantiation;
  };

 public:
  Node(Key, World& world, Scene* scene, std::string nodeName);
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;

  // Rect transform, in the parent's units (canvas units at the root). y grows upwards.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles;  // degrees about x, y (drawn as a squash) and z (the view axis)
  // Drawn, with its children, after everything else of its scene and hit before it (tooltips):
  // it keeps its parent's place, fade and lifetime but no longer its draw order or clips.
  bool drawOnTop = false;

  // --- hierarchy
  Node* GetParent() const { return parent_; }
  Scene* GetScene() const { return scene_; }
  World& GetWorld() const { return *world_; }
  size_t GetChildCount() const { return children_.size(); }
  Node& GetChild(size_t index) const { return *children_[index]; }
  Node* FindChild(std::string_view childName) const;
  // A descendant by a "/"-separated path of names ("Panel/Title").
  Node* Find(std::string_view path) const;
  Node& CreateChild(std::string childName);
  // Moves this node under `parent` (null: to the root of its scene); with `worldPositionStays` its
  // position on screen is kept.
  void SetParent(Node* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Node& ancestor) const;

  // --- activity
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyPending() const { return destroyPending_; }

  // --- components
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  size_t GetComponentCount() const { return components_.size(); }
  Component& GetComponentAt(size_t index) const { return *components_[index]; }

  // --- rect maths
  Rect GetParentRect() const;
  Vec2 GetSize() const;
  Rect GetLocalRect() const {
    const Vec2 size = GetSize();
    return {Vec2::Scale(-size, pivot), size};
  }
  Vec2 GetLocalPosition() const;  // the pivot in the parent's space
  Affine2 GetLocalMatrix() const { return LocalMatrixAt(GetLocalPosition()); }
  Affine2 GetWorldMatrix() const;  // own space -> canvas
  Vec2 GetWorldPosition() const { return GetWorldMatrix().Apply({0, 0}); }
  void SetWorldPosition(Vec2 position);
  Vec2 WorldToLocal(Vec2 point) const { return GetWorldMatrix().Inverse().Apply(point); }
  Vec2 LocalToWorld(Vec2 point) const { return GetWorldMatrix().Apply(point); }
  bool ContainsWorldPoint(Vec2 point) const;
  // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Stretches to fill the parent.
  void FillParent();

 private:
  friend class World;
  friend class Component;
  friend class Instantiation;
  void AttachComponent(std::unique_ptr<Component> component);
  Affine2 LocalMatrixAt(Vec2 localPosition) const;
  struct Placement;
  const Placement& Place() const;
  void RefreshActive(bool parentActive);
  void SetScene(Scene* scene);
  std::unique_ptr<Node> DetachFromParent();
  static Node& Adopt(std::unique_ptr<Node> child, Node* parent, Scene* scene, int index);

  World* world_;
  Scene* scene_;
  Node* parent_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  // The last world matrix and rect worked out, with everything they were worked out from: the
  // rect transform above, the parent (by address and stamp) or, at the root, the canvas. It is
  // used again only while all of that is bit for bit the same, so no write to a transform needs
  // to tell anyone; cards ask for their place every fixed step and their parents rarely move.
  struct Placement {
    uint32_t transform[16] = {};  // the bits of anchorMin ... localEulerAngles
    const Node* parent = nullptr;
    uint64_t parentStamp = 0;
    Vec2 canvas;
    Affine2 world;
    Rect rect;
    uint64_t stamp = 0;  // from the world's counter when the result changed; 0: never worked out
  };
  mutable Placement placement_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <typename T, typename... Args>
T& Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  component->cloner_ = &Component::CloneAs<T>;
  component->type_ = &ComponentType::Of<T>();
  AttachComponent(std::move(component));
  return ref;
}

template <typename T>
T* Node::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = c->template As<T>()) return t;
  }
  return nullptr;
}

template <typename T>
T* Node::GetComponentInParent(bool includeInactive) const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!includeInactive && !n->activeInHierarchy_) continue;
    if (T* t = n->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_) {
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <typename T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = c->template As<T>()) out.push_back(t);
  }
  for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine

namespace engine {

template <typename T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

}  // namespace engine
