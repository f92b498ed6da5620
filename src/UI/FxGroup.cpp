#include "UI/FxGroup.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

FxGroup* FxGroup::instance = nullptr;

void FxGroup::Awake() {
  instance = this;
  // Effects fly over the battle without ever catching the pointer.
  auto* group = GetNode().GetComponent<engine::CanvasGroup>();
  if (!group) group = &GetNode().AddComponent<engine::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
}

void FxGroup::OnDestroy() {
  if (instance == this) instance = nullptr;
}

engine::Node* FxGroup::Spawn(const engine::Node* prefab, engine::Vec2 worldPosition) {
  if (!prefab) return nullptr;
  engine::Node& copy = GetWorld().Instantiate(*prefab, &GetNode());
  copy.SetActive(true);
  copy.SetWorldPosition(worldPosition);
  return &copy;
}

engine::Node* FxGroup::SpawnAt(const engine::Ref<engine::Node>& prefab, const engine::Node* at) {
  if (!instance || !prefab || !at) return nullptr;
  return instance->Spawn(prefab.Get(), at->GetWorldPosition());
}
