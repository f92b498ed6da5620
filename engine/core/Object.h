#pragma once

#include <cstdint>

namespace engine {

class Object;

// Shared between an object and the weak handles to it; outlives the object while handles remain.
struct RefBlock {
  Object* target = nullptr;
  uint32_t count = 1;  // the object's own reference plus one per handle
};

// Base of everything a Ref<T> can point at (nodes and components).
class Object {
 public:
  Object();
  Object(const Object&);  // a copy is a new object with a block of its own
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  RefBlock* GetRefBlock() const { return block_; }

 private:
  RefBlock* block_;
};

}  // namespace engine
