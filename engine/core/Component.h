#pragma once

#include <cstdint>

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Node;
class World;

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

}  // namespace engine
