#include "engine/core/Ref.h"

#include <algorithm>

namespace engine {

RefRemap* RefRemap::active_ = nullptr;

void RefRemap::Forget(RefBase* ref) {
  // Temporaries die young, so the search starts at the newest entry.
  for (auto it = copied_.rbegin(); it != copied_.rend(); ++it) {
    if (*it == ref) {
      copied_.erase(std::next(it).base());
      return;
    }
  }
}

}  // namespace engine
