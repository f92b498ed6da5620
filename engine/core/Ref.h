#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

void ReleaseRefBlock(RefBlock* block);

// Collects the handles copied while a node is instantiated, so that handles into the template can
// be pointed at the matching parts of the copy afterwards.
class RefRemap {
 public:
  static RefRemap* Active() { return active_; }

 private:
  friend class Instantiation;
  friend class RefBase;
  void Forget(class RefBase* ref);
  static RefRemap* active_;
  std::vector<class RefBase*> copied_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object) : block_(object ? object->GetRefBlock() : nullptr) {
    if (block_) ++block_->count;
  }
  RefBase(const RefBase& other) : block_(other.block_) {
    if (block_) ++block_->count;
    if (block_ && RefRemap::active_) RefRemap::active_->copied_.push_back(this);
  }
  RefBase(RefBase&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  RefBase& operator=(const RefBase& other) {
    if (other.block_) ++other.block_->count;
    Reset();
    block_ = other.block_;
    return *this;
  }
  RefBase& operator=(RefBase&& other) noexcept {
    if (this != &other) {
      Reset();
      block_ = other.block_;
      other.block_ = nullptr;
    }
    return *this;
  }
  ~RefBase() {
    if (RefRemap::active_) RefRemap::active_->Forget(this);
    Reset();
  }

  Object* GetObject() const { return block_ ? block_->target : nullptr; }
  void Reset() {
    if (block_) ReleaseRefBlock(block_);
    block_ = nullptr;
  }
  // Points this handle at `object` (used when instantiating copies).
  void Retarget(const Object* object) { *this = RefBase(object); }

 private:
  RefBlock* block_ = nullptr;
};

// A weak handle to a node or component: reads as null once its target has been destroyed.
template <typename T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(object) {}
  Ref(T& object) : RefBase(&object) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other.Get()) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace engine
