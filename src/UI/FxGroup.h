#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

// The scene's layer for short-lived effects.
class FxGroup : public engine::Component {
 public:
  static FxGroup* instance;

  void Awake() override;
  void OnDestroy() override;
  // A copy of `prefab` under the group at a world position; null without a template.
  engine::Node* Spawn(const engine::Node* prefab, engine::Vec2 worldPosition);
  // Spawns through the scene's group when there is one.
  static engine::Node* SpawnAt(const engine::Ref<engine::Node>& prefab, const engine::Node* at);
  // How many frames "<name>/0", "<name>/1"... the sprite folder holds; looked up once per name.
  int GetFrameCount(const std::string& name);

 private:
  std::unordered_map<std::string, int> frameCounts_;
};
