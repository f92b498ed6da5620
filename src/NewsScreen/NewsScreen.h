#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class BattleBox;
class BossOverlay;
class ImageAnimation;
class SaveData;

// The sector news between battles: the sector's name, its four battles, and at the start of a
// sector a news report announcing the boss.
class NewsScreen : public engine::Behaviour {
 public:
  SaveData* saveData = nullptr;
  engine::Ref<BossOverlay> bossOverlay;
  engine::Ref<engine::Node> newsBox;
  engine::Ref<engine::Node> newsText;
  engine::Ref<ImageAnimation> newsAnimation;
  engine::Ref<ImageAnimation> anchorAnimation;
  engine::Ref<engine::Node> nextButton;
  engine::Ref<engine::Node> acceptButton;
  engine::Ref<engine::Node> bossInfoButton;
  engine::Ref<engine::Node> optionsButton;
  // Opens the options menu; set by the scene once it has one.
  std::function<void()> optionsOverlay;
  std::array<engine::Ref<BattleBox>, 4> battleBoxes;
  engine::Ref<engine::Node> sectorText;

  void Start() override;
  void RenderBoxes();
  // The report's text: the sighting with the boss's name in gold, its description and, before the
  // final sector, the sign-off.
  static std::string GetNewsText(const SaveData& saveData);
  // The number shown for the current sector (zone + 1).
  static std::string SectorNumber(const SaveData& saveData);
  // Ends the report and opens the boss preview.
  void Next();

 private:
  engine::Routine News();
  engine::RoutineHandle typing_;
};
