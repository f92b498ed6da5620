/*
 * Copies effect templates under one scene node that ignores the pointer, and counts an effect's
 * frame files. Awake publishes the group in a static pointer, which SpawnAt needs, so a spawn
 * before that yields null.
 */
#include "UI/FxGroup.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIContext.h"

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
  // A newer group may have taken the pointer already, and it must keep it.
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

int FxGroup::GetFrameCount(const std::string& name) {
  auto it = frameCounts_.find(name);
  if (it != frameCounts_.end()) return it->second;
  const std::string folder = GetWorld().GetService<engine::UIContext>().GetSprites().GetFolder();
  int count = 0;
  std::error_code error;
  // Counts 0.png, 1.png and so on up to the first gap or 32, so files 0, 1 and 3 give 2. The error
  // argument keeps a failed lookup from throwing.
  while (count < 32 &&
         std::filesystem::exists(folder + "/" + name + "/" + std::to_string(count) + ".png", error))
    ++count;
  if (count == 0) engine::Log::Warning("No frames for the effect ", name);
  // A zero is stored too, so the warning comes once per name.
  frameCounts_.emplace(name, count);
  return count;
}
