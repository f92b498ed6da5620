#include "engine/core/Object.h"

#include <memory>

namespace engine {

namespace {
RefBlock* NewBlock(Object* target) {
  auto block = std::make_unique<RefBlock>();
  block->target = target;
  return block.release();  // owned by the count; freed when it reaches zero
}
}  // namespace

void ReleaseRefBlock(RefBlock* block) {
  if (--block->count == 0) std::unique_ptr<RefBlock> owned(block);
}

Object::Object() : block_(NewBlock(this)) {}

Object::Object(const Object&) : block_(NewBlock(this)) {}

Object::~Object() {
  block_->target = nullptr;
  ReleaseRefBlock(block_);
}

}  // namespace engine
