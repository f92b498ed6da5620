#pragma once

#include <climits>
#include <cstdint>

#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;
class World;

// The concrete class of a component. It remembers, for each type a component of that class has
// been cast to, where that part lies (or that there is none), so the lookups that run many times a
// turn (GetComponent, event handlers) pay for a dynamic_cast once per class and type, not per call.
class ComponentType {
 public:
  static constexpr int32_t kUnknown = INT32_MIN;
  static constexpr int32_t kNone = INT32_MIN + 1;
  int32_t Lookup(uint32_t target) const { return target < casts_.size() ? casts_[target] : kUnknown; }
  void Remember(uint32_t target, int32_t offset);

  template <typename T>
  static ComponentType& Of() {
    static ComponentType type;
    return type;
  }
  // A small number per queried type, counted from 0 in order of first use.
  template <typename T>
  static uint32_t TargetId() {
    static const uint32_t id = NewTargetId();
    return id;
  }

 private:
  static uint32_t NewTargetId();
  std::vector<int32_t> casts_;
};

// A piece of behaviour attached to a node. Hooks, in order: Awake (once, when it first becomes live
// on an active node), OnEnable (each time it becomes active and enabled), Start (once, before its
// first FixedUpdate or Update), FixedUpdate (each 0.02 s step), Update and LateUpdate (each frame),
// OnDisable, OnDestroy (once, if it was awake).
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Node& GetNode() const { return *node_; }
  World& GetWorld() const;
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabledNow_; }
  bool IsDestroyPending() const { return destroyPending_; }

  template <typename T>
  T* GetComponent() const;

  // dynamic_cast<T*>(this), remembered per concrete class.
  template <typename T>
  T* As();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults mark themselves idle, so the world stops calling a hook a component does not
  // implement: most components have no per-frame work and a headless battle runs thousands of
  // fixed steps.
  virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
  virtual void Update() { idleHooks_ |= kIdleUpdate; }
  virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 protected:
  // Called after OnDisable; Behaviour ends its timed sequences here.
  virtual void AfterDisable() {}

 private:
  friend class Node;
  friend class World;
  friend class Instantiation;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  template <typename T>
  static std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(original));
    } else {
      return nullptr;
    }
  }

  Node* node_ = nullptr;
  Cloner cloner_ = nullptr;
  ComponentType* type_ = nullptr;  // null: not made by AddComponent, cast the slow way
  bool enabled_ = true;
  bool enabledNow_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
  static constexpr uint8_t kIdleFixedUpdate = 1;
  static constexpr uint8_t kIdleUpdate = 2;
  static constexpr uint8_t kIdleLateUpdate = 4;
  uint8_t idleHooks_ = 0;
  // Place in each of the world's per-frame hook lists (fixed update, update, late update); -1 when
  // not listed.
  int hookIndex_[3] = {-1, -1, -1};
};

template <typename T>
T* Component::As() {
  if constexpr (std::is_base_of_v<T, Component>) {
    return this;
  } else {
    if (!type_) return dynamic_cast<T*>(this);
    const uint32_t target = ComponentType::TargetId<T>();
    const int32_t offset = type_->Lookup(target);
    if (offset == ComponentType::kNone) return nullptr;
    if (offset != ComponentType::kUnknown) {
      // The T part of every object of this class lies at the same distance from its Component part.
      return std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset));
    }
    T* cast = dynamic_cast<T*>(this);
    type_->Remember(target,
                    cast ? static_cast<int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(this))
                         : ComponentType::kNone);
    return cast;
  }
}

}  // namespace engine
