#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneLoad;
}

// The one way from scene to scene: vertical stripes cover the screen one after the other while the
// next scene loads behind them, and uncover it when it starts. Every scene has one.
class SceneTransition : public engine::Behaviour {
 public:
  static SceneTransition* instance;
  // How long covering or uncovering takes before the next step.
  static constexpr double kDuration = 0.4;
  static constexpr float kPanelSeconds = 0.1f;

  engine::Ref<engine::Node> rectTransform;  // the full-screen area the panels share
  std::vector<engine::Ref<engine::Node>> panels;
  engine::Ref<engine::Node> container;
  float delay = 0.03f;  // between one panel and the next
  // Catches the pointer while the screen is being covered (may be absent).
  engine::Ref<engine::Node> blocker;

  // Uncovers the screen; run when the scene starts.
  void Enter();
  // Starts covering the screen and loading `sceneName`, which replaces this scene once covered.
  // An unknown scene is logged and nothing happens; a second call while leaving is ignored.
  void Exit(std::string_view sceneName);
  bool IsLeaving() const { return leaving_; }
  const std::string& GetDestination() const { return destination_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine HideLater();
  engine::Routine ActivateLater(std::shared_ptr<engine::SceneLoad> load);
  engine::Vec2 PanelSize() const;
  float PanelX(size_t index) const;

  bool leaving_ = false;
  std::string destination_;
};
