#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::Apply(const Effect& parent) const {
  const float own = std::clamp(alpha, 0.0f, 1.0f);
  if (ignoreParentGroups) return {own, interactable, blocksRaycasts};
  return {parent.alpha * own, parent.interactable && interactable, parent.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::Effect CanvasGroup::Resolve(const Node& node) {
  // Gather from the top down so that a group ignoring its parents resets what is above it.
  const CanvasGroup* groups[64];
  int count = 0;
  for (const Node* n = &node; n; n = n->GetParent()) {
    const CanvasGroup* group = UIComponent::GetParts(*n).group;
    if (!group) continue;
    if (count < 64) groups[count++] = group;
    if (group->ignoreParentGroups) break;
  }
  Effect effect;
  for (int i = count - 1; i >= 0; --i) effect = groups[i]->Apply(effect);
  return effect;
}

}  // namespace engine
